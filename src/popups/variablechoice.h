#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

class PopupSources;

// The new-variable popup's choice: one letter that is not yet a variable of the program.
class VariableChoice : public QObject
{
    Q_OBJECT
    // The chosen letter; empty while none.
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY changed)
    // The letters offered: "a" to "z" without the program's variables.
    Q_PROPERTY(QStringList letters READ letters NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
public:
    explicit VariableChoice(const PopupSources *sources = nullptr, QObject *parent = nullptr);

    QString headerValue() const { return m_letter; }
    QStringList letters() const;
    bool canSubmit() const { return !m_letter.isEmpty() && letters().contains(m_letter); }

    // Ignored for a letter that is not offered.
    Q_INVOKABLE void choose(const QString &letter);
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    const PopupSources *m_sources;
    QString m_letter;
};

} // namespace plunio
