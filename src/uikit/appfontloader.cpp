#include "uikit/appfontloader.h"

#include <QtCore/QStringList>
#include <QtGui/QGuiApplication>
#include <QtGui/QFontDatabase>

namespace plunio {

QString AppFontLoader::loadFont(const QString &path)
{
    // The font database needs a GUI application; without one (a core-only tool or test) the
    // style keeps its family names and nothing is registered.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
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
