#pragma once

#include "board/textlookup.h"
#include "shell/translations.h"

namespace plunio {

// The texts the board's models, the editor and the screens read, through the root's loaded
// translation table (whichever language is loaded at the time of the lookup).
class TranslationLookup : public TextLookup
{
public:
    explicit TranslationLookup(const Translations &translations) : m_translations(translations) {}

    QVariant lookup(const QString &dottedKey) const override
    {
        return walkDottedKey(m_translations.table().toMap(), dottedKey);
    }

private:
    const Translations &m_translations;
};

} // namespace plunio
