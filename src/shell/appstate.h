#pragma once

#include "uikit/appstaterecord.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace plunio {

// The application state record. The root window holds the record that screens read and assign;
// this object mirrors it for the C++ side and owns the start record. Readers treat a missing
// field as false or absent. Keeping it between runs is a host's work (StandaloneHost in the
// game, the player under a hosting root), which hands init the record it restored.
class AppState : public QObject, public AppStateRecord
{
    Q_OBJECT
    // The current record: null before init, the start record after it, {} after a reset.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
public:
    explicit AppState(QObject *parent = nullptr);

    // {showFirstStep: true, showAppDownload: true, doneLevelsArray: [], playerCodes: []}.
    Q_INVOKABLE QVariantMap startRecord() const override;
    // The record the root's init begins with: the one a host restored, else the start record.
    Q_INVOKABLE QVariantMap initialRecord() const;
    void setInitialRecord(const QVariantMap &record) { m_initial = record; }

    QVariant record() const override { return m_record; }
    void setRecord(const QVariant &record) override;
    // A field of the record; invalid when the record or the field is missing.
    Q_INVOKABLE QVariant field(const QString &name) const override;

signals:
    void recordChanged();

private:
    QVariant m_record;
    QVariantMap m_initial;
};

} // namespace plunio
