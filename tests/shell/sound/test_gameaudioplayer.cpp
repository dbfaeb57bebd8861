#include "shell/sound/gameaudioplayer.h"
#include "shell/sound/qtsoundoutput.h"

#include <QtCore/QMetaObject>
#include <QtMultimedia/QSoundEffect>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {
// Records every call made on the outputs, as "<file> <call>", in one shared log.
class RecordingFactory : public SoundOutputFactory
{
public:
    struct Output : SoundOutput {
        RecordingFactory *owner;
        QString file;
        bool muted = false;
        void play() override { owner->log << file + u" play"_s; }
        void stop() override { owner->log << file + u" stop"_s; }
        void setMuted(bool m) override { muted = m; }
    };
    QStringList log;
    QHash<QString, Output *> outputs;
    QHash<QString, double> volumes;
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override
    {
        auto out = std::make_unique<Output>();
        out->owner = this;
        out->file = source.fileName();
        outputs.insert(out->file, out.get());
        volumes.insert(out->file, volume);
        return out;
    }
};

// The real outputs, kept by file name so a test can look at the effects the player plays.
class KeepingFactory : public SoundOutputFactory
{
public:
    QtSoundOutputFactory real;
    QHash<QString, QtSoundOutput *> outputs;
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override
    {
        auto out = real.create(source, volume);
        outputs.insert(source.fileName(), static_cast<QtSoundOutput *>(out.get()));
        return out;
    }
    const QSoundEffect *effect(const QString &file) const
    {
        const QtSoundOutput *out = outputs.value(file);
        return out ? out->effect() : nullptr;
    }
};

// Calls one of the player's operations by name; moveSoundPlay gets the hero's id.
bool request(GameAudioPlayer &player, const QString &operation, const QString &hero = {})
{
    if (operation == u"moveSoundPlay"_s)
        return QMetaObject::invokeMethod(&player, "moveSoundPlay", Q_ARG(QVariant, QVariant(hero)));
    return QMetaObject::invokeMethod(&player, operation.toLatin1().constData());
}
} // namespace

class TestGameAudioPlayer : public QObject
{
    Q_OBJECT
private slots:
    void eachEffectRestartsItsOwnOutput_data();
    void eachEffectRestartsItsOwnOutput();
    void footstepOfEachHero_data();
    void footstepOfEachHero();
    void differentEffectsOverlap();
    void jingleRunsOnUntilStopped();
    void outputsAndVolumes();
    void muteFlags_data();
    void muteFlags();
    void muteChangesDuringPlayback();
    void realEffectOfEachOperation_data();
    void realEffectOfEachOperation();
    void realEffectRestartsAndJingleRunsOn();
    void realEffectsFollowTheMuteFlags();
};

void TestGameAudioPlayer::eachEffectRestartsItsOwnOutput_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    QTest::newRow("button click") << u"btnClickSoundPlay"_s << u"button-click.wav"_s;
    QTest::newRow("collect an item") << u"collectSoundPlay"_s << u"Game_Thief_Item_4.wav"_s;
    QTest::newRow("caught in a trap") << u"trapSoundPlay"_s << u"Negative_Live_Lost.wav"_s;
    QTest::newRow("bomb") << u"bombSoundPlay"_s << u"Holotube_Touch_1.wav"_s;
    QTest::newRow("laser trap") << u"trapLaserSoundPlay"_s << u"Arrow_Impact_8_Chainmail.wav"_s;
    QTest::newRow("teleport") << u"teleportSoundPlay"_s << u"Hybrid_Unlock.wav"_s;
    QTest::newRow("obstacle removed") << u"destroyRockSoundPlay"_s << u"Hammer_On_Metal_-_Blacksmith_3.wav"_s;
    QTest::newRow("bridge built") << u"buildBridgeSoundPlay"_s << u"Hammer_On_Wood_2_Single.wav"_s;
    QTest::newRow("fall into water") << u"waterSoundPlay"_s << u"Negative_Industrial_Game_Liquid_Hit.wav"_s;
    QTest::newRow("wrong code") << u"wrongCodeSoundPlay"_s << u"Game_Wrong_Action.wav"_s;
    QTest::newRow("win") << u"winSoundPlay"_s << u"Game_Win_Horns.wav"_s;
}

