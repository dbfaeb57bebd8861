#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;

// Writes a configured element into the board: the dropped field and its companion fields, once
// the element's dialog has been confirmed. `field` is the converted palette record of the dropped
// entry; `answer` holds what the dialog's controls held at OK:
//   CONTAINER      {data_item_count, data_item, data_item_icon, data_item_type}
//   TELEPORT       {buttonIndex, exitIndex, isOpen, red, blue}
//   SWITCH_DOOR    {buttonIndex, red, blue}
//   BULB           {bulbs, wires, buttonIndex}
//   TRAP           {traps, buttonIndex, horizontal, color ("red"/"blue")}
//   ELECTRIC_WIRE  {bulbs, wires, switchIndex, damagedIndex}
//   MATCHSTICK     {torches, wires, fuseIndex}
//   FUSE_WIRE      {torches, wires, switchIndex, damagedIndex}
//   NPC            {note ("NOTE_1"/"NOTE_2"), direction, facing ("left"/"right")}
//   START          {character}                        (the hero whose start the field is)
//   MOVE_FIELD, MOVE_OBSTACLE {positions, frequency, returning}
//   OPPONENT       {sections, returning, opponent}
//   SWAP_TRAP      {frequency}
//   NOTE           {message}
// An index left at -1 falls outside the board, which ignores that one write.
namespace ElementPlacement {

// The dropped chest filled with what its dialog chose (the random-field dialog fills its chest
// variants the same way).
QVariantMap completedChest(QVariantMap chest, const QVariantMap &answer);

void apply(BoardModel &board, const QString &dialog, int boardIndex, const QVariantMap &field, const QVariantMap &answer);

} // namespace ElementPlacement

} // namespace plunio
