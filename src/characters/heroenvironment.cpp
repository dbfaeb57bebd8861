/*
 * Keeps the settings and event hooks that hero code reads while a level runs. Each property setter
 * stores a new value and emits its change signal, while the end condition is stored as given and
 * gets its implied flags only when read through endCondition(). Collision and message events go
 * straight to the hooks set from outside.
 */
#include "characters/heroenvironment.h"

#include "engine/heros.h"

using namespace Qt::StringLiterals;

namespace plunio {

EndCondition EndCondition::normalized() const
{
    EndCondition c = *this;
    if (state == u"any"_s) {
        c.hero1 = false;
        c.hero2 = false;
    } else if (state == u"all"_s || state == u"all-same-time"_s) {
        c.hero1 = true;
        c.hero2 = true;
    }
    return c;
}

QStringList EndCondition::finishers() const
{
    // Any other state, even an unknown one, yields both heroes. With "specific" and both flags off
    // the list is empty.
    if (state != u"specific"_s)
        return {Heros::PLUNIO, Heros::VOVODIVU};
    QStringList heroes;
    if (hero1)
        heroes << Heros::PLUNIO;
    if (hero2)
        heroes << Heros::VOVODIVU;
    return heroes;
}

HeroEnvironment::HeroEnvironment(QObject *parent) : QObject(parent) {}

void HeroEnvironment::setRobotSpeed(int ms)
{
    if (ms == m_robotSpeed)
        return;
    m_robotSpeed = ms;
    emit robotSpeedChanged();
}

void HeroEnvironment::setAnimationFieldDuration(int ms)
{
    if (ms == m_animationFieldDuration)
        return;
    m_animationFieldDuration = ms;
    emit animationFieldDurationChanged();
}

void HeroEnvironment::setModeNumber(int mode)
{
    if (mode == m_modeNumber)
        return;
    m_modeNumber = mode;
    emit modeNumberChanged();
}

void HeroEnvironment::setCoop(bool on)
{
    if (on == m_coop)
        return;
    m_coop = on;
    emit coopChanged();
}

void HeroEnvironment::setGhostMode(bool on)
{
    if (on == m_ghostMode)
        return;
    m_ghostMode = on;
    emit ghostModeChanged();
}

void HeroEnvironment::setIsServer(bool on)
{
    if (on == m_isServer)
        return;
    m_isServer = on;
    emit isServerChanged();
}

static bool onFlag(const QVariant &v)
{
    // Text needs its own test because QVariant's toBool() makes true of any string but an empty
    // one, "0" and "false", so "off" would count as on. A missing key arrives as an invalid
    // variant and gives false.
    if (v.typeId() == QMetaType::QString)
        return v.toString() == u"on"_s || v.toString() == u"true"_s;
    return v.toBool();
}

void HeroEnvironment::setEndConditionMap(const QVariantMap &condition)
{
    EndCondition c;
    c.state = condition.value(u"state"_s, u"specific"_s).toString();
    c.hero1 = onFlag(condition.value(u"hero1"_s));
    c.hero2 = onFlag(condition.value(u"hero2"_s));
    m_endCondition = c;
}

void HeroEnvironment::sendCollisionMessage(const QString &hero, const QVariantMap &field)
{
    // Without a hook the event is dropped.
    if (m_collisionHook)
        m_collisionHook(hero, field);
}

void HeroEnvironment::sendMessageEvent(const QString &type, const QString &note)
{
    if (m_messageHook)
        m_messageHook(type, note);
}

} // namespace plunio
