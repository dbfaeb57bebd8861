#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// The welcome screen's load counter: every screen and popup created in the background adds one;
// at the last of them the welcome screen trades its picture and progress bar for the main menu.
// A reconnection shows the menu early and takes the last load as its own.
class WelcomeProgress : public QObject
{
    Q_OBJECT
    // Loads completed so far, 0 to `total`.
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    // Loads the menu waits for.
    Q_PROPERTY(int total READ total CONSTANT)
    // "STATE_LOADING" (picture and bar) or "STATE_MENU" (the menu); never goes back.
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    // A two-player client must rejoin a running level.
    Q_PROPERTY(bool reconnecting READ reconnecting WRITE setReconnecting NOTIFY reconnectingChanged)
public:
    // The switcher's 31 loaders and the gameplay screen's two board loaders.
    static constexpr int kLoads = 33;

    explicit WelcomeProgress(QObject *parent = nullptr);

    int value() const { return m_value; }
    int total() const { return kLoads; }
    QString state() const { return m_menu ? QStringLiteral("STATE_MENU") : QStringLiteral("STATE_LOADING"); }
    bool isMenu() const { return m_menu; }
    bool reconnecting() const { return m_reconnecting; }
    void setReconnecting(bool on);

    // One screen or popup has been created.
    Q_INVOKABLE void addLoad();
    // A group of screens or popups created together, each counted as one.
    Q_INVOKABLE void addLoads(int count);

signals:
    void valueChanged();
    void stateChanged();
    void reconnectingChanged();
    // Raised when the reconnection flag is set.
    void reconnect();

private:
    void showMenu();

    int m_value = 0;
    bool m_menu = false;
    bool m_reconnecting = false;
};

} // namespace plunio
