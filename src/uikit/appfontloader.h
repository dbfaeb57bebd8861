#pragma once

#include "uikit/fontloader.h"

namespace plunio {

// Loads font files into the application's font database (QFontDatabase).
class AppFontLoader : public FontLoader
{
public:
    // The family that Qt matches this file by: of the names the file declares, the one that
    // names its style too ("Sarabun Medium" rather than "Sarabun"), so that each of the
    // style's families draws its own cut.
    QString loadFont(const QString &path) override;
};

} // namespace plunio
