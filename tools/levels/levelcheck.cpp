#include "levelcheck.h"

#include "board/levelfilereader.h"
#include "board/serializator.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/headlessplay.h"
#include "engine/outcome.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"

#include <QtCore/QFile>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <array>
#include <map>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace plunio::levels {

namespace {

struct Run
{
    QString outcome;
    int ticks = 0;
};

// The heroes of the two players: Plunio leads player I's program, the second hero player II's.
const std::array<QString, 2> kPlayerHeroes{u"main"_s, u"b1"_s};

// What the level file says of its two-player mission: its mode (0 for a single-player level)
// and whether the pair plays together.
using Mission = HeadlessPlay::Mission;

QString compactText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// One player's program out of the host's merged program: event loop `loop` with every block it
// reaches, renumbered from 0 in their order, as the player's tablet sends it.
QJsonObject playerProgram(const QJsonObject &merged, int loop, std::set<int> &taken, QString *error)
{
    std::map<int, QJsonObject> byId;
    for (const QJsonValue &v : merged.value(u"blocks"_s).toArray())
        byId[v.toObject().value(u"id"_s).toInt()] = v.toObject();
    const QJsonObject events = merged.value(u"eventsLoop"_s).toArray().at(loop).toObject();
    const int main = events.value(u"events"_s).toArray().at(0).toInt(-1);
    std::set<int> reached;
    QList<int> open{main};
    if (!byId.count(main)) {
        *error = u"event loop %1 has no main function"_s.arg(loop);
        return {};
    }
    while (!open.isEmpty()) {
        const int id = open.takeLast();
        if (!reached.insert(id).second)
            continue;
        const QJsonObject block = byId[id];
        // A block the program names but does not hold is an error of the file, not a crash.
        const auto follow = [&](const QString &key, const QJsonValue &next) {
            if (!byId.count(next.toInt(-1))) {
                *error = u"block %1 names block %2 in \"%3\", which the reference solution lacks"_s.arg(id)
                             .arg(next.toVariant().toString(), key);
                return false;
            }
            open << next.toInt();
            return true;
        };
        for (const QJsonValue &q : block.value(u"queue"_s).toArray()) {
            if (!follow(u"queue"_s, q))
                return {};
        }
        if (block.contains(u"ifId"_s) && !block.value(u"ifId"_s).isNull() && !follow(u"ifId"_s, block.value(u"ifId"_s)))
            return {};
        if (block.value(u"elseId"_s).toInt(-1) > -1 && !follow(u"elseId"_s, block.value(u"elseId"_s)))
            return {};
    }
    std::map<int, int> renumbered;
    for (int id : reached)
        renumbered.emplace(id, int(renumbered.size()));
    const auto to = [&renumbered](const QJsonValue &v) { return renumbered.at(v.toInt()); };
    QJsonArray blocks;
    for (int id : reached) {
        taken.insert(id);
        QJsonObject block = byId[id];
        block[u"id"_s] = to(block.value(u"id"_s));
        if (block.contains(u"parentId"_s) && !block.value(u"parentId"_s).isNull()) {
            if (!renumbered.count(block.value(u"parentId"_s).toInt())) {
                *error = u"block %1 lies in a block of another program"_s.arg(id);
                return {};
            }
            block[u"parentId"_s] = to(block.value(u"parentId"_s));
        }
        if (block.contains(u"queue"_s)) {
            QJsonArray queue;
            for (const QJsonValue &q : block.value(u"queue"_s).toArray())
                queue.append(to(q));
            block[u"queue"_s] = queue;
        }
        if (block.contains(u"ifId"_s) && !block.value(u"ifId"_s).isNull())
            block[u"ifId"_s] = to(block.value(u"ifId"_s));
        if (block.value(u"elseId"_s).toInt(-1) > -1)
            block[u"elseId"_s] = to(block.value(u"elseId"_s));
        blocks.append(block);
    }
    QJsonObject own = events;
    own[u"id"_s] = 0;
    own[u"events"_s] = QJsonArray{renumbered.at(main)};
    return {{u"blocks"_s, blocks}, {u"eventsLoop"_s, QJsonArray{own}},
            {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, QJsonArray{0}}}}};
}

