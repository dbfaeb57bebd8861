#pragma once

#include <QtCore/QString>

namespace plunio {

// Registers a font file with the font system. The style table names its fonts through it, so
// the core needs no GUI library; the game gives an implementation on QFontDatabase.
class FontLoader
{
public:
    virtual ~FontLoader() = default;
    // Loads the file at path (a resource path such as ":/fonts/Sarabun/Sarabun-Regular.ttf");
    // returns the family name to draw it with, or an empty string when the file did not load.
    virtual QString loadFont(const QString &path) = 0;
};

} // namespace plunio
