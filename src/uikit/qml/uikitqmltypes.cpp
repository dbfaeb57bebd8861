#include "uikitqmltypes.h"

#include "uikit/appfontloader.h"

namespace plunio {

namespace {
AppFontLoader &appFonts()
{
    static AppFontLoader loader;
    return loader;
}
} // namespace

StyleQml::StyleQml(QObject *parent)
    : Style(nullptr, &appFonts(), parent)
{
}

} // namespace plunio
