#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// The loaded translation table as the dialogs and the screens read it; the shell's
// Translations loads it. tableChanged() says every text is to be looked up again.
class AppTexts : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~AppTexts() override = default;

    // The value at the dotted key: with a table loaded, the value when it is truthy and the key
    // otherwise; without a table, fallback when it is truthy and the key otherwise.
    virtual QVariant appTr(const QString &key, const QVariant &fallback = {}) const = 0;

signals:
    void tableChanged();
};

} // namespace plunio
