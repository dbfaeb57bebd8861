// The hosted edition's kept state end to end without a window: what the game and the screen
// switcher hand their host reaches the player's state storage, and the reset empties it.
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "hosted/hostedroot.h"
#include "hosted/hostedservices.h"
#include "hosted/quorvel/quorvelplayer.h"
#include "screens/progressnotice.h"
#include "screens/viewroot.h"
#include "shell/compositionroot.h"
#include "shell/jsonfile.h"
#include "shell/sound/soundoutput.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Runs the hosted services against a temporary directory and reads the JSON files there, instead
// of trusting what the objects report. The edition's id names both the state file and the level
// folder, so it has to match the type set in each test. One case follows a program and coins into
// storage and out again through the reset, and the other starts from a damaged file.
const QString kEdition = u"5e0c7a91b3d24f68a0e1c9b7d3f25a46"_s;

// A missing or unreadable file gives an empty object, so a check that a key is present also fails
// when the file was never written.
QJsonObject fileObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

class TestHostedState : public QObject
{
    Q_OBJECT
private slots:
    void leavingALevelStoresItsProgramAndTheResetClearsTheKeys();
    void aStateFileThatCouldNotBeUsedIsSaidOnTheMenu();
};

void TestHostedState::leavingALevelStoresItsProgramAndTheResetClearsTheKeys()
{
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(clock, &sounds);
    // Declared before the services, so the directory is removed only after they are destroyed.
    QTemporaryDir state;
    HostedServices hosted(root, HostedServices::Options{state.path(), {}, {}});
    hosted.root().setAppType(27);
    hosted.root().init(QVariant(), hosted.player().storedSettings());
    hosted.root().layoutLoaded();
    clock.runDeferred();
    const QString appFile = state.filePath(kEdition + u".json"_s);

    // Level 1 left to the menu with a program of the child's own.
    QVERIFY(root.game().initLevelAndBoard(1));
    auto *engine = qobject_cast<QueueEngine *>(root.object(u"queueEngine"_s));
    const QVariant solution = readJsonFile(u"qrc:/plunioapp/data/local-app-desc/%1/basic-1.json"_s.arg(kEdition))
                                  .toMap()
                                  .value(u"validCode"_s);
    // An empty result means the program was loaded without an error.
    QVERIFY(engine->deserialize(solution).isEmpty());
    // The comparison uses the engine's own serialized form, since the level file may write the
    // same program differently.
    const QJsonObject program = engine->serialize();
    root.viewRoot().requestExitLevel();
    const QJsonObject kept = fileObject(appFile);
    // The program is stored as JSON text inside the JSON record, so it has to be parsed a second
    // time.
    QCOMPARE(QJsonDocument::fromJson(kept.value(u"savedCode1"_s).toString().toUtf8()).object(), program);

    // Coins of a first finish, as the game hands them over; then the reset.
    hosted.root().saveStateByParamKey(u"coinsEarned"_s, 4);
    // The reset takes this application's coins off the package's total: 9 - 4 leaves the 5 checked
    // at the end.
    root.game().setCoinsEarned(4);
    root.game().setCoinsEarnedAtPackage(9);
    QCOMPARE(fileObject(appFile).value(u"coinsEarned"_s).toInt(), 4);
    root.viewRoot().resetConfirmed();
    const QJsonObject cleared = fileObject(appFile);
    // The keys must be gone, not merely set to zero or to an empty list.
    for (const QString &key : {u"savedCode1"_s, u"coinsEarned"_s, u"doneLevelsArray"_s})
        QVERIFY2(!cleared.contains(key), qPrintable(key + u" is still stored"_s));
    // The package keeps the coins of the other applications.
    QCOMPARE(fileObject(state.filePath(u"package-plunioapp.json"_s)).value(u"coinsEarned"_s).toInt(), 5);
}

void TestHostedState::aStateFileThatCouldNotBeUsedIsSaidOnTheMenu()
{
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(clock, &sounds);
    QTemporaryDir state;
    {
        // The inner block closes the file, so the cut-off text is on disk before the services look
        // for it.
        QFile file(state.filePath(kEdition + u".json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"doneLevelsArray\": [0,");
    }
    HostedServices hosted(root, HostedServices::Options{state.path(), {}, {}});
    hosted.root().setAppType(27);
    // Setting the type is enough to read the file and raise the notice, as init has not been
    // called.
    QVERIFY(root.viewRoot().progressNotice()->shown());
    // The damaged content is kept under another name, so it is not lost.
    QVERIFY(QFile::exists(state.filePath(kEdition + u"-unreadable-1.json"_s)));
}

QTEST_GUILESS_MAIN(TestHostedState)
#include "test_hostedstate.moc"
