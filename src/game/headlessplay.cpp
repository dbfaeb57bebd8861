#include "game/headlessplay.h"

#include "board/boardmodel.h"
#include "board/randomsource.h"
#include "board/settingskeys.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/editorcontroller.h"
#include "engine/outcome.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/gameparts.h"
#include "game/gameworld.h"
#include "game/steprunner.h"

#include <QtCore/QJsonArray>

using namespace Qt::StringLiterals;

namespace plunio {

HeadlessPlay::Run HeadlessPlay::play(ManualScheduler &clock, TwoPlayerLink *host, const Level &level,
                                     const Options &options)
{
    RandomSource random(options.seed);
    Run run;
    GameWorld world(clock, [host](GameParts &parts) {
        if (host)
            parts.network = host;
    });
    world.board->setRandomSource(&random);
    world.editor->setRobotSpeed(options.fast ? 200 : 400);
    const bool loaded = level.file.isEmpty() ? world.loadDocument(level.document) : world.loadLevel(level.file);
    if (!loaded) {
        run.outcome = u"load-error: "_s + world.loadError();
        return run;
    }
    if (!options.program.isEmpty())
        world.game->deserialize(options.program.toVariantMap());
    // A reference solution the engine refuses is an error of the level, not a run of the
    // starting program.
    const QString programError = !options.startingProgram || !options.program.isEmpty() ? world.game->codeLoad()
                                                                                         : QString();
    if (!programError.isEmpty()) {
        // Named by the key it comes of, as a load error of the file is.
        run.outcome = (options.startingProgram ? u"load-error: engineCode: "_s : u"load-error: validCode: "_s) + programError;
        return run;
    }
    QObject::connect(world.game.get(), &Game::outcomeDecided, world.game.get(),
                     [&run](const QString &decided) { run.outcome = decided; });
    if (!world.game->play()) {
        run.outcome = u"refused"_s;
    } else {
        // Virtual time: an hour of play is far beyond any level.
        clock.runUntilIdle(3600 * 1000);
        if (run.outcome.isEmpty())
            run.outcome = u"stalled"_s;
    }
    // Two players' wins name their winner: one of the heroes, or both ("all").
    if (host && run.outcome == u"win"_s) {
        const QString winner = world.dialogs->finishDialog(FinishState::MenuNext)->arguments().value(0).toString();
        if (!winner.isEmpty())
            run.outcome += u':' + winner;
    }
    run.ticks = world.runner->ticks();
    return run;
}

HeadlessPlay::Mission HeadlessPlay::missionOf(const QJsonObject &level)
{
    for (const QJsonValue &entry : level.value(u"settings"_s).toArray()) {
        const QJsonObject o = entry.toObject();
        // A number that names no mission makes no two-player level (the loader refuses it).
        const int mode = o.value(u"modeNumber"_s).toInt();
        if (o.value(u"name"_s).toString() == u"mode"_s && mode >= 1 && mode <= SettingsKeys::missions)
            return {mode, o.value(u"isCoop"_s).toBool()};
    }
    return {};
}

bool HeadlessPlay::hasRandomFields(const QJsonObject &level)
{
    for (const QJsonValue &value : level.value(u"board"_s).toObject().value(u"fields"_s).toArray()) {
        const QJsonObject field = value.toObject();
        const QString type = field.value(u"type"_s).toString();
        if (type == u"RANDOM"_s || (type == u"DARKNESS"_s && field.value(u"prevType"_s).toString() == u"RANDOM"_s))
            return true;
    }
    return false;
}

bool HeadlessPlay::solutionReachesGoal(const QString &outcome, const Mission &mission)
{
    const Outcome o = Outcome::fromString(outcome);
    if (mission.mode == 0)
        return o.kind == Outcome::Kind::Win;
    if (mission.coop)
        return o.kind == Outcome::Kind::WinGhost || outcome == u"win:all"_s;
    return outcome == u"win:main"_s || outcome == u"win:b1"_s || o.kind == Outcome::Kind::Draw;
}

} // namespace plunio
