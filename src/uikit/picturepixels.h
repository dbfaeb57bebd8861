#pragma once

#include <QtGui/QImage>

namespace plunio {

// True when any pixel of `image` is not fully opaque. Shared by the game's picture provider,
// which drops the alpha channel of an opaque picture, and by the build's picture renderer,
// which stores only opaque pictures as JPEG.
inline bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

} // namespace plunio
