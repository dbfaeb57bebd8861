#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class TextLookup;

// The gameplay top bar's centre title: "Level 3 Loops" (the level's place in the level list
// counted from 0, then its category). Under a hosting root that names its package type, the
// course of that type comes first ("Course II Level 3 Loops"); a type past the three courses
// leaves only the space that would follow the course's name. packageType is invalid when the
// root names none, as in this edition.
QString levelTitle(const TextLookup &texts, const QVariant &packageType, int levelIndex, const QString &categoryName);

} // namespace plunio
