#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

// Merges program documents into one: the blocks, event loops and parallel loops of each further
// document follow the first's, their ids shifted past the highest of those before it. No
// document gives an empty one, one document itself. A document without its lists, or ids that
// are not whole numbers from 0 or would pass the largest id once shifted, give an empty
// document and set *error (when given) to why.
QJsonObject mergeProgramDocuments(const QList<QJsonObject> &documents, QString *error = nullptr);

// The same over JSON texts, as a record; a text that is not a program document gives an empty
// record and the reason.
QVariantMap mergePrograms(const QStringList &texts, QString *error = nullptr);

} // namespace plunio
