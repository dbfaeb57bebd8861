#include "shell/sound/gameaudioplayer.h"
#include "shell/sound/qtsoundoutput.h"

#include <QtCore/QMetaObject>
#include <QtMultimedia/QAudioOutput>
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
    void playsWithoutAnAudioDevice();
    void realOutputIsMadeAtFirstPlay();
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

void TestGameAudioPlayer::playsWithoutAnAudioDevice()
{
    // The real outputs on a machine that may have no sound card: nothing fails or blocks.
    QtSoundOutputFactory factory;
    GameAudioPlayer player(factory);
    player.btnClickSoundPlay();
    player.moveSoundPlay(u"main"_s);
    player.metaSoundPlay();
    player.setGlobalMuted(true);
    player.stopMetaSound();
    QCoreApplication::processEvents();
}

void TestGameAudioPlayer::realOutputIsMadeAtFirstPlay()
{
    QtSoundOutput output(GameAudioPlayer::effectSource(GameAudioPlayer::ButtonClick), 0.6);
    output.stop();
    QVERIFY(!output.audioOutput());
    // A mute set before the first play holds once the player exists, and after it.
    output.setMuted(true);
    output.play();
    QVERIFY(output.audioOutput());
    QVERIFY(output.audioOutput()->isMuted());
    QCOMPARE(output.audioOutput()->volume(), 0.6f);
    output.setMuted(false);
    QVERIFY(!output.audioOutput()->isMuted());
    output.stop();
}

QTEST_MAIN(TestGameAudioPlayer)
#include "test_gameaudioplayer.moc"
