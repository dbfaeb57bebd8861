#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// Returns a file's bytes to scripts. fileName is a path for the file layer: a local path or a
// resource path (":/..."); URLs are not accepted, the caller strips a leading "file:".
class FileReader : public QObject
{
    Q_OBJECT
public:
    explicit FileReader(QObject *parent = nullptr);

    // All bytes of the file, or an empty array when it cannot be opened (nothing is logged).
    Q_INVOKABLE QByteArray read(const QString &fileName) const;
};

} // namespace plunio
