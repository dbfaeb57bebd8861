#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace plunio::levels {

// Whether a loop only holds the count of the one move or wait inside it, as the editor writes a
// counted step (no loop the child built); `block` gives a block of the program by its id.
bool isCountedStep(const QJsonObject &loop, const std::function<QJsonObject(int)> &block);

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
    // Per function (by name): the blocks that call it (a call inside a loop is one place), and
    // the distinct values its calls hand it ("2,1" for a call with 2 and 1).
    QHash<QString, int> callPlaces;
    QHash<QString, QStringList> callValues;
    // The blocks of the program with every call written out: each call replaced by the blocks
    // of its function (written out in turn), the functions' own blocks gone.
    int inlined = 0;
};

// The figures of a program record ("validCode"); `levelVariables` are the variables the level
// file declares ("variables"), which count as the program's own.
ConceptFigures conceptFigures(const QJsonObject &program, const QStringList &levelVariables = {});

// The concept each level of a course must need, from the chapter index the level maker writes
// (resources/data/tools/plans/chapters.json): by "<edition id>/basic-<n>.json" the chapter's
// number, its course and its need ("loop", "while", "if", "function", "variable", or "" for
// none), which holds from the chapter's level `from` on (a chapter whose lesson comes after its
// first levels needs its concept from the lesson on), and the concept the level's tutorial
// lesson teaches, if it has one ("if", "wait", ...; see LessonConcepts). Empty, with `error`
// set, when the index cannot be read.
struct ChapterNeed
{
    int chapter = 0;
    int course = 0;
    QString need;
    int level = -1;
    int from = -1;
    // Whether the tutorial has a lesson on this level, and what it teaches ("" for none of the
    // concepts).
    bool lessonLevel = false;
    QString lesson;
};
// The concepts a lesson can teach, each first needed at its lesson.
const QStringList &lessonConcepts();
QHash<QString, ChapterNeed> readChapterNeeds(const QString &indexFile, QString *error);

} // namespace plunio::levels
