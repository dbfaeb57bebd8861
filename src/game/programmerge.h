#pragma once

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

// Merges program documents (JSON texts) into one: the blocks, event loops and parallel loops
// of each further document follow the first's, their ids shifted past the first's highest.
// No text gives an empty record, one text its own document.
QVariantMap mergePrograms(const QStringList &texts);

} // namespace plunio
