#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;

// Writes the elements that move along a path of cells once their dialog is confirmed: a moving
// field or moving obstacle and its slots, and a walking enemy over its sections. The game reads
// these records when a run starts (the board's moving things); the editor only lays them out.
namespace PathPlacement {

// The kinds of walking enemy the enemy dialog offers, as rows {opponent, image}.
QVariantList opponentKinds();

// `answer` {positions (the other cells, in click order), frequency, returning}. Every position
// becomes a slot pointing at the dropped cell, which gets the whole path ("5,6,7") as
// data_positions. A moving obstacle keeps the picture its cell showed before.
void moveField(BoardModel &board, int boardIndex, QVariantMap field, const QVariantMap &answer, bool obstacle);

// `answer` {sections (lists of cells, in click order), returning, opponent (a kind)}. The sections
// joined make the enemy's path: its first cell is the OPPONENT, every other an OPPONENT_SLOT.
// The dropped cell itself changes only when it is on the path.
void opponent(BoardModel &board, const QVariantMap &answer);

} // namespace PathPlacement

} // namespace plunio
