#pragma once

#include <QtCore/QMutex>
#include <QtGui/QImage>
#include <QtQuick/QQuickImageProvider>

class QImageReader;
class QQmlEngine;

namespace plunio {

// Large pictures that stay on the screen, such as the screens' background, kept only as a
// texture: the decoded picture is dropped once it has been uploaded, so a full-window picture
// costs its texture and not a second copy in memory. "image://texture/<path>" names the
// resource :/plunioapp/<path>; every Image of the same picture shares one texture.
class TexturePictures : public QQuickImageProvider
{
public:
    static constexpr const char *name = "texture";

    TexturePictures();
    QQuickTextureFactory *requestTexture(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Registers the provider with an engine under `name`, once.
    static void addTo(QQmlEngine &engine);
    // The resource path that an id names, or empty for an id outside the pictures.
    static QString resourcePath(const QString &id);
};

// One decoded picture until its texture is made; decoded again should the texture be needed
// once more (a new window or a lost scene graph). Its image() is the decoded picture until then,
// and none after.
class UploadOncePicture : public QQuickTextureFactory
{
public:
    UploadOncePicture(QString path, QSize requestedSize, QImage image);

    QSGTexture *createTexture(QQuickWindow *window) const override;
    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override;
    QImage image() const override;

    // The picture at `path`, scaled to fit `requestedSize` when that is given; without an
    // alpha channel when none of its pixels is transparent.
    static QImage read(const QString &path, QSize requestedSize);

private:
    const QString m_path;
    const QSize m_requestedSize;
    const QSize m_size;
    mutable QMutex m_mutex;
    mutable QImage m_image;
};

// Makes `reader` read its file by the format its name gives (".png", ".svg") and no other: left
// to guess, Qt loads every image-format plugin it finds (TIFF, WebP, MNG, ...) to ask each
// whether it reads the file, before it reads a PNG itself.
void readByNameOnly(QImageReader &reader);

} // namespace plunio
