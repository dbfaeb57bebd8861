#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickImageProvider>

class QQmlEngine;
class QJSEngine;

namespace plunio {

// Pictures drawn in one colour (icons that change colour on hover, marks): each pixel keeps its
// alpha and its colour moves towards the given colour by that colour's alpha. Made on the
// processor once per picture, colour and size (the picture cache keeps them), so every
// renderer draws them, the software one too, which runs no shader programs.
// "image://tinted/<#aarrggbb>/<the picture's URL, percent-encoded>"; only the game's own
// resources (qrc:) are read.
class TintedPictures : public QQuickImageProvider
{
public:
    static constexpr const char *name = "tinted";

    TintedPictures();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Registers the provider with an engine under `name`, once.
    static void addTo(QQmlEngine &engine);
    // The URL of `picture` drawn in `color`; empty for an empty picture.
    static QUrl url(const QUrl &picture, const QColor &color);
    // `picture` drawn in `color`, as premultiplied ARGB.
    static QImage tinted(const QImage &picture, const QColor &color);
};

// QML's way to the tinted pictures: `TintedPicture.url(picture, color)`. Creating it registers
// the provider with its engine, so any engine that shows a tinted picture can serve it.
class TintedPictureQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TintedPicture)
    QML_SINGLETON
public:
    static TintedPictureQml *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QUrl url(const QUrl &picture, const QColor &color) const { return TintedPictures::url(picture, color); }
};

} // namespace plunio
