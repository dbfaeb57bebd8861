#include "texturepictures.h"

#include "uikit/picturepixels.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>

using namespace Qt::StringLiterals;

namespace plunio {

TexturePictures::TexturePictures()
    : QQuickImageProvider(QQuickImageProvider::Texture)
{
}

void TexturePictures::addTo(QQmlEngine &engine)
{
    const QString id = QString::fromLatin1(name);
    if (!engine.imageProvider(id))
        engine.addImageProvider(id, new TexturePictures);
}

QString TexturePictures::resourcePath(const QString &id)
{
    // Only pictures among the game's resources; no way out of them.
    if (id.isEmpty() || id.startsWith(u'/') || id.contains(u"..") || id.contains(u'\\'))
        return {};
    return u":/plunioapp/"_s + id;
}

QQuickTextureFactory *TexturePictures::requestTexture(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString path = resourcePath(id);
    if (path.isEmpty())
        return nullptr;
    QImage image = UploadOncePicture::read(path, requestedSize);
    if (image.isNull())
        return nullptr;
    if (size)
        *size = image.size();
    return new UploadOncePicture(path, requestedSize, std::move(image));
}

UploadOncePicture::UploadOncePicture(QString path, QSize requestedSize, QImage image)
    : m_path(std::move(path))
    , m_requestedSize(requestedSize)
    , m_size(image.size())
    , m_image(std::move(image))
{
}

void readByNameOnly(QImageReader &reader)
{
    const QString suffix = QFileInfo(reader.fileName()).suffix().toLower();
    if (suffix.isEmpty())
        return;
    reader.setFormat(suffix.toLatin1());
    reader.setAutoDetectImageFormat(false);
}

QImage UploadOncePicture::read(const QString &path, QSize requestedSize)
{
    QImageReader reader(path);
    readByNameOnly(reader);
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        // Fitted into the size asked for, never made larger than it is.
        const QSize full = reader.size();
        if (full.isValid() && (full.width() > requestedSize.width() || full.height() > requestedSize.height()))
            reader.setScaledSize(full.scaled(requestedSize, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning("Picture %s could not be read: %s", qPrintable(path), qPrintable(reader.errorString()));
        return image;
    }
    // A picture that covers all it stands on (the screens' background, stored with an alpha
    // channel it does not use) is made opaque: its texture is then drawn without blending, and
    // the renderer skips what lies under it, a large saving on a full window drawn in software.
    if (image.hasAlphaChannel() && !hasTransparentPixel(image))
        image.convertTo(QImage::Format_RGB32);
    return image;
}


QSGTexture *UploadOncePicture::createTexture(QQuickWindow *window) const
{
    QImage image;
    {
        QMutexLocker lock(&m_mutex);
        image = std::exchange(m_image, QImage());
    }
    if (image.isNull())
        image = read(m_path, m_requestedSize);
    if (image.isNull())
        return nullptr;
    // The texture holds the only copy once it has been uploaded.
    return window->createTextureFromImage(image);
}

int UploadOncePicture::textureByteCount() const
{
    return m_size.width() * m_size.height() * 4;
}

QImage UploadOncePicture::image() const
{
    // Every Image that shows a picture already on the screen asks for it (for its colour space)
    // and is then handed the texture already made: decoding the picture again for that would
    // cost a full-window picture's time and memory at each new screen. Once uploaded, the
    // texture holds the only copy, and like Qt's own factories this one has no picture to give.
    QMutexLocker lock(&m_mutex);
    return m_image;
}

} // namespace plunio