// Whether the program's main function starts with the block that gives its steps to `hero`.
bool startsWithHero(const QJsonObject &program, const QString &hero)
{
    const int main = program.value(u"eventsLoop"_s).toArray().at(0).toObject().value(u"events"_s).toArray().at(0).toInt();
    int first = -1;
    QJsonObject firstBlock;
    for (const QJsonValue &v : program.value(u"blocks"_s).toArray()) {
        if (v.toObject().value(u"id"_s).toInt() == main)
            first = v.toObject().value(u"queue"_s).toArray().at(0).toInt(-1);
    }
    for (const QJsonValue &v : program.value(u"blocks"_s).toArray()) {
        if (v.toObject().value(u"id"_s).toInt() == first)
            firstBlock = v.toObject();
    }
    return firstBlock.value(u"type"_s).toString() == u"VARIABLE"_s
           && firstBlock.value(u"name"_s).toString() == u"character"_s
           && firstBlock.value(u"value"_s).toString() == hero;
}

// The two players' reference programs out of a two-player level's reference solution, as JSON
// texts, player I's first. The file must hold exactly their merge, so that whatever loads it
// (the host's developer key, the scenario runner) plays what two players sending these programs
// would.
QStringList playerReferences(const QJsonObject &solution, QString *error)
{
    const QJsonArray loops = solution.value(u"eventsLoop"_s).toArray();
    if (loops.size() != 2) {
        *error = u"the reference solution has %1 programs, not one per player"_s.arg(loops.size());
        return {};
    }
    std::set<int> taken;
    QStringList texts;
    for (int player = 0; player < 2; ++player) {
        const QJsonObject program = playerProgram(solution, player, taken, error);
        if (!error->isEmpty())
            return {};
        if (!startsWithHero(program, kPlayerHeroes.at(player))) {
            *error = u"player %1's program does not start with the block of %2"_s.arg(player + 1).arg(kPlayerHeroes.at(player));
            return {};
        }
        texts << compactText(program);
    }
    if (taken.size() != size_t(solution.value(u"blocks"_s).toArray().size())) {
        *error = u"the reference solution holds blocks of neither player's program"_s;
        return {};
    }
    if (QJsonObject::fromVariantMap(Game::mergeCodes(texts)) != solution) {
        *error = u"the reference solution is not the host's merge of the two players' programs"_s;
        return {};
    }
    return texts;
}

// A player's starting program as the tablet makes it: the player's own hero block put first
// into the level's starting program.
QString playerStart(const QJsonObject &start, const QString &hero)
{
    QJsonObject program = start;
    QJsonArray blocks = program.value(u"blocks"_s).toArray();
    int next = 0;
    for (const QJsonValue &v : blocks)
        next = std::max(next, v.toObject().value(u"id"_s).toInt() + 1);
    const int main = program.value(u"eventsLoop"_s).toArray().at(0).toObject().value(u"events"_s).toArray().at(0).toInt();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QJsonObject block = blocks.at(i).toObject();
        if (block.value(u"id"_s).toInt() != main)
            continue;
        QJsonArray queue = block.value(u"queue"_s).toArray();
        queue.prepend(next);
        block[u"queue"_s] = queue;
        blocks.replace(i, block);
    }
    blocks.append(QJsonObject{{u"id"_s, next}, {u"parentId"_s, main}, {u"type"_s, u"VARIABLE"_s},
                              {u"name"_s, u"character"_s}, {u"value"_s, hero}});
    program[u"blocks"_s] = blocks;
    return compactText(program);
}

} // namespace

QList<QJsonObject> twoPlayerPrograms(const QJsonObject &level, Program program, QString *error)
{
    const QJsonObject start = level.value(u"engineCode"_s).toObject();
    const auto merged = [](const QStringList &texts) { return QJsonObject::fromVariantMap(Game::mergeCodes(texts)); };
    if (program == Program::Start)
        return {merged({playerStart(start, kPlayerHeroes.at(0)), playerStart(start, kPlayerHeroes.at(1))})};
    const QStringList references = playerReferences(level.value(u"validCode"_s).toObject(), error);
    if (!error->isEmpty())
        return {};
    if (program == Program::Alone)
        return {merged({references.at(0), playerStart(start, kPlayerHeroes.at(1))}),
                merged({playerStart(start, kPlayerHeroes.at(0)), references.at(1)})};
    return {merged(references)};
}

