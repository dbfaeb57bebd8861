/*
 * Proves that a level calls for what its chapter and lesson teach, mostly by spoiling the
 * reference solution in that one respect and playing the result. reportConcepts loads the level
 * into LevelRuns, picks the rules that apply and stores each outcome as a Rule turned to JSON. The
 * rules on ifs, conditional loops and variables number their variants; Trials plays them under
 * consecutive seeds, and byWins turns the worst count into a verdict. The loop and function rules
 * compare block counts from ConceptFigures and play nothing. The level passes when no collected
 * rule failed.
 */
#include "conceptreport.h"

#include "buildable.h"
#include "programvariants.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace Qt::StringLiterals;

namespace plunio::levels {

namespace {

// The outcome of one rule on one level.
struct Rule
{
    // Starts as a failure, so the empty Rule that chapterRule gives for a need it does not know
    // counts against the level.
    bool ok = false;
    QString figure;
    QString why;

    QJsonObject toJson() const { return {{u"ok"_s, ok}, {u"figure"_s, figure}, {u"why"_s, why}}; }
};

// Plays programs on the level under every seed of the report (once on a board without random
// fields) and counts their wins.
class Trials
{
public:
    // `runs` is kept by reference and must outlive this object. A seed count below one is raised
    // to one, so wins and ticks play at least once.
    Trials(const LevelRuns &runs, const VerifyOptions &options)
        : m_runs(runs)
        , m_first(options.seed)
        , m_seeds(runs.random() ? qMax(1, options.seeds) : 1)
    {
    }

    int seeds() const { return m_seeds; }
    // The most wins a program may have and still not do what the level is there for.
    int allowed() const { return m_seeds / 10; }

    // Deal k is seed m_first + k for whatever program is passed, so two variants are counted over
    // the same deals.
    int wins(const QJsonObject &program) const
    {
        int n = 0;
        for (int k = 0; k < m_seeds; ++k)
            n += m_runs.won(m_runs.play(program, m_first + quint32(k)).outcome) ? 1 : 0;
        return n;
    }

    // Entry k belongs to seed m_first + k, so two lists from one Trials can be compared index by
    // index, as the race rule does. The outcome is not looked at: a lost play adds its ticks too.
    QList<int> ticks(const QJsonObject &program) const
    {
        QList<int> out;
        for (int k = 0; k < m_seeds; ++k)
            out << m_runs.play(program, m_first + quint32(k)).ticks;
        return out;
    }

