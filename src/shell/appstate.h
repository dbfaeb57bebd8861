#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace plunio {

// The in-memory application state record (nothing of it survives the process). The root window
// holds the record that screens read and assign; this object mirrors it for the C++ side and
// owns the start record. Readers treat a missing field as false or absent.
class AppState : public QObject
{
    Q_OBJECT
    // The current record: null before init, the start record after it, {} after a reset.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
public:
    explicit AppState(QObject *parent = nullptr);

    // {showFirstStep: true, showAppDownload: true, doneLevelsArray: [], playerCodes: []}.
    Q_INVOKABLE QVariantMap startRecord() const;

    QVariant record() const { return m_record; }
    void setRecord(const QVariant &record);
    // A field of the record; invalid when the record or the field is missing.
    Q_INVOKABLE QVariant field(const QString &name) const;

signals:
    void recordChanged();

private:
    QVariant m_record;
};

} // namespace plunio
