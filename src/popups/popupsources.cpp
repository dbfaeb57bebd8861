/*
 * Derives the free letters by walking the alphabet against one copy of the variable list, so no
 * sorting is needed.
 */
#include "popups/popupsources.h"

namespace plunio {

QStringList PopupSources::lettersToAdd() const
{
    const QStringList taken = variables();
    QStringList letters;
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        const QString letter(QChar{c});
        if (!taken.contains(letter))
            letters << letter;
    }
    return letters;
}

} // namespace plunio
