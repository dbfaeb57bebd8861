/*
 * Pictures are recoloured on request, with the colour and the source both carried in the image
 * URL. url() packs them into an id, requestImage() unpacks and checks that id, reads the picture
 * at the requested size and passes it to tinted(). The provider must be registered with an engine
 * through addTo() before such URLs resolve there.
 */
#include "tintedpictures.h"

#include "texturepictures.h"

#include <QtGui/QImageReader>
#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

namespace plunio {

TintedPictures::TintedPictures()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

void TintedPictures::addTo(QQmlEngine &engine)
{
    const QString id = QString::fromLatin1(name);
    if (!engine.imageProvider(id))
        engine.addImageProvider(id, new TintedPictures);
}

QUrl TintedPictures::url(const QUrl &picture, const QColor &color)
{
    if (picture.isEmpty())
        return {};
    // Encoding keeps any '?' or '#' of the picture's URL from being taken as part of the outer
    // one.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(picture.toString()));
    // Opaque red becomes "ffff0000": the leading '#' is dropped because it would start a fragment,
    // and requestImage() puts it back.
    return QUrl(u"image://"_s + QString::fromLatin1(name) + u'/' + color.name(QColor::HexArgb).mid(1) + u'/' + encoded);
}

QImage TintedPictures::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(u'/');
    const QColor color(u'#' + id.left(slash));
    const QUrl picture(QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1()));
    // Without a slash, left(-1) and mid(0) both give the whole id, so this test can follow the
    // parsing.
    if (slash < 0 || !color.isValid() || picture.scheme() != u"qrc" || picture.path().contains(u"..")) {
        qWarning("Tinted picture %s: not a colour and a picture of the game", qPrintable(id));
        return {};
    }
    QImageReader reader(u':' + picture.path());
    readByNameOnly(reader);
    // With both sides given the picture is stretched to exactly that size; its proportions are not
    // kept.
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        reader.setScaledSize(requestedSize);
    } else if (requestedSize.width() > 0 || requestedSize.height() > 0) {
        // One side given: the other follows the picture's proportions.
        const QSize full = reader.size();
        // A 200x100 picture asked for at width 50 gets height 100 * 50 / 200 = 25. If the reader
        // can't tell the size beforehand, the picture is read unscaled.
        if (full.isValid())
            reader.setScaledSize(requestedSize.width() > 0
                                     ? QSize(requestedSize.width(), full.height() * requestedSize.width() / full.width())
                                     : QSize(full.width() * requestedSize.height() / full.height(), requestedSize.height()));
    }
    const QImage read = reader.read();
    if (read.isNull()) {
        qWarning("Tinted picture %s could not be read: %s", qPrintable(picture.toString()), qPrintable(reader.errorString()));
        return {};
    }
    QImage result = tinted(read, color);
    if (size)
        *size = result.size();
    return result;
}

QImage TintedPictures::tinted(const QImage &picture, const QColor &color)
{
    QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The colour's alpha is the strength of the tint: 0 keeps the picture's colours, 255 replaces
    // them. The picture's own transparency stays as it was.
    const int mix = color.alpha();
    const int r = color.red(), g = color.green(), b = color.blue();
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int a = qAlpha(line[x]);
            // A fully transparent pixel has no colour to recover, and the division by a below
            // would fail.
            if (a == 0)
                continue;
            // The pixel's own colour (un-premultiplied), moved towards the colour by its alpha,
            // then premultiplied again by the pixel's alpha.
            auto channel = [&](int premultiplied, int towards) {
                const int plain = qMin(255, premultiplied * 255 / a);
                // Adding 127 rounds to nearest. For a = 128, a stored 64, a target of 255 and mix
                // 128: plain is 127, moved is 191 and the result 96, which never exceeds a.
                const int moved = (plain * (255 - mix) + towards * mix + 127) / 255;
                return (moved * a + 127) / 255;
            };
            line[x] = qRgba(channel(qRed(line[x]), r), channel(qGreen(line[x]), g), channel(qBlue(line[x]), b), a);
        }
    }
    return pixels;
}

TintedPictureQml *TintedPictureQml::create(QQmlEngine *engine, QJSEngine *)
{
    // Registering here lets URLs from url() load in this engine; repeated calls add nothing, as
    // addTo() checks first.
    if (engine)
        TintedPictures::addTo(*engine);
    return new TintedPictureQml;
}

} // namespace plunio
