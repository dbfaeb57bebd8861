/*
 * Holds the contents of the level editor's palettes as literal tables and pads every entry to its
 * palette's full key set. A table declares just the keys that set an entry apart; filled() sends
 * each entry through normalised(), which takes the missing ones from neutralValue(). Entry order
 * matters, since PaletteModel addresses entries by index and its search by type returns the first
 * match. The data_key values are the same codes as the item values in items(), so a renamed item
 * has to be renamed in both places.
 */
#include "configurator/palettetables.h"

using namespace Qt::StringLiterals;

namespace plunio::PaletteTables {

namespace {

// The neutral value of a key the entry does not declare.
QVariant neutralValue(const QString &key)
{
    // A numeric key has to be listed here, or entries that leave it out get an empty text instead
    // of 0. So data_hp gives 0, data_toggle_state gives false and data_key an empty text.
    static const QStringList numbers = {u"orientation"_s, u"data_item_count"_s, u"data_out_index"_s,
                                        u"data_hp"_s, u"data_energy"_s, u"data_direction"_s};
    if (numbers.contains(key))
        return 0;
    if (key == u"data_toggle_state"_s)
        return false;
    return QString();
}

// Keeps the number and order of the declared entries, so a position in a table is also the index
// in the palette.
QList<QVariantMap> filled(const QList<QVariantMap> &declared, const QStringList &keys)
{
    QList<QVariantMap> out;
    out.reserve(declared.size());
    for (const QVariantMap &entry : declared)
        out.append(normalised(entry, keys));
    return out;
}

// The switchable modifiers: closed at the start, with their open and closed pictures.
QVariantMap switchableModifier(const QString &type, const QString &closed, const QString &open)
{
    // The shown image is the closed picture, to agree with data_toggle_state being false.
    // data_out_index is not declared here and so becomes 0 unless the caller sets it.
    return {{u"type"_s, type}, {u"image"_s, closed}, {u"data_toggle_state"_s, false},
            {u"data_open_image"_s, open}, {u"data_close_image"_s, closed}};
}

// These entries share one type, so only image and data_key tell them apart; a search for OBSTACLE
// by type finds the first, the BRANCH one.
QVariantMap obstacle(const QString &image, const QString &key)
{
    return {{u"type"_s, u"OBSTACLE"_s}, {u"image"_s, image}, {u"data_key"_s, key}};
}

// Each chest starts with the same contents, 5 COIN and their icon; the callers vary only the
// chest's item, picture and key.
QVariantMap chest(const QString &item, const QString &image, const QString &key)
{
    return {{u"type"_s, u"CONTAINER"_s}, {u"item"_s, item}, {u"image"_s, image}, {u"data_key"_s, key},
            {u"data_item"_s, u"COIN"_s}, {u"data_item_icon"_s, u"coin.png"_s}, {u"data_item_count"_s, 5}};
}

} // namespace

// Walks over the key list, not over the declared entry, so a declared key missing from the list is
// dropped without notice. With the field keys, an entry that declares only its type comes out with
// eight keys: the type, orientation 0 and six empty texts.
QVariantMap normalised(const QVariantMap &declared, const QStringList &keys)
{
    QVariantMap out;
    // Presence decides, not the value, so a declared false or -1 is kept.
    for (const QString &key : keys)
        out.insert(key, declared.contains(key) ? declared.value(key) : neutralValue(key));
    return out;
}

// The order sets the role numbers in PaletteModel. A new key must be added here before a field
// entry can carry it.
QStringList fieldKeys()
{
    return {u"type"_s, u"image"_s, u"foreground"_s, u"item"_s, u"orientation"_s,
            u"data_character"_s, u"data_death_type"_s, u"data_key"_s};
}

// A key needed by one modifier is given to all of them, so an HP_ADD entry also carries
// data_open_image, as an empty text.
QStringList modificatorKeys()
{
    return {u"type"_s, u"image"_s, u"item"_s, u"data_key"_s, u"data_item"_s, u"data_item_icon"_s,
            u"data_item_count"_s, u"data_toggle_state"_s, u"data_open_image"_s, u"data_close_image"_s,
            u"data_out_index"_s, u"data_hp"_s, u"data_energy"_s, u"data_direction"_s};
}

QStringList itemKeys() { return {u"type"_s, u"item"_s, u"item_type"_s, u"image"_s, u"data_item_count"_s}; }

QList<QVariantMap> fields()
{
    // The three START entries differ only in data_character. The "main" one stands before "b1" and
    // "b2", so a search for START by type returns it.
    const auto start = [](const QString &hero) {
        return QVariantMap{{u"type"_s, u"START"_s}, {u"image"_s, u"start.png"_s}, {u"data_character"_s, hero}};
    };
    return filled({{{u"type"_s, u"INVISIBLE"_s}},
                   start(u"main"_s),
                   {{u"type"_s, u"END"_s}, {u"image"_s, u"meta-field.png"_s}},
                   {{u"type"_s, u"END_main"_s}, {u"image"_s, u"meta-field-main.png"_s}},
                   {{u"type"_s, u"END_b1"_s}, {u"image"_s, u"meta-field-b1.png"_s}},
                   start(u"b1"_s),
                   start(u"b2"_s),
                   {{u"type"_s, u"EMPTY"_s}, {u"image"_s, u"image-1a.png"_s}},
                   {{u"type"_s, u"ONE_STEP"_s}, {u"image"_s, u"field-crack-a.png"_s}},
                   {{u"type"_s, u"DEATH"_s}, {u"image"_s, u"water00000000.png"_s}, {u"data_death_type"_s, u"WATER"_s},
                    {u"data_key"_s, u"WOOD"_s}},
                   {{u"type"_s, u"RANDOM"_s}, {u"image"_s, u"condition-field-1.png"_s}}},
                  fieldKeys());
}

// The FISH obstacle is written out in full because obstacle() sets neither an item nor a count.
QList<QVariantMap> modificators()
{
    return filled({obstacle(u"traps/action-use-object-2a.png"_s, u"BRANCH"_s),
                   obstacle(u"traps/action-use-object-12.png"_s, u"ELIXIR_BROWN"_s),
                   obstacle(u"traps/action-use-object-13.png"_s, u"ELIXIR_BLUE"_s),
                   obstacle(u"traps/action-use-object-14.png"_s, u"ELIXIR_GREEN"_s),
                   obstacle(u"traps/action-use-object-3a.png"_s, u"BUCKET"_s),
                   obstacle(u"traps/action-use-object-1.png"_s, u"KNIFE"_s),
                   obstacle(u"traps/action-use-object-4a.png"_s, u"PICK"_s),
                   chest(u"CHEST_GOLD"_s, u"action-use-object-6.png"_s, u"KEY_GOLD"_s),
                   chest(u"CHEST_RED"_s, u"action-use-object-8.png"_s, u"KEY_RED"_s),
                   chest(u"CHEST_BLUE"_s, u"action-use-object-7.png"_s, u"KEY_BLUE"_s),
                   switchableModifier(u"SWITCH_DOOR"_s, u"image-4a.png"_s, u"image-4b.png"_s),
                   [] {
                       QVariantMap teleport = switchableModifier(u"TELEPORT"_s, u"image-3a.png"_s, u"image-3b.png"_s);
                       // Overrides the neutral 0, which is itself a possible index, so a new
                       // teleport holds -1 here.
                       teleport.insert(u"data_out_index"_s, -1);
                       return teleport;
                   }(),
                   switchableModifier(u"BULB"_s, u"image-2a.png"_s, u"image-2b.png"_s),
                   switchableModifier(u"TRAP"_s, u"traps/trap-off-horizontal-red.png"_s, u"traps/trap-on-horizontal-red.png"_s),
                   {{u"type"_s, u"PUSH"_s}, {u"item"_s, u"BOX_WOOD"_s}, {u"image"_s, u"action-push-object-1.png"_s}},
                   obstacle(u"traps/action-use-object-18a.png"_s, u"FIGURINE"_s),
                   {{u"type"_s, u"HP_ADD"_s}, {u"image"_s, u"additional-live.png"_s}, {u"data_hp"_s, 10}},
                   {{u"type"_s, u"HP_SUB"_s}, {u"image"_s, u"negative-live.png"_s}, {u"data_hp"_s, 10}},
                   {{u"type"_s, u"ENERGY_ADD"_s}, {u"image"_s, u"energy-add.png"_s}, {u"data_energy"_s, 50}},
                   {{u"type"_s, u"ENERGY_SUB"_s}, {u"image"_s, u"energy-sub.png"_s}, {u"data_energy"_s, 10}},
                   {{u"type"_s, u"OBSTACLE"_s}, {u"item"_s, u"FISH"_s}, {u"image"_s, u"fish.png"_s},
                    {u"data_item_count"_s, 1}, {u"data_key"_s, u"ROD"_s}},
                   {{u"type"_s, u"NPC"_s}}},
                  modificatorKeys());
}

// Builds 19 GATHER entries from the pairs and adds the EMPTY entry last, at index 19.
QList<QVariantMap> items()
{
    // Only the item code and the picture vary, PLANT aside, so one pair per item is enough.
    // PaletteModel::getNoteModificators() finds notes by the prefix NOTE_, which a new note
    // therefore needs.
    static const QList<QPair<QString, QString>> gathered = {
        {u"BRANCH"_s, u"collect/action-collect-object-2.png"_s},
        {u"ELIXIR_BROWN"_s, u"collect/action-collect-object-12.png"_s},
        {u"ELIXIR_BLUE"_s, u"collect/action-collect-object-13.png"_s},
        {u"ELIXIR_GREEN"_s, u"collect/action-collect-object-14.png"_s},
        {u"BUCKET"_s, u"collect/action-collect-object-3.png"_s},
        {u"KNIFE"_s, u"collect/action-collect-object-1.png"_s},
        {u"PICK"_s, u"collect/action-collect-object-4.png"_s},
        {u"KEY_GOLD"_s, u"collect/action-collect-object-6.png"_s},
        {u"KEY_RED"_s, u"collect/action-collect-object-8.png"_s},
        {u"KEY_BLUE"_s, u"collect/action-collect-object-7.png"_s},
        {u"PLANT"_s, u"collect/action-collect-object-primary.png"_s},
        {u"WOOD"_s, u"collect/action-collect-object-5.png"_s},
        {u"ROD"_s, u"collect/rod.png"_s},
        {u"ELECTRIC_WIRE"_s, u"collect/action-collect-object-9.png"_s},
        {u"MATCHSTICK"_s, u"collect/action-collect-object-15.png"_s},
        {u"FUSE_WIRE"_s, u"collect/action-collect-object-16.png"_s},
        {u"FIGURINE"_s, u"collect/action-collect-object-18.png"_s},
        {u"NOTE_1"_s, u"collect/action-collect-object-10.png"_s},
        {u"NOTE_2"_s, u"collect/action-collect-object-11.png"_s},
    };
    QList<QVariantMap> declared;
    for (const auto &[item, image] : gathered) {
        QVariantMap entry{{u"type"_s, u"GATHER"_s}, {u"item"_s, item}, {u"image"_s, image}, {u"data_item_count"_s, 1}};
        // PLANT alone declares item_type; in the other entries the padding puts an empty text
        // there.
        if (item == u"PLANT"_s)
            entry.insert(u"item_type"_s, u"MUST_BE_COLLECTED"_s);
        declared.append(entry);
    }
    // The eraser: an EMPTY field with nothing on it.
    declared.append({{u"type"_s, u"EMPTY"_s}});
    // The padding also completes the eraser: type EMPTY, a count of 0 and empty texts for item,
    // item_type and image.
    return filled(declared, itemKeys());
}

} // namespace plunio::PaletteTables
