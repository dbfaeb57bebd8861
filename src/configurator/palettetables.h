#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

// The level editor's three palettes as flat entry records. Every entry of one palette carries
// every key of that palette: a key an entry does not declare holds 0 (numbers), "" (texts) or
// false (flags), so a placement always writes the whole set.
namespace PaletteTables {

// The palette names the editor's drag items and clicks carry.
inline const QString Fields = QStringLiteral("FIELDS");
inline const QString Modificators = QStringLiteral("MODIFICATORS");
inline const QString Items = QStringLiteral("ITEMS");

// The key set of each palette, in the order the tables declare them.
QStringList fieldKeys();
QStringList modificatorKeys();
QStringList itemKeys();

QList<QVariantMap> fields();
QList<QVariantMap> modificators();
QList<QVariantMap> items();

// The filled-in entry: `declared` with every other key of `keys` at its neutral value.
QVariantMap normalised(const QVariantMap &declared, const QStringList &keys);

} // namespace PaletteTables

} // namespace plunio
