/*
 * Reads a whole file in one blocking call; the local QFile closes it on return.
 */
#include "shell/filereader.h"

#include <QtCore/QFile>

namespace plunio {

FileReader::FileReader(QObject *parent)
    : QObject(parent)
{
}

QByteArray FileReader::read(const QString &fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace plunio
