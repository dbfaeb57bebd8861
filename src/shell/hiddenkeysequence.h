#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// The hidden Ctrl+letter sequences of the window: Ctrl+J, Ctrl+Y, Ctrl+H toggles the developer
// mode, Ctrl+J, Ctrl+T toggles the level tips. Only Ctrl+J starts a sequence (it clears the
// buffer), so any other order changes nothing. The caller applies the returned toggle.
class HiddenKeySequence : public QObject
{
    Q_OBJECT
    // The letters pressed since the last Ctrl+J ("" at start).
    Q_PROPERTY(QString buffer READ buffer NOTIFY bufferChanged)
    // The letter of the tips toggle.
    Q_PROPERTY(QString tipsLetter READ tipsLetter CONSTANT)
public:
    enum Action { NoAction = 0, ToggleDeveloperMode = 1, ToggleTips = 2 };
    Q_ENUM(Action)

    explicit HiddenKeySequence(QObject *parent = nullptr);

    QString buffer() const { return m_buffer; }
    static QString tipsLetter() { return QStringLiteral("T"); }

    // Feeds one Ctrl+letter press ("J", "Y", "H" or the tips letter; others are ignored) and
    // returns what it completes.
    Q_INVOKABLE int press(const QString &letter);

signals:
    void bufferChanged();

private:
    void setBuffer(const QString &buffer);
    QString m_buffer;
};

} // namespace plunio
