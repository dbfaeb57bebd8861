#pragma once

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

class FieldRecord;
class RandomSource;

// The level editor's placement records, as pure functions over palette entries and fields: what
// a placed field, modifier or item writes into the board, and which placements need a
// configuration dialog first.
namespace ConfiguratorScript {

// {type, foreground: the entry's image, item, every data_* key of the entry}.
QVariantMap convertModificatorTemplate(const QVariantMap &entry);
// The entry's data_* keys alone.
QVariantMap prepareDataProperites(const QVariantMap &entry);

// The record a fields-palette entry replaces a cell with: its type, image and orientation 0,
// no foreground or item, and its hero, death type and key. An EMPTY field draws one of the four
// floor pictures from `random`.
QVariantMap fieldRecord(const QVariantMap &entry, RandomSource &random);
// The floor pictures an EMPTY field draws from.
QStringList floorPictures();
// The water entry of the fields palette (DEATH of death type WATER) opens the water selection.
bool isWaterEntry(const QVariantMap &entry);

// The configuration dialog a converted modifier or item record needs, or "" for none: "CONTAINER",
// "TELEPORT", "SWITCH_DOOR", "BULB", "NPC", "TRAP", "START", "MOVE_FIELD", "MOVE_OBSTACLE",
// "OPPONENT", "SWAP_TRAP", and "ELECTRIC_WIRE", "MATCHSTICK", "FUSE_WIRE" for the GATHER items
// that come with lamps and torches. (No palette entry is a hero's start, a moving thing or a
// swap trap, so their dialogs open only through LevelEditor::configure.)
QString dialogFor(const QVariantMap &record);

// The default placement of a converted record onto `current`: the same item dropped again on a
// GATHER field counts 1, 2, ..., 9 and then 1 again. The result is merged into the field.
QVariantMap defaultPlacement(const QVariantMap &record, const FieldRecord &current);

} // namespace ConfiguratorScript

} // namespace plunio
