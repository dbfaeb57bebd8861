#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

namespace plunio {

class AppStateRecord;
class Broadcaster;
class NetworkPeer;

// The two-player lobby: its page ("DOWNLOAD_APP", "SERVER" host, "CLIENT" player), what each
// page shows and enables, the automatic connection through discovery, and the outcome of the
// client's access handshake. Texts are given as translation keys; the view looks them up.
class LobbyState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // The title: the key's text followed by titleSuffix (" I" / " II" once a client is let in).
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(QString titleSuffix READ titleSuffix NOTIFY changed)
    Q_PROPERTY(QString descriptionKey READ descriptionKey NOTIFY changed)
    // The info line under the connection buttons: its text key, colour and whether it shows.
    Q_PROPERTY(QString infoKey READ infoKey NOTIFY changed)
    Q_PROPERTY(QString infoColor READ infoColor NOTIFY changed)
    Q_PROPERTY(bool infoVisible READ infoVisible NOTIFY changed)
    Q_PROPERTY(bool player1Connected READ player1Connected NOTIFY changed)
    Q_PROPERTY(bool player2Connected READ player2Connected NOTIFY changed)
    Q_PROPERTY(bool allPlayersConnected READ allPlayersConnected NOTIFY changed)
    // This client's socket is open with access allowed (its own status line).
    Q_PROPERTY(bool connectedStatus READ connectedStatus NOTIFY changed)
    // The host has opened the hero choice.
    Q_PROPERTY(bool chooseCharacterActive READ chooseCharacterActive NOTIFY changed)
    // The auto-connect button shows "Connecting ..." and takes no press.
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    // Which parts of the page show.
    Q_PROPERTY(bool connectionButtonsShown READ connectionButtonsShown NOTIFY changed)
    Q_PROPERTY(bool connectionButtonsEnabled READ connectionButtonsEnabled NOTIFY changed)
    Q_PROPERTY(bool ownStatusShown READ ownStatusShown NOTIFY changed)
    Q_PROPERTY(bool playersStatusShown READ playersStatusShown NOTIFY changed)
    Q_PROPERTY(bool downloadShown READ downloadShown NOTIFY changed)
    Q_PROPERTY(bool nextEnabled READ nextEnabled NOTIFY changed)
public:
    static constexpr const char *kSuccessColor = "#39DC53";
    static constexpr const char *kFailureColor = "#FF4949";

    // `address` gives the host's first local address (read once).
    LobbyState(NetworkPeer &peer, Broadcaster &broadcaster, AppStateRecord &appState, std::function<QString()> address,
               QObject *parent = nullptr);

    QString state() const { return m_state; }
    QString titleKey() const;
    QString titleSuffix() const { return m_state == u"CLIENT" ? m_titleSuffix : QString(); }
    QString descriptionKey() const;
    QString infoKey() const;
    QString infoColor() const;
    bool infoVisible() const;
    bool player1Connected() const { return m_player1Connected; }
    bool player2Connected() const { return m_player2Connected; }
    bool allPlayersConnected() const { return m_player1Connected && m_player2Connected; }
    bool connectedStatus() const;
    bool chooseCharacterActive() const { return m_chooseCharacterActive; }
    bool connecting() const { return m_connecting; }
    bool connectionButtonsShown() const { return m_state != u"DOWNLOAD_APP"; }
    bool connectionButtonsEnabled() const;
    bool ownStatusShown() const { return m_state == u"CLIENT"; }
    bool playersStatusShown() const { return m_state == u"SERVER"; }
    bool downloadShown() const { return m_state == u"DOWNLOAD_APP"; }
    bool nextEnabled() const;
    void setTestServerMode(bool on);

    // The switcher shows the lobby on a page.
    void showMainPanel(const QString &state);
    // The client's title back to its plain text; the hero-choice flag off.
    Q_INVOKABLE void reset();
    // The host's hero-choice activation: only while the lobby is on the screen.
    void setChooseCharacterActive();
    void setChooseCharacterActiveToFalse();

    // The view's presses.
    Q_INVOKABLE void autoConnectClicked();
    Q_INVOKABLE void manualConnectClicked();
    // `skipTicked`: the download page's "Don't show again" box.
    Q_INVOKABLE void nextClicked(bool skipTicked = false);
    Q_INVOKABLE void backClicked();

signals:
    // Back to the main menu.
    void goBack();
    void userConfirms(const QString &state);
    void manualConnect(const QString &state);
    void changed();

private:
    void heard(const QString &address);
    void timedOut();
    void allowed();
    void denied();
    void readSlots();
    void latchNext();
    void setState(const QString &state);
    QString hostAddress();

    NetworkPeer &m_peer;
    Broadcaster &m_broadcaster;
    AppStateRecord &m_appState;
    std::function<QString()> m_address;
    QString m_ipAddress;
    bool m_addressRead = false;
    QString m_state = QStringLiteral("DOWNLOAD_APP");
    QString m_titleSuffix;
    QString m_clientInfoKey = QStringLiteral("clientVersion.connectInfo");
    QString m_clientInfoColor = QString::fromLatin1(kSuccessColor);
    bool m_clientInfoForced = false;
    bool m_player1Connected = false;
    bool m_player2Connected = false;
    bool m_chooseCharacterActive = false;
    bool m_connecting = false;
    bool m_nextLatched = false;
    bool m_testServerMode = false;
};

} // namespace plunio
