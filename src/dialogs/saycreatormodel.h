#pragma once

#include "dialogs/plaindialog.h"

namespace plunio {

// The say creator: one line of text; OK answers it as typed.
class SayCreatorModel : public PlainDialog
{
    Q_OBJECT
    // The typed text ("" at first).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueChanged)
public:
    using PlainDialog::PlainDialog;

    QString text() const { return m_text; }
    void setText(const QString &text)
    {
        if (text == m_text)
            return;
        m_text = text;
        emit valueChanged();
    }
    QVariant value() const override { return m_text; }

private:
    QString m_text;
};

} // namespace plunio
