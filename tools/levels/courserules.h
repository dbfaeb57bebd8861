#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QPoint>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio::levels {

// What a level shows a child, read from its file: the palette's blocks ("repeat", "move-up",
// "hero:b1", ...), the things on its board and in its programs ("random", "tool:PICK", "chest",
// "clock", "hole", "nested", ...) and its sizes ("board", "path", "turns", "coins", ...), by
// the names the level maker's news table uses.
// `started` holds the blocks its starting program shows, by the palette's names, and `kinds` the
// kinds of field its board shows whatever a program does with them ("obstacle:PICK" for rocks
// walked round or broken alike, "water" for water walked round or bridged).
struct LevelFeatures
{
    QSet<QString> palette;
    QSet<QString> started;
    QSet<QString> things;
    QSet<QString> kinds;
    QHash<QString, int> sizes;
};
LevelFeatures levelFeatures(const QJsonObject &level);

// The drawn fields of a board shifted to its top left corner, as "column,row" words in reading
// order: two boards with the same text have the same shape.
QString boardShape(const QJsonObject &board);

// The top left field of the first square of 3x3 fields that a hero may all stand on (no wall,
// water or gap among them), in reading order, or (-1, -1) when the board has none.
QPoint solidBlock(const QJsonObject &board);

// The rules over a whole course at once, from the level files, their texts and the chapter
// index, each a JSON line {rule, ok, figure, faults: [...]}:
//  - "shapes": no two levels share a board shape;
//  - "drawings": a level whose name or task names a comb, teeth, a spiral, waves or valleys
//    draws no 3x3 block of floor (solidBlock), so that the shape can be seen;
//  - "sizes": at most 70 boards of 10x5 (the figure gives every size's count);
//  - "clocks": about 90 levels have a step limit (85 to 95), and each of their help texts speaks
//    of the shortest way and of no loop;
//  - "news": every "New:" line names only what the level holds and no earlier level of its
//    course showed (for "more ...", more than any earlier level), the same in both languages: a
//    block no earlier palette offered nor starting program held, an obstacle or water no earlier
//    board had ("rocks and the pick" names the rocks too; "the pick for the rocks" only the
//    tool);
//  - "palette": no palette offers a block, and no starting program holds one, before a level of
//    its course has named it new (the course's known blocks aside);
//  - "lessons": the tutorial's lessons are the index's, and no level before a lesson offers what
//    it teaches while the lesson's level does (the concepts report proves the lesson needs it);
//  - "chapters": every chapter has one name, in each language, that no other chapter has.
// `levels` are the course's level files by number; `texts` the level texts by level number ({en: {mName, mCategory, instructionText}, pl: ...});
// `tutorialLevels` the levels the tutorial script teaches.
QList<QJsonObject> courseRules(const QJsonObject &index, const QHash<int, QJsonObject> &levels,
                               const QHash<int, QJsonObject> &texts,
                               const QList<int> &tutorialLevels);

} // namespace plunio::levels
