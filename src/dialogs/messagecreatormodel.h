#pragma once

#include "dialogs/plaindialog.h"

#include <QtCore/QStringList>

namespace plunio {

// The message creator: one of the two messages; OK answers its text ("1" or "2").
class MessageCreatorModel : public PlainDialog
{
    Q_OBJECT
    // "1" and "2".
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    // The chosen message ("1" at first); any other text is ignored.
    Q_PROPERTY(QString current READ current WRITE setCurrent NOTIFY valueChanged)
public:
    explicit MessageCreatorModel(Scheduler &scheduler, QObject *parent = nullptr);

    static QStringList choices();
    QString current() const { return m_current; }
    void setCurrent(const QString &current);
    QVariant value() const override { return m_current; }

private:
    QString m_current;
};

} // namespace plunio
