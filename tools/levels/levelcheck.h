#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

namespace plunio::levels {

// Which program of a level file is played.
enum class Program {
    Valid,      // the reference solution ("validCode")
    Start,      // the starting program ("engineCode")
    AlwaysIf,   // the reference solution with every if taking its first branch
    AlwaysElse, // the reference solution with every if taking its else branch (or none)
    Alone,      // two-player co-operation: each player's reference beside the other's starting program
};

struct VerifyOptions
{
    Program program = Program::Valid;
    bool fast = false;
    // The random source of random and shuffled fields: seeds `seed` to `seed + seeds - 1`.
    quint32 seed = 0;
    int seeds = 1;
    // What the two reference programs of each two-player level are meant to come to, by the
    // level's folder and file name ("<edition id>/basic-3.json" -> "win:b1"); see
    // readTwoPlayerOutcomes.
    QHash<QString, QString> twoPlayerOutcomes;
};

// The meant outcomes of the two-player levels from the index the level maker writes
// (resources/data/two-player.json); empty, with `error` set, when it cannot be read.
QHash<QString, QString> readTwoPlayerOutcomes(const QString &indexFile, QString *error);

// Plays one level file headless under each seed and reports {file, program, speed, seed, seeds,
// wins, random, conditions, outcome, worstSeed, ticks}. An outcome is "win", a failure with its
// cause ("wrong-code:WATER", "unfinished:CODE END", "too-long-code"), "refused" when Play does
// not start the program, "load-error: ..." when the file cannot be read and "stalled" when the
// run ends without an outcome; `outcome` is the worst over the seeds (a stall or load error
// first, then a run that did not win, or for the starting program one that did) and
// `worstSeed` the seed that gave it. A board without random fields plays the same under every
// seed, so it is played once (`seeds` 1); the always-one-branch programs stop at the first
// seed they lose, and are not played at all ("skipped", `seeds` 0) on a level without random
// fields or without ifs. `ticks` is the longest run's.
//
// A two-player level (its "mode" setting names a mission, 1 to 6) is played as its host plays
// it: the reference solution is split into the two players' programs, which are merged again
// with the game's own merge (player I's first), and the starting program is each player's as
// the player's tablet makes it (its own hero block first), merged the same way. A win then names
// its winner ("win:main", "win:b1", "win:all"), and a run counts as won when it comes to the
// level's meant outcome (twoPlayerOutcomes), or, where none is given, when a co-operative level
// is won by the pair and a competitive one has a winner or a draw; a starting program counts as
// won when it comes to any win or a draw, and so does one player's reference program played
// beside the other player's starting program (Alone, both ways round, only for a co-operative
// level: the pair must be needed). The report adds {players: 2, mode, coop, expected, outcomes:
// the distinct outcomes over the seeds}.
QJsonObject verifyLevel(const QString &file, const VerifyOptions &options);

// The programs a two-player level is played with, each merged as the host merges what the two
// players send (player I's first): the two references split out of the reference solution, the
// two starting programs, or for Alone each reference beside the other player's starting
// program. Empty, with *error set, when the reference solution is not two players' programs.
QList<QJsonObject> twoPlayerPrograms(const QJsonObject &level, Program program, QString *error);

// One level file played again and again with programs of the checker's choosing in place of
// its own, as verifyLevel plays it (a two-player level as its host plays it): the concepts
// report tries this way what a level needs of its program.
class LevelRuns
{
public:
    struct Result
    {
        QString outcome;
        int ticks = 0;
    };

    LevelRuns(const QString &file, const VerifyOptions &options);

    // The level file as read, within the game's bounds (empty when it could not be, and
    // loadError() says why).
    const QJsonObject &level() const { return m_level; }
    const QString &loadError() const { return m_loadError; }
    bool twoPlayers() const { return m_mode > 0; }
    bool coop() const { return m_coop; }
    bool random() const { return m_random; }
    // The program played for `program` as the host or the single player has it: the reference
    // solution, or for Alone each player's reference beside the other player's starting
    // program; empty with `error` set when the file's programs do not fit the level.
    QList<QJsonObject> programs(Program program, QString *error) const;
    // One run with `program` under `seed`.
    Result play(const QJsonObject &program, quint32 seed) const;
    // Whether the outcome is what the level's reference solution must come to.
    bool won(const QString &outcome) const;

private:
    QString m_file;
    VerifyOptions m_options;
    QJsonObject m_level;
    QString m_loadError;
    int m_mode = 0;
    bool m_coop = false;
    bool m_random = false;
    QString m_expected;
};

} // namespace plunio::levels
