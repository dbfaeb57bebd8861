#pragma once

#include "shell/sound/soundoutput.h"
#include "uikit/soundplayer.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>

#include <array>
#include <memory>

namespace plunio {

// The game's sound effects. Each effect has its own output, so different effects sound at the
// same time while one effect never overlaps itself: every effect request stops its output and
// starts it again from the beginning. The finish jingle is the exception: it is only started,
// so a request while it plays lets it run on, and stopMetaSound() ends it.
// Two mute flags: globalMuted (the player's, set by the tutorial around its scripted steps)
// silences the fourteen effects but not the jingle; rootMuted (the root window's flag)
// silences everything. A muted effect is still started, so unmuting mid-play is heard.
class GameAudioPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
    // The player's mute flag: silences the fourteen effects, not the jingle. Start false.
    Q_PROPERTY(bool globalMuted READ globalMuted WRITE setGlobalMuted NOTIFY globalMutedChanged)
    // The root window's mute flag, mirrored here: silences all fifteen outputs. Start false.
    Q_PROPERTY(bool rootMuted READ rootMuted WRITE setRootMuted NOTIFY rootMutedChanged)
    // Kept for callers that read it; always 1.
    Q_PROPERTY(int metaSoundNumber READ metaSoundNumber CONSTANT)

public:
    enum Effect {
        Win,
        ButtonClick,
        MoveMain,
        MoveB1,
        MoveB2,
        Collect,
        Trap,
        Bomb,
        LaserTrap,
        Water,
        WrongCode,
        BuildBridge,
        DestroyRock,
        Teleport,
        MetaJingle,
        EffectCount
    };
    Q_ENUM(Effect)

    // qrc:/plunioapp/media/sounds/<file> of an effect.
    static QUrl effectSource(Effect effect);

    // Creates every output at once, with its source and volume set; factory is used only
    // here and need not outlive the player.
    explicit GameAudioPlayer(SoundOutputFactory &factory, QObject *parent = nullptr);
    ~GameAudioPlayer() override;

    bool globalMuted() const { return m_globalMuted; }
    void setGlobalMuted(bool muted);
    bool rootMuted() const { return m_rootMuted; }
    void setRootMuted(bool muted);
    static constexpr int metaSoundNumber() { return 1; }

    Q_INVOKABLE void btnClickSoundPlay() { restart(ButtonClick); }
    // robot "main", "b1" or "b2": that hero's footstep; anything else plays nothing.
    Q_INVOKABLE void moveSoundPlay(const QVariant &robot = QVariant());
    Q_INVOKABLE void collectSoundPlay() { restart(Collect); }
    Q_INVOKABLE void trapSoundPlay() { restart(Trap); }
    Q_INVOKABLE void bombSoundPlay() { restart(Bomb); }
    Q_INVOKABLE void trapLaserSoundPlay() { restart(LaserTrap); }
    Q_INVOKABLE void teleportSoundPlay() { restart(Teleport); }
    Q_INVOKABLE void destroyRockSoundPlay() { restart(DestroyRock); }
    Q_INVOKABLE void buildBridgeSoundPlay() { restart(BuildBridge); }
    Q_INVOKABLE void waterSoundPlay() { restart(Water); }
    Q_INVOKABLE void wrongCodeSoundPlay() override { restart(WrongCode); }
    Q_INVOKABLE void winSoundPlay() override { restart(Win); }
    // Starts the jingle without stopping it first.
    Q_INVOKABLE void metaSoundPlay();
    Q_INVOKABLE void stopMetaSound();

signals:
    void globalMutedChanged();
    void rootMutedChanged();

private:
    void restart(Effect effect);
    void applyMute();

    std::array<std::unique_ptr<SoundOutput>, EffectCount> m_outputs;
    bool m_globalMuted = false;
    bool m_rootMuted = false;
};

} // namespace plunio
