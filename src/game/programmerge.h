#pragma once

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

// Merges program documents (JSON texts) into one: the blocks, event loops and parallel loops
// of each further document follow the first's, their ids shifted past the first's highest.
// No text gives an empty record, one text its own document. A text that is not a program
// document, or ids that are not whole numbers from 0 or would pass the largest id once
// shifted, give an empty record and set *error (when given) to why.
QVariantMap mergePrograms(const QStringList &texts, QString *error = nullptr);

} // namespace plunio
