/*
 * Filters a stored list down to distinct, valid level positions in one pass, with a flag per level
 * to spot repeats: for levelCount 3, the list 2, 0, 2, 5 gives 2, 0 and clean false.
 */
#include "game/finishedlevels.h"

#include "engine/jsrules.h"

#include <cmath>
#include <vector>

namespace plunio {

namespace {

// A level position from a stored value: numbers only (texts and flags are no positions).
int positionOf(const QVariant &entry, int levelCount)
{
    if (JsRules::typeOf(entry) != JsRules::Type::Number)
        return -1;
    const double number = entry.toDouble();
    // The range test is negated so that NaN, which fails every comparison, is rejected too.
    if (!(number >= 0 && number < levelCount) || std::floor(number) != number)
        return -1;
    return int(number);
}

} // namespace

QVariantList finishedLevelsOf(const QVariant &stored, int levelCount, bool *clean)
{
    QVariantList levels;
    bool everyEntryKept = stored.typeId() == QMetaType::QVariantList;
    // A negative levelCount would turn into a huge vector size without the max.
    std::vector<bool> seen(std::max(levelCount, 0), false);
    const QVariantList entries = stored.toList();
    for (const QVariant &entry : entries) {
        const int level = positionOf(entry, levelCount);
        if (level < 0 || seen[level]) {
            everyEntryKept = false;
            continue;
        }
        seen[level] = true;
        levels.append(level);
    }
    if (clean)
        *clean = everyEntryKept;
    return levels;
}

} // namespace plunio
