#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

namespace plunio {

class TwoPlayerScreenCalls;
class WebCharactersModel;
class WebSocketController;
class IncomingMessage;

// A client's side of a two-player game: it acts on every message of the host (hero slotData, the
// hero choice, levels, runs and their outcomes, reconnection) and answers the host's request
// for the program. Only in the client role; a frame that does not parse or carries a value of
// the wrong type or range changes nothing.
class ClientGame : public QObject
{
    Q_OBJECT
public:
    // What a client's messages do to the game around it; an empty function is skipped.
    struct Actions {
        // The block-parameter popups and confirmations close (no screen or dialog changes).
        std::function<void()> resetPopups;
        // The client end-of-run dialogs hide / every end-of-run dialog and notice hides.
        std::function<void()> hideWinForClients;
        std::function<void()> resetViews;
        // The mode bar's send button back to "not sent".
        std::function<void()> clearCodeSended;
        // The screen switcher's category name and own hero.
        std::function<void(const QString &)> setCategoryName;
        std::function<QString()> currentCharacter;
        std::function<void(const QString &)> setCurrentCharacter;
        // Number of levels in the level list; a level index beyond it is refused.
        std::function<int()> levelCount;
        // The loading screen opens that level with its help pages.
        std::function<void(int levelIndex)> openLevel;
        // A reconnection reopens that level through the loading screen.
        std::function<void(int levelIndex)> reconnectToLevel;
        // The level list follows the host's edition (its level folder).
        std::function<void(const QString &editionId)> useEdition;
        // The program in the engine, as a document, for the host.
        std::function<QVariant()> currentProgram;
        // The program the host kept for this client, for the next editor rebuild.
        std::function<void(const QString &program)> setCodeFromServer;
        // The level is left and the main menu shown.
        std::function<void()> requestExitLevel;
        std::function<void()> showMainMenu;
        // The reconnect screen starts (unless the lobby shows).
        std::function<void()> autoReconnectTry;
        // Dialogs of the dialog set.
        std::function<void(const QString &type, const QString &hero)> showFailCode;
        std::function<void(const QString &kind, const QString &hero)> showDescriptedError;
        std::function<void(const QString &winner)> showWinForClients;
        std::function<void(const QVariant &percent)> showWinGhostForClients;
        std::function<void()> showDrawForClients;
        std::function<void()> showLoseForClients;
        std::function<void()> showLoseCollectForClients;
        std::function<void()> showLoseGhostForClients;
    };

    ClientGame(WebSocketController &controller, WebCharactersModel &slotData, Actions actions,
               QObject *parent = nullptr);

    // The lobby and hero-choice screens; null where none exist. Not owned.
    void setScreens(TwoPlayerScreenCalls *screens) { m_screens = screens; }

private:
    void message(const QString &text);
    // False when a value of the message was missing or wrong (then nothing changed).
    bool act(const IncomingMessage &m);
    void accessDenied();
    void leave(bool appClosed);
    bool reconnect(const IncomingMessage &m);
    void connectionLost();
    QString ownHero() const;
    bool acceptEdition(const IncomingMessage &m);
    // The token the host gives this player with its slot, kept for a return.
    void takeToken(const IncomingMessage &m);

    WebSocketController &m_controller;
    WebCharactersModel &m_slots;
    Actions m_actions;
    TwoPlayerScreenCalls *m_screens = nullptr;
};

} // namespace plunio
