#include "uikit/appfontloader.h"

#include <QtCore/QResource>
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
    // A font compiled in uncompressed is handed over where it lies, in the library's read-only
    // data, instead of as a copy on the heap that the font database would keep for good.
    const QResource resource(path);
    const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
            ? QFontDatabase::addApplicationFontFromData(
                  QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()))
            : QFontDatabase::addApplicationFont(path);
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
