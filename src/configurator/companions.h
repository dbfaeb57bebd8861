#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

// The records of the fields that come with a configured element (a teleport's exit and switch,
// a lamp's wires and switch, ...), as palette-style records whose `image` is the picture; the
// apply functions convert them (the picture becomes the foreground) before merging them in.
// `colour` is a colour suffix ("-red", "-blue" or ""); with one the pictures come from
// "multimode/" with the suffix before ".png".
namespace Companions {

// "-red" when red is ticked, else "-blue" when blue is, else "".
QString colourSuffix(bool red, bool blue);
// A list of field indices as the JSON text the level format keeps in data_out_indexes.
QString indexText(const QList<int> &indices);

QVariantMap teleportEnd(bool toggleState, const QString &colour);
QVariantMap teleportButton(bool toggleState, int outIndex, const QString &colour);
QVariantMap doorSwitchButton(bool toggleState, int outIndex, const QString &colour);
QVariantMap bulb();
QVariantMap wireToggle();
QVariantMap lightsButton(const QList<int> &toggleFields);
QVariantMap trapsButton(const QList<int> &toggleFields, const QString &colour);
QVariantMap damagedWire(const QList<int> &outputItems, int inputItem);
QVariantMap torch();
QVariantMap fuseWire();
QVariantMap fuse(const QList<int> &toggleFields);
QVariantMap damagedFuse(const QList<int> &outputItems, int inputItem);

} // namespace Companions

} // namespace plunio