namespace {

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
             quint32 seed, const Mission &mission)
{
    ManualScheduler scheduler;
    // A two-player level runs on its host, whose heroes answer with the host's own records.
    WebCharactersModel heroSlots;
    WebSocketController network(scheduler, &heroSlots);
    if (mission.mode > 0)
        network.setType(WebSocketController::Server);
    HeadlessPlay::Options play;
    play.fast = options.fast;
    play.seed = seed;
    play.program = fixedProgram;
    play.startingProgram = options.program == Program::Start;
    const HeadlessPlay::Run run = HeadlessPlay::play(scheduler, mission.mode > 0 ? &network : nullptr, {file, {}}, play);
    return {run.outcome, run.ticks};
}

// The outcome the two-player index means `file` to come to ("" when it names none), looked up
// by the file's folder and name.
QString meantOutcome(const QString &file, const VerifyOptions &options)
{
    const QFileInfo info(file);
    return options.twoPlayerOutcomes.value(info.dir().dirName() + u'/' + info.fileName());
}

// Whether a run came to what the level is there for: a single player's win; for two players
// the meant outcome, or by default the pair's win together (co-operation) or a winner or a
// draw (competition). A starting program "wins" by any win or draw.
struct Judge
{
    Mission mission;
    Program program = Program::Valid;
    QString expected;

    bool won(const QString &outcome) const
    {
        const Outcome o = Outcome::fromString(outcome);
        if (mission.mode == 0)
            return HeadlessPlay::solutionReachesGoal(outcome, mission);
        const bool decided = o.kind == Outcome::Kind::Win || o.kind == Outcome::Kind::WinGhost
                             || o.kind == Outcome::Kind::Draw;
        if (program == Program::Start || program == Program::Alone)
            return decided;
        if (!expected.isEmpty())
            return outcome == expected;
        return HeadlessPlay::solutionReachesGoal(outcome, mission);
    }

    int badness(const QString &outcome) const
    {
        if (outcome == u"stalled"_s || outcome.startsWith(u"load-error"_s))
            return 3;
        const bool w = won(outcome);
        return (program == Program::Start || program == Program::Alone ? w : !w) ? 2 : 1;
    }
};

QString programName(Program program)
{
    switch (program) {
    case Program::Valid: return u"valid"_s;
    case Program::Start: return u"start"_s;
    case Program::AlwaysIf: return u"always-if"_s;
    case Program::AlwaysElse: return u"always-else"_s;
    case Program::Alone: return u"alone"_s;
    }
    return {};
}

} // namespace

QHash<QString, QString> readTwoPlayerOutcomes(const QString &indexFile, QString *error)
{
    QFile f(indexFile);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = u"cannot read %1"_s.arg(indexFile);
        return {};
    }
    QJsonParseError parse;
    const QJsonDocument index = QJsonDocument::fromJson(f.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !index.isObject()) {
        *error = u"%1 is not a JSON object: %2"_s.arg(indexFile, parse.errorString());
        return {};
    }
    QHash<QString, QString> outcomes;
    for (const QJsonValue &package : index.object().value(u"packages"_s).toArray()) {
        const QString folder = package.toObject().value(u"serialId"_s).toString();
        for (const QJsonValue &level : package.toObject().value(u"levels"_s).toArray()) {
            const QJsonObject l = level.toObject();
            outcomes.insert(folder + u'/' + l.value(u"file"_s).toString(), l.value(u"outcome"_s).toString());
        }
    }
    if (outcomes.isEmpty())
        *error = u"%1 names no two-player level"_s.arg(indexFile);
    return outcomes;
}

