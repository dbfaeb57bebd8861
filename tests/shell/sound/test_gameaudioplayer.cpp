/*
 * Checks the game's audio player from two sides: with outputs that only write down what is asked
 * of them, and with the real Qt outputs. The player under test gets a factory, has its outputs
 * made by it when it is constructed, and turns each request into calls on them. Both factories
 * hand the output over to the player and keep a plain pointer to it under its file name, through
 * which a test reads the result. Those pointers are good only while the player's outputs live, and
 * the recording outputs write back into their factory, so each test declares the factory before
 * the player and lets the player go first.
 */
#include "shell/sound/gameaudioplayer.h"
#include "shell/sound/qtsoundoutput.h"

#include <QtCore/QMetaObject>
#include <QtCore/QDir>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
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
        // Set by create before the output is handed out. It does not own the factory, which must
        // outlive its outputs because play and stop write to its log.
        RecordingFactory *owner;
        QString file;
        bool muted = false;
        void play() override { owner->log << file + u" play"_s; }
        void stop() override { owner->log << file + u" stop"_s; }
        // Leaves no line in the log, so the logs the tests compare hold plays and stops alone;
        // muting is read from the field instead.
        void setMuted(bool m) override { muted = m; }
    };
    QStringList log;
    // Keyed by bare file name and not owning. Two sources with the same file name would share one
    // entry, so the size counts distinct file names.
    QHash<QString, Output *> outputs;
    QHash<QString, double> volumes;
    std::unique_ptr<SoundOutput> create(const QUrl &source, double volume) override
    {
        // Held as the concrete type until its fields are filled in; the return turns it into the
        // base pointer.
        auto out = std::make_unique<Output>();
        out->owner = this;
        // The last part of the address is the key: qrc:/plunioapp/media/sounds/button-click.wav
        // becomes button-click.wav.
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
        // The cast is unchecked. It holds as long as the real factory makes QtSoundOutput objects,
        // and must change with it.
        outputs.insert(source.fileName(), static_cast<QtSoundOutput *>(out.get()));
        return out;
    }
    // Gives null for a file no output was made for.
    const QtSoundOutput *output(const QString &file) const { return outputs.value(file); }
};

// Calls one of the player's operations by name; moveSoundPlay gets the hero's id.
bool request(GameAudioPlayer &player, const QString &operation, const QString &hero = {})
{
    // The argument is wrapped in a QVariant because the call by name has to match the declared
    // parameter type; passing the QString as it is would not find the method.
    if (operation == u"moveSoundPlay"_s)
        return QMetaObject::invokeMethod(&player, "moveSoundPlay", Q_ARG(QVariant, QVariant(hero)));
    // The Latin-1 copy is a temporary that lives to the end of this statement, so its pointer is
    // still good during the call. The result is false when no such method can be invoked.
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
    void playingLeavesNothingForQuittingToWaitOn();
};

// The eleven effects that take no argument and restart on each request. Footsteps need a hero and
// the jingle is not restarted, so they have tests of their own.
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
    // Called by name, so an operation missing from the meta-object fails here and not later as an
    // empty log.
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
    // An empty file name stands for silence: the test then expects no call at all.
    QTest::newRow("unknown hero") << QVariant(u"b3"_s) << QString();
    QTest::newRow("no hero given") << QVariant() << QString();
    // A value that is not a string must be passed over quietly too, not matched to a hero.
    QTest::newRow("a number") << QVariant(1) << QString();
}

void TestGameAudioPlayer::footstepOfEachHero()
{
    QFETCH(QVariant, robot);
    QFETCH(QString, file);
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    player.moveSoundPlay(robot);
    // The whole log is compared, so for an unknown hero even a lone stop would fail the test.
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
    // No stop comes before either play, unlike the effects: the player leaves it to the output
    // what a play means while it is already running.
    QCOMPARE(factory.log, (QStringList{u"Chill_Victory.wav play"_s, u"Chill_Victory.wav play"_s,
                                       u"Chill_Victory.wav stop"_s}));
}

void TestGameAudioPlayer::outputsAndVolumes()
{
    RecordingFactory factory;
    GameAudioPlayer player(factory);
    // Eleven plain effects, three footsteps and the jingle make 15. No sound has been asked for
    // yet, so the outputs must come from the constructor.
    QCOMPARE(factory.outputs.size(), 15);
    // A file with no output would read as volume 0.0 here, so these lines also catch a missing or
    // renamed one.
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
    // The click is silent if either flag is set, the jingle only if the root's is. With the player
    // muted and the root not, that gives true for the click and false for the jingle.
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
    // This effect was not asked for, yet it is muted as well: the flags reach the outputs that are
    // idle, not just the one being played.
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
    // The two entries are the stop and the play of the one win request.
    QCOMPARE(factory.log.size(), 2); // unmuting does not restart anything
}

void TestGameAudioPlayer::realEffectOfEachOperation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QString>("file");
    // A float column, hence the f suffixes below: Qt Test wants the streamed value to have the
    // column's exact type.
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
    // The real outputs, on a machine that may have no sound card: each plays its own file from
    // the game's resources at its volume, in the call that asks for it, and only the effect
    // asked for reads its file.
    QFETCH(QString, operation);
    QFETCH(QString, hero);
    QFETCH(QString, file);
    QFETCH(float, volume);
    KeepingFactory factory;
    GameAudioPlayer player(factory);
    QVERIFY(request(player, operation, hero));
    const QtSoundOutput *out = factory.output(file);
    QVERIFY(out);
    QCOMPARE(out->source(), QUrl(u"qrc:/plunioapp/media/sounds/"_s + file));
    QCOMPARE(out->volume(), volume);
    QVERIFY(!out->isMuted());
    // No event loop runs between the request and these checks, so the loading and the start must
    // both be done when the call returns.
    QVERIFY(out->isLoaded());
    QVERIFY(out->isPlaying());
    QVERIFY(out->remaining() > std::chrono::milliseconds(0));
    // With an output device there must be a sink, without one there must be none. The playing
    // state and the remaining time checked above have to hold in both cases.
    QCOMPARE(out->sink() != nullptr, !QMediaDevices::defaultAudioOutput().isNull());
    int loaded = 0;
    // The const view keeps the loop from detaching the hash, which a range-for over a non-const Qt
    // container may do.
    for (const QtSoundOutput *each : std::as_const(factory.outputs))
        loaded += each->isLoaded() ? 1 : 0;
    QCOMPARE(loaded, 1);
}

