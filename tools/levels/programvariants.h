#pragma once

#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio::levels {

// The ways the checker rewrites a program record ("validCode") to see what a level needs of it:
// each rewrite takes one thing the child might leave out (an if's decision, a loop's condition,
// a variable, a wait, a message, a second program) and puts a plain stand-in in its place. The
// record keeps its ids, so the rewritten program loads and plays like one the child built.

// Ids of the blocks of these types, in id order.
QList<int> blocksOfType(const QJsonObject &program, const QStringList &types);

// Every if and if-else of `taken` fixed to one branch: its first (true) or the other (false).
QJsonObject withBranches(QJsonObject program, const QHash<int, bool> &taken);

// Every loop with a condition of `counts` turned into a loop counted that many times.
QJsonObject withCounts(QJsonObject program, const QHash<int, int> &counts);

// One place where a program reads one of its variables: a loop or a move counted by it, a
// condition or a variable's value that names it, or a value handed to a function.
struct VariableRead
{
    int block = -1;
    QString name;
    // Which word of the block's text it is (a condition or a value may name several).
    int word = 0;
};
// The reads of the program's variables (those it sets, and `levelVariables`); a function's
// parameters are no variables.
QList<VariableRead> variableReads(const QJsonObject &program, const QStringList &levelVariables = {});
// The program with each read of `reads` replaced by the number at the same place of `numbers`.
QJsonObject withNumbers(QJsonObject program, const QList<VariableRead> &reads, const QList<int> &numbers);

// The program without any task of that name ("wait").
QJsonObject withoutTasks(QJsonObject program, const QString &taskName);
// The program with every program a message starts started by Play instead, and no message
// sent: the heroes no longer wait for one another's word.
QJsonObject withoutMessages(QJsonObject program);
// The program's event programs one after another, in the order `order` gives them (positions in
// its event list), in one program started by Play (each keeps the hero block it starts with):
// one hero at a time instead of several at once.
QJsonObject asOneProgram(QJsonObject program, const QList<int> &order);

} // namespace plunio::levels
