#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace plunio {

class BoardModel;
class RandomSource;

// The random fields of a board (type RANDOM, or DARKNESS over RANDOM): what a cell shows while
// no run is going on, and the dealing of their candidates before a run.
class RandomFields
{
public:
    // The candidates of a random cell's `data_fields` text as {name, candidate}: "IF-EMPTY" for
    // floor, the item of a GATHER, the obstacle's name; empty when the text is malformed.
    static QVariantList preview(const QString &candidates);
    // Replaces every random cell by one of its candidates (a dark cell stays dark over it); a
    // SHUFFLE group deals its candidates over its cells in a shuffled order. False, with the
    // cells dealt so far changed, when a cell's candidates or group are malformed.
    static bool deal(BoardModel &board, RandomSource &random);
};

} // namespace plunio
