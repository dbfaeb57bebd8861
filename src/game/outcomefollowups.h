#pragma once

#include "engine/promise.h"
#include "game/gameparts.h"
#include "game/outcomerules.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

namespace plunio {

class LevelSession;
class ProgressKeeper;
class RunState;

// What follows a run's records: the outcome rules judge every result record and engine record,
// and each outcome is routed to its end-of-run dialog and the follow-up (repair button, retry,
// next level, menu). It answers the dialogs' own roads (level list, close, a host's reload).
class OutcomeFollowUps : public QObject
{
public:
    OutcomeFollowUps(const GameParts &parts, RunState &run, LevelSession &session, ProgressKeeper &keeper,
                     QObject *parent = nullptr);
    ~OutcomeFollowUps() override;

    // The engine's only middleware: outcome rules, code end, running-block display, inventories.
    void normalGameMiddleware(const QVariant &record);
    // A rejected tick: with a reason, a wrong-code outcome.
    void stepFailed(const QVariant &reason);
    // The unfinished dialog; once the level is retried, the heroes named in clearNotCollectAll
    // forget what they left behind and the inventories are cleared.
    void unfinished(const QString &reason, const QStringList &clearNotCollectAll);
    void descriptedError(const QString &description, const QString &hero = QStringLiteral("main"));
    // The level again with the program kept.
    void retry();

private:
    void follow(const Verdict &verdict);
    void announce(const Verdict &verdict);
    void inventoriesMiddleware(const QVariantMap &record);
    void darkness();
    void tooLongCode();
    void codeEndWin(const Verdict &verdict);
    // The follow-up of a failed run's dialog: the gameplay screen back, the repair button when
    // asked for, then `beforeRetry` and the level again with the program kept.
    void afterFailure(Promise dialog, bool afterFail, bool repairButton, std::function<void()> beforeRetry = {});
    // The program of a win is restored when its dialog closes; the engine stops.
    void keepWinningProgram(const QString &program);
    // After the win dialog's close or level list: its program back in the engine, the level
    // started again with it.
    void backToTheWonLevel();
    void win(const QString &winner);
    void winGhost(int percent);
    void draw();
    void openWinDialog(Promise dialog);
    void nextLevel();
    void lose(Promise dialog);
    void resetInv();
    void resetBoardAndRetry();

    GameParts m_parts;
    RunState &m_run;
    LevelSession &m_session;
    ProgressKeeper &m_keeper;
    OutcomeRules m_rules;
};

} // namespace plunio