void TestGameAudioPlayer::eachEffectRestartsItsOwnOutput()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    QVERIFY(QMetaObject::invokeMethod(&player, operation.toLatin1().constData()));
    QVERIFY(QMetaObject::invokeMethod(&player, operation.toLatin1().constData()));
    // A second request cuts the first playback short and starts again from the beginning.
    QCOMPARE(factory.log, (QStringList{file + u" stop"_s, file + u" play"_s, file + u" stop"_s, file + u" play"_s}));
}

void TestGameAudioPlayer::footstepOfEachHero_data()
{
    QTest::addColumn<QVariant>("robot");
    QTest::addColumn<QString>("file");
    QTest::newRow("Plunio") << QVariant(u"main"_s) << u"Walk_Log_Foot_1.wav"_s;
    QTest::newRow("second hero") << QVariant(u"b1"_s) << u"Walk_Log_Foot_2.wav"_s;
    QTest::newRow("third hero") << QVariant(u"b2"_s) << u"Walk_Log_Foot_3.wav"_s;
    QTest::newRow("unknown hero") << QVariant(u"b3"_s) << QString();
    QTest::newRow("no hero given") << QVariant() << QString();
    QTest::newRow("a number") << QVariant(1) << QString();
}

void TestGameAudioPlayer::footstepOfEachHero()
{
    QFETCH(QVariant, robot);
    QFETCH(QString, file);
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    player.moveSoundPlay(robot);
    const QStringList expected = file.isEmpty() ? QStringList{}
                                                : QStringList{file + u" stop"_s, file + u" play"_s};
    QCOMPARE(factory.log, expected);
}

void TestGameAudioPlayer::differentEffectsOverlap()
{
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    player.trapSoundPlay();
    player.collectSoundPlay();
    // The trap's output is not touched by the collect request.
    QCOMPARE(factory.log, (QStringList{u"Negative_Live_Lost.wav stop"_s, u"Negative_Live_Lost.wav play"_s,
                                       u"Game_Thief_Item_4.wav stop"_s, u"Game_Thief_Item_4.wav play"_s}));
}

void TestGameAudioPlayer::jingleRunsOnUntilStopped()
{
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    player.metaSoundPlay();
    player.metaSoundPlay();
    player.stopMetaSound();
    QCOMPARE(factory.log, (QStringList{u"Chill_Victory.wav play"_s, u"Chill_Victory.wav play"_s,
                                       u"Chill_Victory.wav stop"_s}));
}

void TestGameAudioPlayer::outputsAndVolumes()
{
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    QCOMPARE(factory.outputs.size(), 15);
    QCOMPARE(factory.volumes.value(u"Game_Win_Horns.wav"_s), 0.4);
    QCOMPARE(factory.volumes.value(u"Walk_Log_Foot_3.wav"_s), 0.4);
    QCOMPARE(factory.volumes.value(u"Game_Wrong_Action.wav"_s), 0.6);
    QCOMPARE(factory.volumes.value(u"Chill_Victory.wav"_s), 0.5);
    QCOMPARE(factory.volumes.value(u"button-click.wav"_s), 1.0);
    QCOMPARE(GameAudioPlayer::effectSource(GameAudioPlayer::ButtonClick),
             QUrl(u"qrc:/plunioapp/media/sounds/button-click.wav"_s));
    QCOMPARE(player.metaSoundNumber(), 1);
}

void TestGameAudioPlayer::muteFlags_data()
{
    QTest::addColumn<bool>("playerMuted");
    QTest::addColumn<bool>("rootMuted");
    QTest::addColumn<bool>("clickSilent");
    QTest::addColumn<bool>("jingleSilent");
    QTest::newRow("nothing muted") << false << false << false << false;
    QTest::newRow("tutorial mutes the player") << true << false << true << false;
    QTest::newRow("root muted") << false << true << true << true;
    QTest::newRow("both muted") << true << true << true << true;
}

