#include "levelcheck.h"

#include "engine/scheduler.h"
#include "editor/editorcontroller.h"
#include "game/game.h"
#include "game/gameworld.h"
#include "game/steprunner.h"

using namespace Qt::StringLiterals;

namespace plunio::levels {

QJsonObject verifyLevel(const QString &file, bool validProgram, bool fast)
{
    QJsonObject report{{u"file"_s, file}, {u"program"_s, validProgram ? u"valid"_s : u"start"_s},
                       {u"speed"_s, fast ? u"fast"_s : u"normal"_s}};
    ManualScheduler scheduler;
    QString outcome;
    int ticks = 0;
    {
        GameWorld world(scheduler);
        world.editor->setRobotSpeed(fast ? 200 : 400);
        // A reference solution the engine refuses is an error of the level, not a run of the
        // starting program.
        const QString programError = !world.loadLevel(file) ? world.loadError()
                                     : validProgram         ? world.game->codeLoad()
                                                            : QString();
        if (!programError.isEmpty()) {
            outcome = u"load-error: "_s + programError;
        } else {
            QObject::connect(world.game.get(), &Game::outcomeDecided, world.game.get(),
                             [&outcome](const QString &decided) { outcome = decided; });
            if (!world.game->play()) {
                outcome = u"refused"_s;
            } else {
                // Virtual time: an hour of play is far beyond any level.
                scheduler.runUntilIdle(3600 * 1000);
                if (outcome.isEmpty())
                    outcome = u"stalled"_s;
            }
            ticks = world.runner->ticks();
        }
    }
    report.insert(u"outcome"_s, outcome);
    report.insert(u"ticks"_s, ticks);
    return report;
}

} // namespace plunio::levels
