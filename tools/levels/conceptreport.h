#pragma once

#include "conceptfigures.h"
#include "levelcheck.h"

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio::levels {

// The most programs one rule plays on one level (programs times seeds): a level whose concept
// would take more to prove is refused, so the checker stays quick enough to run on every change.
constexpr int kMaxRunsPerRule = 8192;

// The deals a step limit on a random board is measured and judged over (seeds `seed` on): the
// reference must win every one of them, so a child's right program never loses by bad luck.
constexpr int kClockSeeds = 400;

// What a level's chapter and lesson ask of it, and whether it holds, under the seeds of
// `options`: {file, chapter, course, need, lesson, blocks, unrolled, ..., rules: {<rule>: {ok,
// figure, why}}, needed, why}. The rules, each played or read from the level file:
//  - "loop" (a loop chapter): written out without its counted loops the solution takes at least
//    twice the blocks;
//  - "if" (an if chapter): every program with each if fixed to one of its branches wins at most
//    one deal in ten;
//  - "while" (a chapter of loops with a condition): the solution with each such loop replaced by
//    any count from 0 to the board's longest line wins at most one deal in ten;
//  - "function": every function is called from two places at least (a call inside a loop is one
//    place), and written out the solution takes at least 1.5 times the blocks;
//  - "variable": the solution with each variable it reads replaced by any number (each read its
//    own) wins at most one deal in ten;
//    these hold from the chapter's `from` level on; a lesson level also needs what its lesson
//    teaches ("hole": its starting program has a block to fill in, "hero": a second hero's block,
//    "params": a function called with different values, "events": its programs run one after
//    another lose, "wait": without its waits it loses, "message": with every program started by
//    Play and no message sent it loses; the others as their chapter's rule);
//  - "buildable" (every single-player level): every block and value can be made with the level's
//    palette and popups (unbuildableBlocks);
//  - "clock" (a level with a step limit): the solution wins under each of kClockSeeds seeds (or
//    more, if the report plays more; once on a board without random fields), and the limit is
//    its most steps over them plus two at most;
//  - "race" (a two-player competition): each player's reference, played beside the other's
//    starting program, reaches its goal within one step of the other's, under every seed.
// One deal in ten of twenty seeds is two; a level without random fields plays once and must lose.
// A level outside the index is judged by the rules that need no chapter.
QJsonObject reportConcepts(const QString &file, const VerifyOptions &options, const QHash<QString, ChapterNeed> &chapters);

// The fields of a board's longest row or column: no loop walks further along a line.
int longestLine(const QJsonObject &board);

} // namespace plunio::levels