void TestGameAudioPlayer::muteFlags()
{
    QFETCH(bool, playerMuted);
    QFETCH(bool, rootMuted);
    QFETCH(bool, clickSilent);
    QFETCH(bool, jingleSilent);
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    player.setGlobalMuted(playerMuted);
    player.setRootMuted(rootMuted);
    player.btnClickSoundPlay();
    QCOMPARE(factory.outputs.value(u"button-click.wav"_s)->muted, clickSilent);
    QCOMPARE(factory.outputs.value(u"Game_Win_Horns.wav"_s)->muted, clickSilent);
    QCOMPARE(factory.outputs.value(u"Chill_Victory.wav"_s)->muted, jingleSilent);
    // A muted effect is still started.
    QVERIFY(factory.log.contains(u"button-click.wav play"_s));
}

void TestGameAudioPlayer::muteChangesDuringPlayback()
{
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    player.winSoundPlay();
    player.setGlobalMuted(true);
    QVERIFY(factory.outputs.value(u"Game_Win_Horns.wav"_s)->muted);
    player.setGlobalMuted(false);
    QVERIFY(!factory.outputs.value(u"Game_Win_Horns.wav"_s)->muted);
    QCOMPARE(factory.log.size(), 2); // unmuting does not restart anything
}

void TestGameAudioPlayer::realEffectOfEachOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QString>("file");
    QTest::addColumn<float>("volume");
    QTest::newRow("button click") << u"btnClickSoundPlay"_s << QString() << u"button-click.wav"_s << 1.0f;
    QTest::newRow("Plunio's footstep") << u"moveSoundPlay"_s << u"main"_s << u"Walk_Log_Foot_1.wav"_s << 0.4f;
    QTest::newRow("second hero's footstep") << u"moveSoundPlay"_s << u"b1"_s << u"Walk_Log_Foot_2.wav"_s << 0.4f;
    QTest::newRow("third hero's footstep") << u"moveSoundPlay"_s << u"b2"_s << u"Walk_Log_Foot_3.wav"_s << 0.4f;
    QTest::newRow("collect an item") << u"collectSoundPlay"_s << QString() << u"Game_Thief_Item_4.wav"_s << 1.0f;
    QTest::newRow("caught in a trap") << u"trapSoundPlay"_s << QString() << u"Negative_Live_Lost.wav"_s << 1.0f;
    QTest::newRow("bomb") << u"bombSoundPlay"_s << QString() << u"Holotube_Touch_1.wav"_s << 1.0f;
    QTest::newRow("laser trap") << u"trapLaserSoundPlay"_s << QString() << u"Arrow_Impact_8_Chainmail.wav"_s << 1.0f;
    QTest::newRow("teleport") << u"teleportSoundPlay"_s << QString() << u"Hybrid_Unlock.wav"_s << 1.0f;
    QTest::newRow("obstacle removed") << u"destroyRockSoundPlay"_s << QString()
                                      << u"Hammer_On_Metal_-_Blacksmith_3.wav"_s << 1.0f;
    QTest::newRow("bridge built") << u"buildBridgeSoundPlay"_s << QString() << u"Hammer_On_Wood_2_Single.wav"_s << 1.0f;
    QTest::newRow("fall into water") << u"waterSoundPlay"_s << QString()
                                     << u"Negative_Industrial_Game_Liquid_Hit.wav"_s << 1.0f;
    QTest::newRow("wrong code") << u"wrongCodeSoundPlay"_s << QString() << u"Game_Wrong_Action.wav"_s << 0.6f;
    QTest::newRow("win") << u"winSoundPlay"_s << QString() << u"Game_Win_Horns.wav"_s << 0.4f;
    QTest::newRow("finish jingle") << u"metaSoundPlay"_s << QString() << u"Chill_Victory.wav"_s << 0.5f;
}

