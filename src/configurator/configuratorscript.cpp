/*
 * Turns palette entries into the records that are written into board fields, and decides whether a
 * dialog has to come first. A modifier or item goes through the conversion, then the dialog
 * choice, and when that gives an empty name the default placement can be used. A fields-palette
 * entry takes a path of its own and yields a complete cell record. Nothing is kept between calls;
 * the random source is the one argument that may change.
 */
#include "configurator/configuratorscript.h"

#include "board/fieldrecord.h"
#include "board/fieldtypes.h"
#include "board/randomsource.h"

using namespace Qt::StringLiterals;

namespace plunio::ConfiguratorScript {

namespace T = FieldTypes;

QVariantMap prepareDataProperites(const QVariantMap &entry)
{
    QVariantMap out;
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        if (it.key().startsWith(u"data_"_s))
            out.insert(it.key(), it.value());
    }
    return out;
}

// The entry's picture moves to the foreground and no image key is written, so the record says
// nothing about the floor beneath. A key the entry lacks is still inserted, as an invalid value.
QVariantMap convertModificatorTemplate(const QVariantMap &entry)
{
    QVariantMap out = prepareDataProperites(entry);
    out.insert(u"type"_s, entry.value(u"type"_s));
    out.insert(u"foreground"_s, entry.value(u"image"_s));
    out.insert(u"item"_s, entry.value(u"item"_s));
    return out;
}

QStringList floorPictures()
{
    return {u"image-1a.png"_s, u"image-1b.png"_s, u"image-1c.png"_s, u"image-1d.png"_s};
}

// Other data keys of the entry are not carried over, unlike in the modifier conversion.
QVariantMap fieldRecord(const QVariantMap &entry, RandomSource &random)
{
    const QString type = entry.value(u"type"_s).toString();
    QVariantMap out{{u"type"_s, type},
                    {u"image"_s, entry.value(u"image"_s).toString()},
                    {u"orientation"_s, 0},
                    {u"foreground"_s, QString()},
                    {u"item"_s, QString()}};
    if (type == T::EMPTY) {
        const QStringList floors = floorPictures();
        // The bound follows the list's size, so a floor picture can be added without touching this
        // line.
        out.insert(u"image"_s, floors.at(random.bounded(int(floors.size()))));
    }
    // A key missing from the entry is written as an empty string, so the record has these three
    // keys whatever the entry holds.
    for (const QString &key : {u"data_character"_s, u"data_death_type"_s, u"data_key"_s})
        out.insert(key, entry.value(key).toString());
    return out;
}

bool isWaterEntry(const QVariantMap &entry)
{
    return entry.value(u"type"_s).toString() == T::DEATH && entry.value(u"data_death_type"_s).toString() == u"WATER"_s;
}

QString dialogFor(const QVariantMap &record)
{
    static const QStringList configured = {T::CONTAINER, T::TELEPORT,      T::SWITCH_DOOR, T::BULB,
                                           T::NPC,       T::TRAP,          T::START,       T::MOVE_FIELD,
                                           T::MOVE_OBSTACLE, T::OPPONENT, T::SWAP_TRAP};
    static const QStringList lampItems = {u"ELECTRIC_WIRE"_s, u"MATCHSTICK"_s, u"FUSE_WIRE"_s};
    const QString type = record.value(u"type"_s).toString();
    if (configured.contains(type))
        return type;
    const QString item = record.value(u"item"_s).toString();
    // The item decides only for a GATHER record; the same item under another type asks for no
    // dialog.
    if (type == T::GATHER && lampItems.contains(item))
        return item;
    return {};
}

// A field holding 3 of the item goes to 4, and one holding 9 goes back to 1. With another item on
// the field the record passes through unchanged, along with any count it carries.
QVariantMap defaultPlacement(const QVariantMap &record, const FieldRecord &current)
{
    QVariantMap out = record;
    const QString item = record.value(u"item"_s).toString();
    if (record.value(u"type"_s).toString() == T::GATHER && current.item() == item) {
        const int count = current.dataItemCount();
        out.insert(u"data_item_count"_s, count < 9 ? count + 1 : 1);
    }
    return out;
}

} // namespace plunio::ConfiguratorScript
