#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The application state record (fields in appstatekeys.h) as the screens and the lobby read
// and assign it; the shell's AppState holds it. Readers treat a missing field as false.
class AppStateRecord
{
public:
    virtual ~AppStateRecord() = default;
    // The current record: null before the root's init, {} after a reset.
    virtual QVariant record() const = 0;
    virtual void setRecord(const QVariant &record) = 0;
    // A field of the record; invalid when the record or the field is missing.
    virtual QVariant field(const QString &name) const = 0;
    // The record of a new player (what a reset starts from).
    virtual QVariantMap startRecord() const = 0;
};

} // namespace plunio
