#include "levelcheck.h"

#include "board/boardmodel.h"
#include "board/randomsource.h"
#include "engine/scheduler.h"
#include "editor/editorcontroller.h"
#include "game/game.h"
#include "game/gameworld.h"
#include "engine/outcome.h"
#include "game/steprunner.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio::levels {

namespace {

struct Run
{
    QString outcome;
    int ticks = 0;
};

bool isRandomRecord(const QJsonObject &field)
{
    const QString type = field.value(u"type"_s).toString();
    return type == u"RANDOM"_s || (type == u"DARKNESS"_s && field.value(u"prevType"_s).toString() == u"RANDOM"_s);
}

bool isCondition(const QJsonObject &block)
{
    const QString type = block.value(u"type"_s).toString();
    return type == u"Condition"_s || type == u"Condition-ifelse"_s;
}

// The reference solution with every if and if-else condition replaced by one that always holds
// (or never does): it shows whether the level's conditions decide anything.
QJsonObject withFixedConditions(QJsonObject program, bool holds)
{
    QJsonArray blocks = program.value(u"blocks"_s).toArray();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QJsonObject block = blocks.at(i).toObject();
        if (isCondition(block)) {
            block.insert(u"condition"_s, holds ? u"1 == 1"_s : u"1 == 2"_s);
            blocks.replace(i, block);
        }
    }
    program.insert(u"blocks"_s, blocks);
    return program;
}

Run playOnce(const QString &file, const VerifyOptions &options, const QJsonObject &fixedProgram,
             quint32 seed)
{
    ManualScheduler scheduler;
    RandomSource random(seed);
    Run run;
    GameWorld world(scheduler);
    world.board->setRandomSource(&random);
    world.editor->setRobotSpeed(options.fast ? 200 : 400);
    if (!world.loadLevel(file)) {
        run.outcome = u"load-error: "_s + world.loadError();
        return run;
    }
    if (!fixedProgram.isEmpty())
        world.game->deserialize(fixedProgram.toVariantMap());
    // A reference solution the engine refuses is an error of the level, not a run of the
    // starting program.
    const QString programError = options.program != Program::Start ? world.game->codeLoad() : QString();
    if (!programError.isEmpty()) {
        run.outcome = u"load-error: "_s + programError;
        return run;
    }
    QObject::connect(world.game.get(), &Game::outcomeDecided, world.game.get(),
                     [&run](const QString &decided) { run.outcome = decided; });
    if (!world.game->play()) {
        run.outcome = u"refused"_s;
    } else {
        // Virtual time: an hour of play is far beyond any level.
        scheduler.runUntilIdle(3600 * 1000);
        if (run.outcome.isEmpty())
            run.outcome = u"stalled"_s;
    }
    run.ticks = world.runner->ticks();
    return run;
}

bool isWin(const QString &outcome)
{
    return Outcome::fromString(outcome).kind == Outcome::Kind::Win;
}

int badness(const QString &outcome, Program program)
{
    if (outcome == u"stalled"_s || outcome.startsWith(u"load-error"_s))
        return 3;
    const bool won = isWin(outcome);
    return (program == Program::Start ? won : !won) ? 2 : 1;
}

QString programName(Program program)
{
    switch (program) {
    case Program::Valid: return u"valid"_s;
    case Program::Start: return u"start"_s;
    case Program::AlwaysIf: return u"always-if"_s;
    case Program::AlwaysElse: return u"always-else"_s;
    }
    return {};
}

} // namespace

QJsonObject verifyLevel(const QString &file, const VerifyOptions &options)
{
    QJsonObject level;
    {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            level = QJsonDocument::fromJson(f.readAll()).object();
    }
    bool random = false;
    for (const QJsonValue &field : level.value(u"board"_s).toObject().value(u"fields"_s).toArray())
        random = random || isRandomRecord(field.toObject());
    int conditions = 0;
    for (const QJsonValue &block : level.value(u"validCode"_s).toObject().value(u"blocks"_s).toArray())
        conditions += isCondition(block.toObject()) ? 1 : 0;

    QJsonObject fixed;
    if (options.program == Program::AlwaysIf || options.program == Program::AlwaysElse)
        fixed = withFixedConditions(level.value(u"validCode"_s).toObject(), options.program == Program::AlwaysIf);
    const bool stopAtLoss = !fixed.isEmpty();

    // Fixing the ifs proves something only where random fields meet ifs; elsewhere nothing is played.
    const int seeds = (stopAtLoss && (!random || conditions == 0)) ? 0 : random ? qMax(1, options.seeds) : 1;
    int played = 0;
    int wins = 0;
    int maxTicks = 0;
    QString worst = seeds == 0 ? u"skipped"_s : QString();
    quint32 worstSeed = options.seed;
    for (int k = 0; k < seeds; ++k) {
        const quint32 seed = options.seed + quint32(k);
        const Run run = playOnce(file, options, fixed, seed);
        ++played;
        wins += isWin(run.outcome) ? 1 : 0;
        maxTicks = qMax(maxTicks, run.ticks);
        if (worst.isEmpty() || badness(run.outcome, options.program) > badness(worst, options.program)) {
            worst = run.outcome;
            worstSeed = seed;
        }
        if (run.outcome.startsWith(u"load-error"_s) || (stopAtLoss && !isWin(run.outcome)))
            break;
    }
    return QJsonObject{{u"file"_s, file},
                       {u"program"_s, programName(options.program)},
                       {u"speed"_s, options.fast ? u"fast"_s : u"normal"_s},
                       {u"seed"_s, qint64(options.seed)},
                       {u"seeds"_s, played},
                       {u"wins"_s, wins},
                       {u"random"_s, random},
                       {u"conditions"_s, conditions},
                       {u"outcome"_s, worst},
                       {u"worstSeed"_s, qint64(worstSeed)},
                       {u"ticks"_s, maxTicks}};
}

} // namespace plunio::levels
