#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

// What an element's configuration dialog holds: the values of its pick buttons and check boxes
// by key, set back at each opening where the dialog asks so, and whether OK may be pressed (every
// pick the dialog requires is made).
class PickAnswers : public QObject
{
    Q_OBJECT
    // [{key, required, ...}]: the dialog's pick buttons; a required one keeps OK disabled until
    // its field is picked.
    Q_PROPERTY(QVariantList picks READ picks WRITE setPicks NOTIFY picksChanged)
    // The values each opening starts from, and the keys set back to them at each opening (the
    // other values stay for the next element of the same kind).
    Q_PROPERTY(QVariantMap defaults READ defaults WRITE setDefaults NOTIFY picksChanged)
    Q_PROPERTY(QStringList resetKeys READ resetKeys WRITE setResetKeys NOTIFY picksChanged)
    // The values of the picks and check boxes by key.
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    // Every required pick is made.
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY valuesChanged)
public:
    using QObject::QObject;

    QVariantList picks() const { return m_picks; }
    void setPicks(const QVariantList &picks);
    QVariantMap defaults() const { return m_defaults; }
    void setDefaults(const QVariantMap &defaults);
    QStringList resetKeys() const { return m_resetKeys; }
    void setResetKeys(const QStringList &keys);
    QVariantMap values() const { return m_values; }
    bool canAccept() const;

    // The dialog opens: the reset keys take their defaults, and so does every key without a value.
    Q_INVOKABLE void start();
    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    // Whether a pick's value names a field: not a field yet is nothing, -1 or an empty list.
    Q_INVOKABLE static bool isPicked(const QVariant &value);

signals:
    void picksChanged();
    void valuesChanged();

private:
    QVariantList m_picks;
    QVariantMap m_defaults;
    QStringList m_resetKeys;
    QVariantMap m_values;
};

} // namespace plunio
