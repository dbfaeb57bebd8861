/*
 * Gives record keys one spelling, shared by the code that merges cells and by FieldRecord's typed
 * readers. Each constant has the same name as its text, which is why the names keep the mixed
 * style of the level format. all() lists the keys in declaration order, and that order carries
 * meaning of its own.
 */
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The keys of a field record, byte-exact as level files spell them.
namespace plunio::FieldKeys {

inline const QString type = QStringLiteral("type");
inline const QString image = QStringLiteral("image");
// The overlay drawn over image. Changes that clear a cell set it to empty text and leave image
// alone.
inline const QString foreground = QStringLiteral("foreground");
inline const QString orientation = QStringLiteral("orientation");
inline const QString objectName = QStringLiteral("objectName");
inline const QString item = QStringLiteral("item");
inline const QString item_type = QStringLiteral("item_type");
// The type a dark cell gets back when the light above it comes on; empty means there is nothing to
// restore.
inline const QString prevType = QStringLiteral("prevType");
inline const QString data_item_count = QStringLiteral("data_item_count");
inline const QString data_key = QStringLiteral("data_key");
inline const QString data_character = QStringLiteral("data_character");
inline const QString data_item = QStringLiteral("data_item");
inline const QString data_item_icon = QStringLiteral("data_item_icon");
inline const QString data_item_type = QStringLiteral("data_item_type");
inline const QString data_death_type = QStringLiteral("data_death_type");
// Must hold a real boolean: flag() reads a number or a text here as false.
inline const QString data_toggle_state = QStringLiteral("data_toggle_state");
inline const QString data_open_image = QStringLiteral("data_open_image");
inline const QString data_close_image = QStringLiteral("data_close_image");
inline const QString data_out_index = QStringLiteral("data_out_index");
// Text holding a JSON array such as "[7,8]", unlike data_out_index, which is a single number.
inline const QString data_out_indexes = QStringLiteral("data_out_indexes");
inline const QString data_in_index = QStringLiteral("data_in_index");
inline const QString data_direction = QStringLiteral("data_direction");
inline const QString data_mode = QStringLiteral("data_mode");
inline const QString data_fields = QStringLiteral("data_fields");
inline const QString data_related_fields = QStringLiteral("data_related_fields");
inline const QString data_hp = QStringLiteral("data_hp");
// An amount without direction: takeEnergy takes the sign from the cell's type.
inline const QString data_energy = QStringLiteral("data_energy");
inline const QString data_frequency = QStringLiteral("data_frequency");
// Comma-separated text such as "3,4,5", not JSON, while data_sections is JSON text with nested
// arrays such as "[[3,4],[5]]".
inline const QString data_positions = QStringLiteral("data_positions");
inline const QString data_returning = QStringLiteral("data_returning");
inline const QString data_current_position = QStringLiteral("data_current_position");
inline const QString data_current_section = QStringLiteral("data_current_section");
inline const QString data_sections = QStringLiteral("data_sections");
inline const QString data_image = QStringLiteral("data_image");
inline const QString data_effect = QStringLiteral("data_effect");
// Run-time keys, never written by the level editor.
inline const QString typeBeforeGhost = QStringLiteral("typeBeforeGhost");
// Has no typed reader in FieldRecord; it is reached through the readers that take a key.
inline const QString index = QStringLiteral("index");

// Every key above, in the order the board model numbers its roles.
inline QStringList all()
{
    // A key's place in this list matters: inserting one in the middle shifts the role number of
    // every key after it. A new key has to be added here as well as above.
    return {type, image, foreground, orientation, objectName, item, item_type, prevType,
            data_item_count, data_key, data_character, data_item, data_item_icon,
            data_item_type, data_death_type, data_toggle_state, data_open_image,
            data_close_image, data_out_index, data_out_indexes, data_in_index, data_direction,
            data_mode, data_fields, data_related_fields, data_hp, data_energy, data_frequency,
            data_positions, data_returning, data_current_position, data_current_section,
            data_sections, data_image, data_effect, typeBeforeGhost, index};
}

} // namespace plunio::FieldKeys
