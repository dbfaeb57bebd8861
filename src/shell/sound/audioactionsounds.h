/*
 * Adapts the heroes' action-sound interface to the game's sound player. The overrides pass their
 * calls straight on, so the choice of effect, restarting and muting all stay in the player.
 */
#pragma once

#include "characters/actionsounds.h"
#include "shell/sound/gameaudioplayer.h"

namespace plunio {

// The heroes' action sounds, played by the game's sound player.
class AudioActionSounds : public ActionSounds
{
public:
    explicit AudioActionSounds(GameAudioPlayer &player) : m_player(player) {}

    void collectSoundPlay() override { m_player.collectSoundPlay(); }
    void trapSoundPlay() override { m_player.trapSoundPlay(); }
    void trapLaserSoundPlay() override { m_player.trapLaserSoundPlay(); }
    void bombSoundPlay() override { m_player.bombSoundPlay(); }
    void teleportSoundPlay() override { m_player.teleportSoundPlay(); }
    void destroyRockSoundPlay() override { m_player.destroyRockSoundPlay(); }
    void buildBridgeSoundPlay() override { m_player.buildBridgeSoundPlay(); }
    // The QString becomes a QVariant holding a string, the one type the player's method accepts.
    void moveSoundPlay(const QString &hero) override { m_player.moveSoundPlay(hero); }

private:
    // Not owned: the player must outlive this object.
    GameAudioPlayer &m_player;
};

} // namespace plunio