QJsonObject verifyLevel(const QString &file, const VerifyOptions &options)
{
    // Read as the game reads it: a file too large, empty or no level is refused before any play.
    QJsonObject level;
    const LevelError readError = LevelFileReader::read(file, &level);
    const bool random = HeadlessPlay::hasRandomFields(level);
    int conditions = 0;
    for (const QJsonValue &block : level.value(u"validCode"_s).toObject().value(u"blocks"_s).toArray())
        conditions += isCondition(block.toObject()) ? 1 : 0;

    const Mission mission = HeadlessPlay::missionOf(level);
    const Judge judge{mission, options.program, meantOutcome(file, options)};

    QList<QJsonObject> fixed;
    QString programError = readError.isNone() ? Serializator::checkKeyTypes(level).text() : readError.text();
    // A level saved without a reference solution (none, or the empty record) says so: there is
    // nothing of it to play. A solution that is there but malformed is played, and refused.
    const QJsonValue solution = level.value(u"validCode"_s);
    const bool noSolution = programError.isEmpty() && options.program != Program::Start
                            && (solution.isUndefined() || solution.isNull() || solution.toObject().isEmpty());
    if (programError.isEmpty() && !noSolution && mission.mode > 0)
        fixed = twoPlayerPrograms(level, options.program, &programError);
    const bool fixedIfs = options.program == Program::AlwaysIf || options.program == Program::AlwaysElse;
    if (fixedIfs) {
        const QJsonObject solution = fixed.isEmpty() ? level.value(u"validCode"_s).toObject() : fixed.first();
        fixed = {withFixedConditions(solution, options.program == Program::AlwaysIf)};
    }
    const bool stopAtLoss = fixedIfs;
    if (fixed.isEmpty())
        fixed = {QJsonObject()};

    // Fixing the ifs proves something only where random fields meet ifs; a pair is needed only in
    // co-operation: elsewhere nothing is played.
    const bool alone = options.program == Program::Alone;
    const bool skipped = programError.isEmpty()
                         && ((stopAtLoss && (!random || conditions == 0)) || (alone && !(mission.mode > 0 && mission.coop)));
    const int seeds = skipped || noSolution ? 0 : random ? qMax(1, options.seeds) : 1;
    int played = 0;
    int wins = 0;
    int maxTicks = 0;
    QString worst = noSolution ? u"no-solution"_s : seeds == 0 ? u"skipped"_s : QString();
    quint32 worstSeed = options.seed;
    QStringList outcomes;
    for (int k = 0; k < seeds; ++k) {
        const quint32 seed = options.seed + quint32(k);
        // Of several programs played under one seed, the run that is the worst for the level.
        Run run{u"load-error: "_s + programError, 0};
        if (programError.isEmpty()) {
            run = playOnce(file, options, fixed.first(), seed, mission);
            for (qsizetype i = 1; i < fixed.size(); ++i) {
                const Run other = playOnce(file, options, fixed.at(i), seed, mission);
                if (judge.badness(other.outcome) > judge.badness(run.outcome))
                    run = other;
            }
        }
        ++played;
        wins += judge.won(run.outcome) ? 1 : 0;
        maxTicks = qMax(maxTicks, run.ticks);
        if (!outcomes.contains(run.outcome))
            outcomes << run.outcome;
        if (worst.isEmpty() || judge.badness(run.outcome) > judge.badness(worst)) {
            worst = run.outcome;
            worstSeed = seed;
        }
        if (run.outcome.startsWith(u"load-error"_s) || (stopAtLoss && !judge.won(run.outcome)))
            break;
    }
    QJsonObject report{{u"file"_s, file},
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
    if (mission.mode > 0) {
        report.insert(u"players"_s, 2);
        report.insert(u"mode"_s, mission.mode);
        report.insert(u"coop"_s, mission.coop);
        report.insert(u"expected"_s, judge.expected);
        report.insert(u"outcomes"_s, QJsonArray::fromStringList(outcomes));
    }
    return report;
}

LevelRuns::LevelRuns(const QString &file, const VerifyOptions &options)
    : m_file(file)
    , m_options(options)
{
    m_loadError = LevelFileReader::read(file, &m_level).text();
    if (!m_loadError.isEmpty())
        m_level = {};
    const Mission mission = HeadlessPlay::missionOf(m_level);
    m_mode = mission.mode;
    m_coop = mission.coop;
    m_random = HeadlessPlay::hasRandomFields(m_level);
    m_expected = meantOutcome(file, options);
}

QList<QJsonObject> LevelRuns::programs(Program program, QString *error) const
{
    if (m_mode > 0)
        return twoPlayerPrograms(m_level, program, error);
    return {m_level.value(program == Program::Start ? u"engineCode"_s : u"validCode"_s).toObject()};
}

LevelRuns::Result LevelRuns::play(const QJsonObject &program, quint32 seed) const
{
    const Run run = playOnce(m_file, m_options, program, seed, {m_mode, m_coop});
    return {run.outcome, run.ticks};
}

bool LevelRuns::won(const QString &outcome) const
{
    return Judge{{m_mode, m_coop}, Program::Valid, m_expected}.won(outcome);
}

} // namespace plunio::levels