    // The most wins of any of `count` programs made by `make`, or -1 when they are too many.
    int worstOf(qint64 count, const std::function<QJsonObject(qint64)> &make) const
    {
        // The limit is on plays, not on programs: under 20 seeds 409 programs are tried (8180
        // plays) and 410 are refused (8200). The -1 cannot be mixed up with a result, since wins
        // counts up from 0.
        if (count * m_seeds > kMaxRunsPerRule)
            return -1;
        // The maximum decides, not a mean: a single variant that wins often shows that the level
        // can be done without the concept.
        int worst = 0;
        for (qint64 i = 0; i < count; ++i)
            worst = std::max(worst, wins(make(i)));
        return worst;
    }

private:
    const LevelRuns &m_runs;
    quint32 m_first;
    int m_seeds;
};

// The program numbers of a mixed-radix count: digit k of `index` in base `base`.
QList<int> digitsOf(qint64 index, int count, int base)
{
    // The least significant digit comes first: index 7 with three digits in base 5 gives 2, 1, 0.
    // With `index` running from 0 to base^count - 1 each combination comes up once, so worstOf can
    // go through them with a plain counter.
    QList<int> digits;
    for (int k = 0; k < count; ++k) {
        digits << int(index % base);
        index /= base;
    }
    return digits;
}

// Stops multiplying once the product is past kMaxRunsPerRule, which keeps it from overflowing:
// power(10, 30) ends at 10000. A product cut short is still above the limit, so worstOf refuses it
// and no rule plays part of a range.
qint64 power(qint64 base, qsizetype exponent)
{
    qint64 n = 1;
    for (qsizetype k = 0; k < exponent && n <= kMaxRunsPerRule; ++k)
        n *= base;
    return n;
}

// `programs` goes into the text of a refusal and nowhere else; the verdict comes from `worst`.
Rule byWins(int worst, const Trials &trials, qint64 programs, const QString &what)
{
    // A negative count is worstOf's refusal. The level then fails, rather than passing unproven.
    if (worst < 0)
        return {false, u"too many"_s, u"%1 programs are too many to try"_s.arg(programs)};
    // The allowance is rounded down: 25 deals allow 2 wins, and fewer than ten allow none.
    const bool ok = worst <= trials.allowed();
    return {ok, u"%1/%2"_s.arg(worst).arg(trials.seeds()),
            u"%1 wins at most %2 of %3 deals"_s.arg(what).arg(worst).arg(trials.seeds())};
}

Rule ifRule(const QJsonObject &solution, const Trials &trials)
{
    const QList<int> ifs = blocksOfType(solution, {u"Condition"_s, u"Condition-ifelse"_s});
    // With no ifs power would give one program, the solution itself, and the rule would fail with
    // a misleading reason.
    if (ifs.isEmpty())
        return {false, u"no if"_s, u"the solution has no if"_s};
    // One bit for each if: three ifs make 8 programs, and i = 5 (binary 101) sets the first and
    // third to true and the second to false.
    const qint64 programs = power(2, ifs.size());
    const int worst = trials.worstOf(programs, [&](qint64 i) {
        QHash<int, bool> taken;
        for (qsizetype k = 0; k < ifs.size(); ++k)
            taken.insert(ifs.at(k), (i >> k) & 1);
        return withBranches(solution, taken);
    });
    return byWins(worst, trials, programs, u"with its %1 ifs fixed to one branch each, the solution"_s.arg(ifs.size()));
}

Rule whileRule(const QJsonObject &solution, int line, const Trials &trials)
{
    const QList<int> whiles = blocksOfType(solution, {u"WhileLoopBlock"_s});
    if (whiles.isEmpty())
        return {false, u"no loop with a condition"_s, u"the solution has no loop with a condition"_s};
    // The base is line + 1 because a count of 0 is tried as well. With a line of 9, two loops make
    // 100 programs, or 2000 plays under 20 seeds; a third loop makes 1000 programs and 20000
    // plays, which is refused.
    const qint64 programs = power(line + 1, whiles.size());
    const int worst = trials.worstOf(programs, [&](qint64 i) {
        QHash<int, int> counts;
        const QList<int> digits = digitsOf(i, int(whiles.size()), line + 1);
        for (qsizetype k = 0; k < whiles.size(); ++k)
            counts.insert(whiles.at(k), digits.at(k));
        return withCounts(solution, counts);
    });
    return byWins(worst, trials, programs,
                  u"with its %1 loops with a condition counted 0 to %2 times, the solution"_s.arg(whiles.size()).arg(line));
}

Rule variableRule(const QJsonObject &solution, const QStringList &variables, int line, const Trials &trials)
{
    // A read that only feeds a variable's new value counts for nothing once every other read is
    // a number: nothing reads the variable then.
    QList<VariableRead> reads;
    for (const VariableRead &read : variableReads(solution, variables)) {
        // The read's block is looked up by id among the solution's blocks, and a read sitting in a
        // VARIABLE block is dropped. With a line of 9, each read dropped also makes the variants
        // ten times fewer.
        bool feedsVariable = false;
        for (const QJsonValue &v : solution.value(u"blocks"_s).toArray()) {
            const QJsonObject b = v.toObject();
            feedsVariable = feedsVariable
                            || (b.value(u"id"_s).toInt() == read.block && b.value(u"type"_s).toString() == u"VARIABLE"_s);
        }
        if (!feedsVariable)
            reads << read;
    }
    if (reads.isEmpty())
        return {false, u"no read"_s, u"the solution reads no variable"_s};
    const qint64 programs = power(line + 1, reads.size());
    const int worst = trials.worstOf(programs, [&](qint64 i) {
        return withNumbers(solution, reads, digitsOf(i, int(reads.size()), line + 1));
    });
    return byWins(worst, trials, programs,
                  u"with its %1 reads of variables each replaced by a number from 0 to %2, the solution"_s.arg(reads.size()).arg(line));
}

Rule functionRule(const ConceptFigures &f)
{
    if (f.callPlaces.isEmpty())
        return {false, u"no function"_s, u"the solution has no function"_s};
    // Starts above any real count so that the first function replaces it. The function with the
    // fewest call places decides for all, and its name goes into the reason.
    int fewest = INT_MAX;
    QString least;
    for (auto it = f.callPlaces.begin(); it != f.callPlaces.end(); ++it) {
        if (it.value() < fewest) {
            fewest = it.value();
            least = it.key();
        }
    }
    // Tests for 1.5 times in whole numbers: 10 blocks need 15 written out, and 11 need 17, since 2
    // * 16 is still below 33.
    const bool ok = fewest >= 2 && 2 * f.inlined >= 3 * f.blocks;
    return {ok, u"%1 places, %2/%3"_s.arg(fewest).arg(f.inlined).arg(f.blocks),
            u"%1 is called from %2 places; written out the solution takes %3 blocks for %4"_s.arg(least).arg(fewest).arg(f.inlined).arg(f.blocks)};
}

Rule loopRule(const ConceptFigures &f)
{
    // Equality passes: a solution of 8 blocks needs 16 written out.
    return {f.unrolled >= 2 * f.blocks, u"%1/%2"_s.arg(f.unrolled).arg(f.blocks),
            u"written out without loops it takes %1 blocks for %2"_s.arg(f.unrolled).arg(f.blocks)};
}

// The rule of a lesson that teaches something no chapter rule asks for.
Rule lessonRule(const QString &taught, const QJsonObject &level, const ConceptFigures &f, const Trials &trials)
{
    const QJsonObject solution = level.value(u"validCode"_s).toObject();
    if (taught == u"hole"_s) {
        // The hole is looked for in the starting program (engineCode), while the other lessons
        // examine the solution.
        const bool hole = !blocksOfType(level.value(u"engineCode"_s).toObject(), {u"Empty"_s, u"EmptyBlock"_s}).isEmpty();
        return {hole, hole ? u"a hole"_s : u"no hole"_s, u"the starting program has a block to fill in"_s};
    }
    if (taught == u"hero"_s) {
        bool friendBlock = false;
        for (const QJsonValue &v : solution.value(u"blocks"_s).toArray()) {
            const QJsonObject b = v.toObject();
            // A block named "character" chooses the hero; the value "main" is not a friend and
            // does not count.
            friendBlock = friendBlock || (b.value(u"name"_s).toString() == u"character"_s && b.value(u"value"_s).toString() != u"main"_s);
        }
        return {friendBlock, friendBlock ? u"a friend's block"_s : u"no friend's block"_s,
                u"the solution hands steps to a second hero"_s};
    }
    if (taught == u"params"_s) {
        // The longest list of call values decides. The function rule must hold too, so varied
        // values do not rescue a function called from one place.
        int most = 0;
        for (const QStringList &values : f.callValues)
            most = std::max<int>(most, int(values.size()));
        const Rule functions = functionRule(f);
        return {most >= 2 && functions.ok, u"%1 values, %2"_s.arg(most).arg(functions.figure),
                u"a function is called with %1 different values; %2"_s.arg(most).arg(functions.why)};
    }
    // There is one variant, so its wins go straight to byWins. The program count of 1 is a
    // formality, as wins is not negative and the refusal text cannot come up.
    if (taught == u"wait"_s)
        return byWins(trials.wins(withoutTasks(solution, u"wait"_s)), trials, 1, u"without its waits, the solution"_s);
    if (taught == u"message"_s)
        return byWins(trials.wins(withoutMessages(solution)), trials, 1,
                      u"with every program started by Play and no message sent, the solution"_s);
    if (taught == u"events"_s) {
        const qsizetype programs = solution.value(u"eventsLoop"_s).toArray().size();
        if (programs < 2)
            return {false, u"one program"_s, u"the solution has one program"_s};
        // std::next_permutation reaches all orders only from a sorted start, hence 0, 1, 2 and so
        // on. Three programs give six orders, and the order with the most wins decides.
        QList<int> order(programs);
        std::iota(order.begin(), order.end(), 0);
        int worst = 0;
        do {
            worst = std::max(worst, trials.wins(asOneProgram(solution, order)));
        } while (std::next_permutation(order.begin(), order.end()));
        return byWins(worst, trials, 1, u"with its programs one after another, the solution"_s);
    }
    // A concept without a rule fails, so a mistyped lesson shows up in the report instead of
    // passing unnoticed.
    return {false, u"unknown"_s, u"no rule for the lesson's concept \"%1\""_s.arg(taught)};
}

// `limit` is written only when the result is true, so the caller sets it beforehand.
bool clockOn(const QJsonObject &level, int *limit)
{
    for (const QJsonValue &v : level.value(u"settings"_s).toArray()) {
        const QJsonObject s = v.toObject();
        if (s.value(u"name"_s).toString() == u"clockMode"_s && s.value(u"state"_s).toString() == u"on"_s) {
            *limit = s.value(u"clockCount"_s).toInt();
            return true;
        }
    }
    return false;
}

} // namespace

int longestLine(const QJsonObject &board)
{
    // Fields are stored row by row: with 10 columns, field 23 lies in row 2, column 3. Gaps do not
    // break a line: three fields, an invisible one and four more count as 7, so the result may
    // exceed the longest unbroken walk.
    const int columns = board.value(u"columns"_s).toInt(), rows = board.value(u"rows"_s).toInt();
    const QJsonArray fields = board.value(u"fields"_s).toArray();
    QList<int> perRow(rows), perColumn(columns);
    for (qsizetype i = 0; i < fields.size() && columns > 0; ++i) {
        if (fields.at(i).toObject().value(u"type"_s).toString() == u"INVISIBLE"_s)
            continue;
        // The modulo keeps the row index in range when the list holds more fields than rows times
        // columns.
        ++perRow[int(i / columns) % std::max(rows, 1)];
        ++perColumn[int(i % columns)];
    }
    int longest = 0;
    for (int n : std::as_const(perRow))
        longest = std::max(longest, n);
    for (int n : std::as_const(perColumn))
        longest = std::max(longest, n);
    return longest;
}

QJsonObject reportConcepts(const QString &file, const VerifyOptions &options, const QHash<QString, ChapterNeed> &chapters)
{
    const LevelRuns runs(file, options);
    const QJsonObject &level = runs.level();
    const QFileInfo info(file);
    // The key is the file's directory name, a slash and the file name. A file the index does not
    // list gets a default ChapterNeed.
    const ChapterNeed chapter = chapters.value(info.dir().dirName() + u'/' + info.fileName());
    QStringList variables;
    for (const QJsonValue &v : level.value(u"variables"_s).toArray())
        variables << v.toObject().value(u"modelName"_s).toString();
    const QJsonObject solution = level.value(u"validCode"_s).toObject();
    const ConceptFigures f = conceptFigures(solution, variables);
    QJsonObject report{{u"file"_s, file},
                       {u"chapter"_s, chapter.chapter},
                       {u"course"_s, chapter.course},
                       {u"need"_s, chapter.need},
                       {u"lesson"_s, chapter.lesson},
                       {u"blocks"_s, f.blocks},
                       {u"unrolled"_s, f.unrolled},
                       {u"inlined"_s, f.inlined},
                       {u"loops"_s, f.loops},
                       {u"whileLoops"_s, f.whileLoops},
                       {u"calls"_s, f.calls},
                       {u"variableReads"_s, f.variableReads}};
    // Returns before any play and without a "rules" entry, so a reader of the report must not
    // count on that key.
    if (level.isEmpty()) {
        report.insert(u"needed"_s, false);
        report.insert(u"why"_s, u"load-error: "_s + (runs.loadError().isEmpty() ? u"the file holds no level"_s : runs.loadError()));
        return report;
    }
    const Trials trials(runs, options);
    const int line = longestLine(level.value(u"board"_s).toObject());
    const auto chapterRule = [&](const QString &need) -> Rule {
        if (need == u"loop"_s)
            return loopRule(f);
        if (need == u"if"_s || need == u"ifelse"_s)
            return ifRule(solution, trials);
        if (need == u"while"_s)
            return whileRule(solution, line, trials);
        if (need == u"function"_s)
            return functionRule(f);
        if (need == u"variable"_s)
            return variableRule(solution, variables, line, trials);
        return {};
    };
    QJsonObject rules;
    if (!chapter.need.isEmpty() && chapter.level >= chapter.from)
        rules.insert(chapter.need, chapterRule(chapter.need).toJson());
    if (!chapter.lesson.isEmpty()) {
        static const QStringList chapterConcepts{u"if"_s, u"ifelse"_s, u"loop"_s, u"while"_s, u"function"_s, u"variable"_s};
        const QString name = u"lesson:"_s + chapter.lesson;
        if (chapterConcepts.contains(chapter.lesson)) {
            // An if-else lesson is proven as the if chapters are, and by its if-else.
            const QString asNeed = chapter.lesson == u"ifelse"_s ? u"if"_s : chapter.lesson;
            // Takes over the chapter's verdict when it is there, to avoid playing the same
            // variants twice. Only `ok` is carried over; the blank figure is filled in below, and
            // the reason stays under the chapter's own key.
            Rule r = rules.contains(asNeed) ? Rule{rules.value(asNeed).toObject().value(u"ok"_s).toBool(), {}, {}}
                                            : chapterRule(asNeed);
            // Comes after the if rule so that it can overrule a pass: a solution with plain ifs
            // alone does not prove an if-else lesson.
            if (chapter.lesson == u"ifelse"_s && blocksOfType(solution, {u"Condition-ifelse"_s}).isEmpty())
                r = {false, u"no if-else"_s, u"the solution has no if-else"_s};
            if (r.figure.isEmpty())
                r.figure = r.ok ? u"as its chapter"_s : u"not as its chapter"_s;
            rules.insert(name, r.toJson());
        } else {
            rules.insert(name, lessonRule(chapter.lesson, level, f, trials).toJson());
        }
    }
    if (!runs.twoPlayers()) {
        QString loadError;
        const QStringList faults = unbuildableBlocks(file, &loadError);
        // The load error is tested first, because an empty fault list would otherwise read as a
        // pass.
        if (!loadError.isEmpty())
            rules.insert(u"buildable"_s, Rule{false, u"load error"_s, loadError}.toJson());
        else
            rules.insert(u"buildable"_s, Rule{faults.isEmpty(), QString::number(faults.size()), faults.join(u"; "_s)}.toJson());
    }
    int limit = 0;
    if (clockOn(level, &limit)) {
        // A limit measured over a few deals can catch the reference on a rarer, longer one:
        // a random board is judged over the many deals the level maker measures it on.
        VerifyOptions many = options;
        many.seeds = std::max(options.seeds, kClockSeeds);
        // Without random fields Trials cuts the count to one deal whatever `many` asks, so the
        // loop below runs to deals.seeds() and not to many.seeds.
        const Trials deals(runs, many);
        QString error;
        const QList<QJsonObject> programs = runs.programs(Program::Valid, &error);
        int steps = 0;
        int lost = 0;
        QString lostAt;
        for (const QJsonObject &program : programs) {
            for (int k = 0; k < deals.seeds(); ++k) {
                const quint32 seed = many.seed + quint32(k);
                const LevelRuns::Result run = runs.play(program, seed);
                // Lost plays raise this maximum too, but it is used for the verdict only when
                // nothing was lost.
                steps = std::max(steps, run.ticks);
                if (!runs.won(run.outcome)) {
                    if (lost++ == 0)
                        lostAt = u"seed %1: %2"_s.arg(seed).arg(run.outcome);
                }
            }
        }
        if (programs.isEmpty())
            rules.insert(u"clock"_s, Rule{false, u"no programs"_s, error}.toJson());
        else if (lost > 0)
            rules.insert(u"clock"_s, Rule{false, u"%1/%2 lost"_s.arg(lost).arg(deals.seeds()),
                                          u"the limit is %1 steps, and the solution loses %2 of %3 deals (first %4)"_s
                                              .arg(limit).arg(lost).arg(deals.seeds()).arg(lostAt)}
                                         .toJson());
        else
            rules.insert(u"clock"_s, Rule{limit <= steps + 2, u"%1"_s.arg(limit - steps),
                                          u"the limit is %1 steps, the solution takes %2 at most over %3 deals"_s
                                              .arg(limit).arg(steps).arg(deals.seeds())}
                                         .toJson());
    }
    if (runs.twoPlayers() && !runs.coop()) {
        QString error;
        const QList<QJsonObject> alone = runs.programs(Program::Alone, &error);
        // The comparison needs one reference for each player, so a missing one fails the rule with
        // the error from programs.
        if (alone.size() != 2) {
            rules.insert(u"race"_s, Rule{false, u"no programs"_s, error}.toJson());
        } else {
            const QList<int> one = trials.ticks(alone.at(0)), two = trials.ticks(alone.at(1));
            int widest = 0;
            for (qsizetype k = 0; k < one.size(); ++k)
                widest = std::max(widest, std::abs(one.at(k) - two.at(k)));
            // `widest` is the largest gap over all seeds, while the two step counts in the text
            // are those of the first seed, so their difference can be smaller.
            rules.insert(u"race"_s, Rule{widest <= 1, QString::number(widest),
                                         u"the players' references reach their goals %1 steps apart (%2 and %3)"_s
                                             .arg(widest).arg(one.value(0)).arg(two.value(0))}
                                        .toJson());
        }
    }
    // With no rules collected the level counts as passing. QJsonObject iterates by key, so the
    // reasons come out in a stable order.
    bool needed = true;
    QStringList why;
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        const QJsonObject r = it.value().toObject();
        needed = needed && r.value(u"ok"_s).toBool();
        if (!r.value(u"ok"_s).toBool())
            why << it.key() + u": "_s + r.value(u"why"_s).toString();
    }
    report.insert(u"rules"_s, rules);
    report.insert(u"needed"_s, needed);
    report.insert(u"why"_s, why.join(u" | "_s));
    return report;
}

} // namespace plunio::levels
