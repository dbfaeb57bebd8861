#pragma once

#include "dialogs/dialoginstances.h"
#include "dialogs/directionselectormodel.h"
#include "dialogs/itemselectormodel.h"
#include "dialogs/messagecreatormodel.h"
#include "dialogs/programcreatormodel.h"
#include "dialogs/rundialogs.h"
#include "dialogs/saycreatormodel.h"
#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

namespace plunio {

class BoardModel;
class CharactersModel;
class DialogEnvironment;
class QueueEngine;
class RunDialog;
class Scheduler;
class PlayerHeroes;
class TwoPlayerLink;

// What the dialog set reaches besides its dialogs; every part may be null. Without a network
// controller, or while it has no role, the set plays single-player and announces nothing.
struct GameDialogsParts {
    TwoPlayerLink *network = nullptr;
    // The two-player hero slots: the client's own hero, reset when the server is lost.
    PlayerHeroes *webCharacters = nullptr;
    // The program a client sends the host: `program` when given, else the engine's document.
    QueueEngine *engine = nullptr;
    std::function<QVariant()> program;
    // The creator and selector dialogs offer the board's fields and items and the heroes.
    const BoardModel *board = nullptr;
    const CharactersModel *characters = nullptr;
    // Texts, pictures, sounds and the situation of the end-of-run dialogs (not owned).
    DialogEnvironment *environment = nullptr;
};

// The dialog set: one instance of each end-of-run dialog for the whole run of the application,
// hidden at start, and one operation per outcome that opens its dialog and returns the dialog's
// promise. The answers of the win, ghost-win and draw dialogs that the outcome rules do not
// follow (close, level list) are announced as winClosed() and winLevelListChosen().
//
// On a two-player host every outcome is announced to the clients before its dialog opens; on a
// client the *ForClients operations show what the host announced. What belongs to the screens
// (leaving the level, the strips' sent-program marks) is asked for through signals.
//
// It also holds five plain creator and selector dialogs that no game flow opens.
class GameDialogs : public QObject, public RunDialogs
{
    Q_OBJECT
    Q_PROPERTY(plunio::ProgramCreatorModel *programCreator READ programCreator CONSTANT)
    Q_PROPERTY(plunio::MessageCreatorModel *messageCreator READ messageCreator CONSTANT)
    Q_PROPERTY(plunio::SayCreatorModel *sayCreator READ sayCreator CONSTANT)
    Q_PROPERTY(plunio::DirectionSelectorModel *directionSelector READ directionSelector CONSTANT)
    Q_PROPERTY(plunio::ItemSelectorModel *itemSelector READ itemSelector CONSTANT)
    // How many times resetViews() has run.
    Q_PROPERTY(int resetCount READ resetCount NOTIFY viewsReset)
    // Object name of the dialog shown last (empty when none is open).
    Q_PROPERTY(QString openDialog READ openDialog NOTIFY openDialogChanged)
public:
    // The dialogs' promises run on the shared scheduler.
    explicit GameDialogs(Scheduler &scheduler, const GameDialogsParts &parts = {}, QObject *parent = nullptr);
    ~GameDialogs() override;

    // Object names the scenario runner looks for: "winPopup", "winPopupGhost", "drawPopup",
    // "errorPopup".
    static QStringList reservedObjectNames();
    // Every dialog's object name, in the table order of the set (19 instances).
    static QStringList instanceNames();

    // The dialog of that kind (and, for a Finish dialog, that state), or null.
    RunDialog *runDialog(DialogKind kind, FinishState state = FinishState::None) const;
    RunDialog *finishDialog(FinishState state) const { return runDialog(DialogKind::Finish, state); }
    // By object name, for the views, the tests and the scenario runner; null for any other name.
    Q_INVOKABLE QObject *dialog(const QString &objectName) const;
    RunDialog *runDialog(const QString &objectName) const;
    QString openDialog() const;

