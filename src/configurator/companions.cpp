/*
 * Builds the property records of board elements that work together, such as a button and the
 * fields it switches. Most builders start from switchable, which lays down the type, the shown
 * image, the toggle state and the open and close images. They then add links to other fields
 * through withEmptyItem, damaged or direct inserts. bulb is the exception and takes its record
 * from the palette tables. Nothing is stored here: each call returns a record by value, and the
 * caller supplies the field indices.
 */
#include "configurator/companions.h"

#include "configurator/palettetables.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace Qt::StringLiterals;

namespace plunio::Companions {

namespace {

// "name.png", or with a colour "multimode/name<colour>.png".
QString coloured(const QString &name, const QString &colour)
{
    return colour.isEmpty() ? name + u".png"_s : u"multimode/"_s + name + colour + u".png"_s;
}

// The shown image and the toggle state are set independently, so each caller must pass an image
// that suits the state; nothing here derives one from the other.
QVariantMap switchable(const QString &type, const QString &image, bool toggleState, const QString &open,
                       const QString &close)
{
    return {{u"type"_s, type}, {u"image"_s, image}, {u"data_toggle_state"_s, toggleState},
            {u"data_open_image"_s, open}, {u"data_close_image"_s, close}};
}

QVariantMap withEmptyItem(QVariantMap record)
{
    record.insert(u"item"_s, QString());
    return record;
}

// A broken wire or fuse: what it feeds, what feeds it and the item that mends it.
QVariantMap damaged(QVariantMap record, const QList<int> &outputItems, int inputItem, const QString &key)
{
    // The outputs are stored as JSON text but the single input as a plain integer, so a reader
    // must treat the two keys differently.
    record.insert(u"data_out_indexes"_s, indexText(outputItems));
    record.insert(u"data_in_index"_s, inputItem);
    record.insert(u"data_key"_s, key);
    return record;
}

} // namespace

QString colourSuffix(bool red, bool blue)
{
    // Red wins when both flags are set; with neither the suffix is empty, which makes coloured()
    // pick the plain file name.
    if (red)
        return u"-red"_s;
    return blue ? u"-blue"_s : QString();
}

// Gives compact JSON in the order received, without sorting or removing duplicates: 3 and 7 become
// "[3,7]", and an empty list becomes "[]".
QString indexText(const QList<int> &indices)
{
    QJsonArray array;
    for (const int i : indices)
        array.append(i);
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The end's type is EMPTY, so only its images and toggle state set it apart. With colour "-red"
// and the toggle on, it shows "multimode/image-3c-red.png".
QVariantMap teleportEnd(bool toggleState, const QString &colour)
{
    const QString open = coloured(u"image-3c"_s, colour);
    const QString close = coloured(u"image-3d"_s, colour);
    return withEmptyItem(switchable(u"EMPTY"_s, toggleState ? open : close, toggleState, open, close));
}

QVariantMap teleportButton(bool toggleState, int outIndex, const QString &colour)
{
    const QString open = coloured(u"action-press-image-3b-3d"_s, colour);
    const QString close = coloured(u"action-press-image-3a-3d"_s, colour);
    QVariantMap r = withEmptyItem(switchable(u"TELEPORT_BUTTON"_s, toggleState ? open : close, toggleState, open, close));
    // A single target is stored as a number under data_out_index, unlike the buttons with several
    // targets, which use data_out_indexes and JSON text.
    r.insert(u"data_out_index"_s, outIndex);
    return r;
}

QVariantMap doorSwitchButton(bool toggleState, int outIndex, const QString &colour)
{
    const QString open = coloured(u"action-press-image-4a"_s, colour);
    const QString close = coloured(u"action-press-image-4b"_s, colour);
    // A closed door's switch shows its pressed picture.
    QVariantMap r = withEmptyItem(switchable(u"DOOR_BUTTON"_s, toggleState ? close : open, toggleState, open, close));
    r.insert(u"data_out_index"_s, outIndex);
    return r;
}

// Returns the first palette entry of type BULB, or an empty map if the table has none.
QVariantMap bulb()
{
    for (const QVariantMap &entry : PaletteTables::modificators()) {
        if (entry.value(u"type"_s) == u"BULB"_s)
            return entry;
    }
    return {};
}

QVariantMap wireToggle()
{
    return withEmptyItem(switchable(u"TOGGLE_ELEMENT"_s, u"image-7a.png"_s, false, u"image-7b.png"_s, u"image-7a.png"_s));
}

QVariantMap lightsButton(const QList<int> &toggleFields)
{
    // Starts switched off, so the shown image is the close image. No item key is added here,
    // unlike in the teleport and door buttons.
    QVariantMap r = switchable(u"LIGHTS_BUTTON"_s, u"action-press-image-2a-left.png"_s, false,
                               u"action-press-image-2b-left.png"_s, u"action-press-image-2a-left.png"_s);
    r.insert(u"data_out_indexes"_s, indexText(toggleFields));
    return r;
}

QVariantMap trapsButton(const QList<int> &toggleFields, const QString &colour)
{
    // The colour goes straight into the file names: "red" gives "button-traps-off-red.png" at the
    // start. It therefore takes no leading dash, unlike the suffix from colourSuffix.
    QVariantMap r = switchable(u"TRAPS_BUTTON"_s, u"button-traps-off-"_s + colour + u".png"_s, false,
                               u"button-traps-on-"_s + colour + u".png"_s, u"button-traps-off-"_s + colour + u".png"_s);
    r.insert(u"data_out_indexes"_s, indexText(toggleFields));
    return r;
}

QVariantMap damagedWire(const QList<int> &outputItems, int inputItem)
{
    // The wire starts off, showing its close image, and data_key names ELECTRIC_WIRE as the
    // mending item.
    return damaged(switchable(u"DAMAGED_WIRE"_s, u"action-use-object-9a.png"_s, false, u"action-use-object-9b.png"_s,
                              u"action-use-object-9a.png"_s),
                   outputItems, inputItem, u"ELECTRIC_WIRE"_s);
}

QVariantMap torch()
{
    return withEmptyItem(switchable(u"TORCH"_s, u"image-6a.png"_s, false, u"image-6b.png"_s, u"image-6a.png"_s));
}

QVariantMap fuseWire()
{
    return withEmptyItem(switchable(u"FUSE_WIRE"_s, u"action-use-object-16b.png"_s, false,
                                    u"action-use-object-16c.png"_s, u"action-use-object-16b.png"_s));
}

QVariantMap fuse(const QList<int> &toggleFields)
{
    // Here the image shown while the toggle is off is the open one, the reverse of the torch and
    // the wires.
    QVariantMap r = withEmptyItem(switchable(u"FUSE"_s, u"action-use-object-15a-left.png"_s, false,
                                             u"action-use-object-15a-left.png"_s, u"action-use-object-15b-left.png"_s));
    r.insert(u"data_out_indexes"_s, indexText(toggleFields));
    r.insert(u"data_key"_s, u"MATCHSTICK"_s);
    return r;
}

QVariantMap damagedFuse(const QList<int> &outputItems, int inputItem)
{
    // The starting image is a third picture, neither the open nor the close one, so the damaged
    // look can't be rebuilt from the toggle state alone.
    return damaged(switchable(u"DAMAGED_FUSE_WIRE"_s, u"action-use-object-16.png"_s, false, u"fuse-wire-on.png"_s,
                              u"fuse-wire-off.png"_s),
                   outputItems, inputItem, u"FUSE_WIRE"_s);
}

} // namespace plunio::Companions
