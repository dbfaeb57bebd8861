/*
 * Each setter stores its value through assignField and emits the one shared changed signal only
 * when that call returns true.
 */
#include "editor/playerstrip.h"

#include "editor/assignfield.h"

namespace plunio {

void PlayerStrip::setHero(const QString &hero)
{
    if (assignField(m_hero, hero))
        emit changed();
}

void PlayerStrip::setCodeSended(bool sent)
{
    if (assignField(m_codeSended, sent))
        emit changed();
}

void PlayerStrip::setServerClickPlayButton(bool on)
{
    if (assignField(m_showBlocks, on))
        emit changed();
}

} // namespace plunio
