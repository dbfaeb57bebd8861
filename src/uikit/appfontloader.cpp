#include "uikit/appfontloader.h"

#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>

namespace plunio {

QString AppFontLoader::loadFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QString best;
    for (const QString &family : families) {
        if (family.size() > best.size())
            best = family;
    }
    return best;
}

} // namespace plunio
