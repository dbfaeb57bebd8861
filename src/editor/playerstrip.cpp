#include "editor/playerstrip.h"

namespace plunio {

namespace {

template<typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void PlayerStrip::setHero(const QString &hero)
{
    if (assign(m_hero, hero))
        emit changed();
}

void PlayerStrip::setCodeSended(bool sent)
{
    if (assign(m_codeSended, sent))
        emit changed();
}

void PlayerStrip::setServerClickPlayButton(bool on)
{
    if (assign(m_showBlocks, on))
        emit changed();
}

} // namespace plunio
