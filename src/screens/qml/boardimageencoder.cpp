/*
 * Encodes an image held in a variant as PNG in memory; a value without an image or a failed save
 * gives empty bytes.
 */
#include "boardimageencoder.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace plunio {

QByteArray BoardImageEncoder::png(const QVariant &image) const
{
    const QImage picture = image.value<QImage>();
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace plunio
