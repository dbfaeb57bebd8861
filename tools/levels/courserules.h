#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio::levels {

// What a level shows a child, read from its file: the palette's blocks ("repeat", "move-up",
// "hero:b1", ...), the things on its board and in its programs ("random", "tool:PICK", "chest",
// "clock", "hole", "nested", ...) and its sizes ("board", "path", "turns", "coins", ...), by
// the names the level maker's news table uses.
struct LevelFeatures
{
    QSet<QString> palette;
    QSet<QString> things;
    QHash<QString, int> sizes;
};
LevelFeatures levelFeatures(const QJsonObject &level);

// The drawn fields of a board shifted to its top left corner, as "column,row" words in reading
// order: two boards with the same text have the same shape.
QString boardShape(const QJsonObject &board);

// The rules over a whole course at once, from the level files, their texts and the chapter
// index, each a JSON line {rule, ok, figure, faults: [...]}:
//  - "shapes": no two levels share a board shape;
//  - "sizes": at most 70 boards of 10x5 (the figure gives every size's count);
//  - "clocks": about 90 levels have a step limit (85 to 95), and each of their help texts speaks
//    of the shortest way and of no loop;
//  - "news": every "New:" line names only what the level holds and no earlier level of its
//    course held (for "more ...", more than any earlier level), the same in both languages;
//  - "palette": no palette offers a block before a level of its course has named it new (the
//    course's known blocks aside);
//  - "lessons": the tutorial's lessons are the index's, and no level before a lesson offers what
//    it teaches while the lesson's level does (the concepts report proves the lesson needs it);
//  - "chapters": every chapter has one name, in each language, that no other chapter has.
// `levels` are the course's level files by number; `texts` the level texts by level number ({en: {mName, mCategory, instructionText}, pl: ...});
// `tutorialLevels` the levels the tutorial script teaches.
QList<QJsonObject> courseRules(const QJsonObject &index, const QHash<int, QJsonObject> &levels,
                               const QHash<int, QJsonObject> &texts,
                               const QList<int> &tutorialLevels);

} // namespace plunio::levels
