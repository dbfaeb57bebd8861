/*
 * Plays the game's effects through one output each, all created in the constructor from a table of
 * file, volume and mute rule. Effect requests go through restart(), while the jingle is started
 * and stopped on its own. A change of either mute flag runs applyMute() over the outputs before it
 * is signalled. Table and outputs share the Effect value as index, so a new effect needs its row
 * at the same position.
 */
#include "shell/sound/gameaudioplayer.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
struct EffectInfo {
    const char16_t *file;   // file name under media/sounds/
    double volume;
    bool followsPlayerMute; // false only for the jingle
};

// In the order of GameAudioPlayer::Effect.
const EffectInfo kEffects[GameAudioPlayer::EffectCount] = {
    {u"Game_Win_Horns.wav", 0.4, true},
    {u"button-click.wav", 1.0, true},
    {u"Walk_Log_Foot_1.wav", 0.4, true},
    {u"Walk_Log_Foot_2.wav", 0.4, true},
    {u"Walk_Log_Foot_3.wav", 0.4, true},
    {u"Game_Thief_Item_4.wav", 1.0, true},
    {u"Negative_Live_Lost.wav", 1.0, true},
    {u"Holotube_Touch_1.wav", 1.0, true},
    {u"Arrow_Impact_8_Chainmail.wav", 1.0, true},
    {u"Negative_Industrial_Game_Liquid_Hit.wav", 1.0, true},
    {u"Game_Wrong_Action.wav", 0.6, true},
    {u"Hammer_On_Wood_2_Single.wav", 1.0, true},
    {u"Hammer_On_Metal_-_Blacksmith_3.wav", 1.0, true},
    {u"Hybrid_Unlock.wav", 1.0, true},
    {u"Chill_Victory.wav", 0.5, false},
};
} // namespace

// The effect indexes the table unchecked, so it must be below EffectCount. ButtonClick gives
// qrc:/plunioapp/media/sounds/button-click.wav.
QUrl GameAudioPlayer::effectSource(Effect effect)
{
    return QUrl(u"qrc:/plunioapp/media/sounds/"_s + QString::fromUtf16(kEffects[effect].file));
}

GameAudioPlayer::GameAudioPlayer(SoundOutputFactory &factory, QObject *parent)
    : QObject(parent)
{
    // A slot may hold null if the factory returns it; later uses check for that, and the effect
    // stays silent.
    for (int i = 0; i < EffectCount; ++i)
        m_outputs[i] = factory.create(effectSource(Effect(i)), kEffects[i].volume);
    applyMute();
}

GameAudioPlayer::~GameAudioPlayer() = default;

void GameAudioPlayer::setGlobalMuted(bool muted)
{
    if (m_globalMuted == muted)
        return;
    m_globalMuted = muted;
    applyMute();
    emit globalMutedChanged();
}

void GameAudioPlayer::setRootMuted(bool muted)
{
    if (m_rootMuted == muted)
        return;
    m_rootMuted = muted;
    applyMute();
    emit rootMutedChanged();
}

void GameAudioPlayer::moveSoundPlay(const QVariant &robot)
{
    // A call without an argument brings an invalid QVariant and ends here, as a number does.
    if (robot.typeId() != QMetaType::QString)
        return;
    const QString id = robot.toString();
    if (id == u"main"_s)
        restart(MoveMain);
    else if (id == u"b1"_s)
        restart(MoveB1);
    else if (id == u"b2"_s)
        restart(MoveB2);
}

void GameAudioPlayer::metaSoundPlay()
{
    if (m_outputs[MetaJingle])
        m_outputs[MetaJingle]->play();
}

void GameAudioPlayer::stopMetaSound()
{
    if (m_outputs[MetaJingle])
        m_outputs[MetaJingle]->stop();
}

void GameAudioPlayer::restart(Effect effect)
{
    SoundOutput *output = m_outputs[effect].get();
    if (!output)
        return;
    // play() alone would let a sounding output run on, so it is stopped first to begin again.
    output->stop();
    output->play();
}

void GameAudioPlayer::applyMute()
{
    for (int i = 0; i < EffectCount; ++i) {
        // With only globalMuted set, the jingle gets false || (true && false), which is false, and
        // stays audible.
        if (m_outputs[i])
            m_outputs[i]->setMuted(m_rootMuted || (m_globalMuted && kEffects[i].followsPlayerMute));
    }
}

} // namespace plunio