    // Outcome operations. On a host each first announces the outcome to every client;
    // showError and showGameOver also ask to forget the clients' programs.
    void setAnswers(Answers answers) override { m_answers = std::move(answers); }
    Promise showError(const QString &message, const QString &hero = QStringLiteral("main")) override;
    Promise showErrorTooLongCode() override;
    Promise showGameOver(const QString &message, const QString &hero = QString()) override;
    Promise showWin(const QString &winner = QString()) override;
    Promise showWinGhost(int percent) override;
    Promise showWinOnlyReturn() override;
    Promise showDraw() override;
    Promise showLose() override;
    Promise showLoseCollectMode() override;
    Promise showLoseGhost(int percent) override;
    // Client side: the described error of the host (the notice goes first).
    Promise showDescriptedError(const QString &description, const QString &hero);
    Q_INVOKABLE void showFailCode(const QString &message, const QString &hero);
    // The host is gone: serverErrorExitRequested(), then the server-error notice.
    Q_INVOKABLE void showServerError();

    // Client operations: the outcome the host announced.
    Q_INVOKABLE void showWinForClients(const QString &winner);
    Q_INVOKABLE void showWinGhostForClients(const QVariant &percent);
    Q_INVOKABLE void showDrawForClients();
    Q_INVOKABLE void showLoseForClients();
    Q_INVOKABLE void showLoseCollectForClients();
    Q_INVOKABLE void showLoseGhostForClients();
    // Hides the notice and the client-side end dialogs (and a few host ones), in a fixed order.
    Q_INVOKABLE void hideWinForClients();
    // Sends every client the close-dialog message (host role).
    Q_INVOKABLE void closePopupAtClients();

    // The plain dialogs; each promise resolves on OK and stays pending on Cancel.
    Promise showCreateProgram();
    Promise showCreateMessage();
    Promise showCreateSayMessage();
    Promise selectDirection();
    Promise selectItem();
    // Fills the item selector with the board's useful items.
    Q_INVOKABLE void init();
    ProgramCreatorModel *programCreator() const { return m_programCreator; }
    MessageCreatorModel *messageCreator() const { return m_messageCreator; }
    SayCreatorModel *sayCreator() const { return m_sayCreator; }
    DirectionSelectorModel *directionSelector() const { return m_directionSelector; }
    ItemSelectorModel *itemSelector() const { return m_itemSelector; }

    // While held, an outcome's dialog waits instead of opening (something lies over the level
    // the child has to answer first), and so does a host's word of it to the clients; released,
    // the waiting dialogs open and answer their promises. Dropped, they never open and their
    // promises stay pending.
    void setHeld(bool held) override;
    void dropWaiting() override;
    bool hasWaiting() const override { return !m_waiting.isEmpty(); }

    // Hides every dialog (their pending answers are dropped), and drops the waiting ones.
    Q_INVOKABLE void resetViews();
    int resetCount() const { return m_resetCount; }

signals:
    void viewsReset();
    void openDialogChanged();
    // Close button of a win, ghost-win or draw dialog.
    void winClosed();
    // Level list chosen from a win, ghost-win or draw dialog.
    void winLevelListChosen();
    // Host: the clients' programs are to be forgotten (screen switcher's cleanCodesFromClients).
    void cleanCodesFromClientsRequested();
    // Host: the unfinished dialog was confirmed; refresh and reset the board panel and reload
    // the level (reloadLevel(false)).
    void hostLevelReloadRequested();
    // Client: the program was sent back for editing; the mode bar's codeSended is to be false.
    void codeSendedResetRequested();
    // Client lost its host: leave the level, show the main menu, reset the lobby.
    void serverErrorExitRequested();

private:
    void build();
    Promise open(RunDialog *dialog, const QVariantList &arguments);
    void showForClient(FinishState state);
    void hideNotice();
    bool isHost() const;
    // Sends to every client in the host role.
    // On a host, sends every client the message `message` builds; nothing in the other roles.
    void announce(const std::function<QString(const TwoPlayerLink &)> &message);
    void sendOwnProgramToHost();

    Scheduler *m_scheduler;
    // In the table order of dialogInstances().
    QList<RunDialog *> m_dialogs;
    GameDialogsParts m_parts;
    bool m_held = false;
    // What waits for the release, in order: the host's announcements and the dialogs' openings.
    QList<std::function<void()>> m_waiting;
    Answers m_answers;
    int m_resetCount = 0;
    ProgramCreatorModel *m_programCreator = nullptr;
    MessageCreatorModel *m_messageCreator = nullptr;
    SayCreatorModel *m_sayCreator = nullptr;
    DirectionSelectorModel *m_directionSelector = nullptr;
    ItemSelectorModel *m_itemSelector = nullptr;
};

} // namespace plunio
