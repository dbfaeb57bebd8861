/*
 * Turns a resource or file URL into a path that QFile can open, and parses a file's JSON into a
 * QVariant. readJsonFile() sends its argument through fileLayerPath() first, so URLs and plain
 * paths end in the same read.
 */
#include "shell/jsonfile.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtCore/QUrl>
#include <QtCore/QtDebug>

using namespace Qt::StringLiterals;

namespace plunio {

QString fileLayerPath(const QString &filePath)
{
    if (filePath.startsWith(u"qrc:"_s)) {
        const QString path = QUrl(filePath).path();
        // A bare "qrc:" has no path and gives an empty string instead of a lone colon.
        return path.isEmpty() ? QString() : u':' + path;
    }
    if (filePath.startsWith(u"file:"_s)) {
        const QUrl url(filePath);
        // "file::/x" is the listing's way of naming a resource path.
        if (url.path().startsWith(u':'))
            return url.path();
        return url.toLocalFile();
    }
    return filePath;
}

QVariant readJsonFile(const QString &filePath)
{
    if (filePath.isEmpty())
        return QString();
    QFile file(fileLayerPath(filePath));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = file.readAll();
    // Returning before the parser runs keeps an empty file from being logged as a syntax error.
    if (text.isEmpty())
        return QString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << filePath << u": JSON syntax error at offset"_s << error.offset << u':'
                             << error.errorString();
        return QString();
    }
    return doc.toVariant();
}

} // namespace plunio