void TestGameAudioPlayer::realEffectOfEachOperation()
{
    // The real effects, on a machine that may have no sound card: each plays its own file from
    // the game's resources at its volume, the file loads without an error, and only the effect
    // asked for is made.
    QFETCH(QString, operation);
    QFETCH(QString, hero);
    QFETCH(QString, file);
    QFETCH(float, volume);
    KeepingFactory factory;
    GameAudioPlayer player(factory);
    QVERIFY(request(player, operation, hero));
    const QSoundEffect *effect = factory.effect(file);
    QVERIFY(effect);
    QCOMPARE(effect->source(), QUrl(u"qrc:/plunioapp/media/sounds/"_s + file));
    QCOMPARE(effect->volume(), volume);
    QVERIFY(!effect->isMuted());
    QVERIFY(effect->isPlaying());
    QTRY_COMPARE(effect->status(), QSoundEffect::Ready);
    int made = 0;
    for (const QtSoundOutput *out : std::as_const(factory.outputs))
        made += out->effect() ? 1 : 0;
    QCOMPARE(made, 1);
}

void TestGameAudioPlayer::realEffectRestartsAndJingleRunsOn()
{
    KeepingFactory factory;
    GameAudioPlayer player(factory);
    player.winSoundPlay();
    player.metaSoundPlay();
    const QSoundEffect *win = factory.effect(u"Game_Win_Horns.wav"_s);
    const QSoundEffect *jingle = factory.effect(u"Chill_Victory.wav"_s);
    QVERIFY(win && jingle);
    // Loaded, so that on a machine with sound both are already playing on the device (the win
    // lasts 3 s, the jingle 1.67 s).
    QTRY_COMPARE(win->status(), QSoundEffect::Ready);
    QTRY_COMPARE(jingle->status(), QSoundEffect::Ready);
    QSignalSpy winSpy(win, &QSoundEffect::playingChanged);
    QSignalSpy jingleSpy(jingle, &QSoundEffect::playingChanged);

    // A second win stops the running one and starts it again.
    player.winSoundPlay();
    QCOMPARE(winSpy.size(), 2);
    QVERIFY(win->isPlaying());
    // A second jingle request lets the running jingle go on untouched; a stop ends it. (A rewound
    // effect reports a stop and a start only on a machine with sound; without one this shows
    // that the request leaves the jingle playing.)
    player.metaSoundPlay();
    QCOMPARE(jingleSpy.size(), 0);
    QVERIFY(jingle->isPlaying());
    player.stopMetaSound();
    QVERIFY(!jingle->isPlaying());
    player.metaSoundPlay();
    QVERIFY(jingle->isPlaying());
    QVERIFY(win->isPlaying()); // the other effect was not touched
}

void TestGameAudioPlayer::realEffectsFollowTheMuteFlags()
{
    KeepingFactory factory;
    GameAudioPlayer player(factory);
    // The tutorial mutes the player before a scripted click: the click's effect is made muted.
    player.setGlobalMuted(true);
    player.btnClickSoundPlay();
    player.metaSoundPlay();
    const QSoundEffect *click = factory.effect(u"button-click.wav"_s);
    const QSoundEffect *jingle = factory.effect(u"Chill_Victory.wav"_s);
    QVERIFY(click && jingle);
    QVERIFY(click->isMuted());
    QVERIFY(!jingle->isMuted());
    // The root's flag silences the playing jingle too, and lifting both flags is heard at once;
    // neither change stops or restarts a sound.
    player.setRootMuted(true);
    QVERIFY(jingle->isMuted());
    player.setRootMuted(false);
    player.setGlobalMuted(false);
    QVERIFY(!click->isMuted());
    QVERIFY(!jingle->isMuted());
    QVERIFY(jingle->isPlaying());
}

QTEST_MAIN(TestGameAudioPlayer)
#include "test_gameaudioplayer.moc"
