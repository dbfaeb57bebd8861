#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio::levels {

// What a program's blocks show of the concepts it uses, read from its record without playing it.
struct ConceptFigures
{
    // Blocks the child places: a move or a wait with its count is one block, a function's
    // definition one more.
    int blocks = 0;
    // The same program with every counted loop written out (a loop of 3 holds its body three
    // times and disappears; a while loop keeps its body once, as its count is known only in play).
    int unrolled = 0;
    int loops = 0;
    int whileLoops = 0;
    // The most calls of any one function, calls inside counted loops counted at each repeat.
    int calls = 0;
    // Reads of the program's variables in a condition, a loop's count or a move's count.
    int variableReads = 0;
};

// The figures of a program record ("validCode"); `levelVariables` are the variables the level
// file declares ("variables"), which count as the program's own.
ConceptFigures conceptFigures(const QJsonObject &program, const QStringList &levelVariables = {});

// The concept each level of a course must need, from the chapter index the level maker writes
// (resources/data/tools/plans/chapters.json): by "<edition id>/basic-<n>.json" the chapter's
// number and its need ("loop", "if", "function", "variable", or "" for none). Empty, with `error`
// set, when the index cannot be read.
struct ChapterNeed
{
    int chapter = 0;
    QString need;
};
QHash<QString, ChapterNeed> readChapterNeeds(const QString &indexFile, QString *error);

} // namespace plunio::levels
