#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

// Reads a JSON file named by a resource path (":/..."), a "qrc:" or "file:" URL or a local path.
// Returns the parsed value, or the empty string when the file is missing, empty or malformed
// (a malformed file is reported on the console).
QVariant readJsonFile(const QString &filePath);

// The file-layer path of a resource or local URL: "qrc:/a" gives ":/a", "file:///a" gives "/a",
// anything else is returned unchanged.
QString fileLayerPath(const QString &filePath);

} // namespace plunio