void TestGameAudioPlayer::realEffectRestartsAndJingleRunsOn()
{
    KeepingFactory factory;
    GameAudioPlayer player(factory);
    player.winSoundPlay();
    player.metaSoundPlay();
    const QtSoundOutput *win = factory.output(u"Game_Win_Horns.wav"_s);
    const QtSoundOutput *jingle = factory.output(u"Chill_Victory.wav"_s);
    // The win lasts 3 s, the jingle 1.67 s.
    QVERIFY(win->isPlaying() && jingle->isPlaying());
    // Leaves 100 ms of the 3000 for the time that passes between the request and this check.
    QVERIFY(win->remaining() > std::chrono::milliseconds(2900));
    // Afterwards about 2850 ms of the win and 1520 ms of the jingle are left, far enough from
    // their full lengths to tell a restart from running on.
    QTest::qWait(150);
    const auto winLeft = win->remaining();
    const auto jingleLeft = jingle->remaining();
    QVERIFY(winLeft < std::chrono::milliseconds(2900));

    // A second win starts it again from the beginning; a second jingle request lets the running
    // jingle go on where it is; a stop ends it, and the next request starts it afresh.
    player.winSoundPlay();
    // A restart brings it back to about 3000 ms, above the 2850 or so noted before.
    QVERIFY(win->remaining() > winLeft);
    player.metaSoundPlay();
    QVERIFY(jingle->isPlaying());
    // Equal is allowed, as hardly any time may have passed since the note was taken. A restart
    // would show as about 1670 ms against 1520.
    QVERIFY(jingle->remaining() <= jingleLeft);
    player.stopMetaSound();
    QVERIFY(!jingle->isPlaying());
    QCOMPARE(jingle->remaining(), std::chrono::milliseconds(0));
    player.metaSoundPlay();
    // Now the jump back to the full length is wanted, since the stop came in between.
    QVERIFY(jingle->remaining() > jingleLeft);
    QVERIFY(win->isPlaying()); // the other effect was not touched
}

void TestGameAudioPlayer::realEffectsFollowTheMuteFlags()
{
    KeepingFactory factory;
    GameAudioPlayer player(factory);
    // The tutorial mutes the player before a scripted click: the click is played muted.
    player.setGlobalMuted(true);
    player.btnClickSoundPlay();
    player.metaSoundPlay();
    const QtSoundOutput *click = factory.output(u"button-click.wav"_s);
    const QtSoundOutput *jingle = factory.output(u"Chill_Victory.wav"_s);
    QVERIFY(click->isMuted());
    // The player's own flag spares the jingle, as in the rows of muteFlags_data.
    QVERIFY(!jingle->isMuted());
    // The root's flag silences the playing jingle too, and lifting both flags is heard at once;
    // neither change stops or restarts a sound.
    player.setRootMuted(true);
    QVERIFY(jingle->isMuted());
    player.setRootMuted(false);
    player.setGlobalMuted(false);
    QVERIFY(!click->isMuted());
    QVERIFY(!jingle->isMuted());
    // Nothing waits in this test, so the 1.67 s jingle cannot have run out by itself; silence here
    // would mean that a flag stopped it.
    QVERIFY(jingle->isPlaying());
}

void TestGameAudioPlayer::playingLeavesNothingForQuittingToWaitOn()
{
    // Quitting while a sound was still loading used to hang the game at exit, waiting for a
    // loader thread. Every effect now reads its file in the call that plays it: playing all of
    // them starts no thread beyond those the audio system itself runs.
    const auto threads = [] { return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    // Asked for before counting, so that threads the audio system starts on first use are already
    // in the number compared against.
    QMediaDevices::defaultAudioOutput();
    const qsizetype before = threads();
    {
        QtSoundOutputFactory outputs;
        GameAudioPlayer player(outputs);
        const char *operations[] = {"btnClickSoundPlay", "collectSoundPlay", "trapSoundPlay", "bombSoundPlay",
                                    "trapLaserSoundPlay", "teleportSoundPlay", "destroyRockSoundPlay",
                                    "buildBridgeSoundPlay", "waterSoundPlay", "wrongCodeSoundPlay", "winSoundPlay",
                                    "metaSoundPlay"};
        for (const char *operation : operations)
            QVERIFY(QMetaObject::invokeMethod(&player, operation));
        // Apart from the loop, as it needs a hero and could not be invoked by name without an
        // argument.
        player.moveSoundPlay(u"main"_s);
        // Counted while the player and its outputs are still alive, to catch a thread that would
        // end with them.
        QCOMPARE(threads(), before);
    }
    // Counted again once they are destroyed, so taking them down must not start or leave a thread
    // either.
    QCOMPARE(threads(), before);
}

// Makes the application object and runs the slots. The moc file is included after it because the
// Q_OBJECT class is defined in this source file, and its generated code needs to see that
// definition.
QTEST_MAIN(TestGameAudioPlayer)
#include "test_gameaudioplayer.moc"
