#pragma once

#include "tutorial/tutorialstep.h"

#include <QtCore/QList>
#include <QtCore/QVariantList>

#include <optional>

namespace plunio {

// A tutorial script: the levels that have a tutorial (0-based positions in the level list) and,
// at the same position, each level's list of steps.
struct TutorialScript {
    QList<int> levels;
    QList<QList<TutorialStep>> lists;

    // Reads the two parallel lists; returns nothing and sets *error when they break the script's
    // rules: lists of another length than the levels, a level given twice, a list that does not
    // end with exactly one end step, a tip with an unknown placement, or an action without its
    // target.
    static std::optional<TutorialScript> fromLists(const QVariantList &levels, const QVariantList &lists,
                                                   QString *error = nullptr);
    // Reads a script file: a JSON object with the two lists under "tutorialLevelIndex" and
    // "tooltipData"; nothing, with *error set, when it is no such object or breaks the rules.
    static std::optional<TutorialScript> fromJson(const QByteArray &json, QString *error = nullptr);

    // Position of the level's list, or -1.
    int listOf(int level) const { return int(levels.indexOf(level)); }
};

} // namespace plunio
