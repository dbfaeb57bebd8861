// The scenario files replayed headless: each file's starting program runs on the real game
// core at the fast speed, and the run must end in the dialog the reviewed manifest names.
#include "board/boardmodel.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "dialogs/gamedialogs.h"
#include "engine/heros.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/editorcontroller.h"
#include "game/game.h"
#include "game/gameworld.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

// Turns each manifest entry into one test row and plays it on a game world of its own, so no state
// carries over between rows. The row fixes the file and the dialog, the manual scheduler carries
// the run forward inside the test call, and only a wrong ending gathers the heroes and the last
// task records into a report.
class TestScenarios : public QObject
{
    Q_OBJECT
private slots:
    void scenarioEndsInItsDialog_data();
    void scenarioEndsInItsDialog();
};

void TestScenarios::scenarioEndsInItsDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dialog");
    QFile manifest(QStringLiteral(PLUNIO_SCENARIO_DIR "/manifest.json"));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(manifest.readAll()).array();
    // Guards against a manifest that fails to parse, which would give an empty array and no rows;
    // adding or removing a scenario means changing this number.
    QCOMPARE(rows.size(), 50);
    for (const QJsonValue &row : rows) {
        const QJsonObject r = row.toObject();
        const QString name = r.value(u"file"_s).toString() + u": "_s + r.value(u"name"_s).toString();
        QTest::newRow(qPrintable(name)) << QStringLiteral(PLUNIO_SCENARIO_DIR "/") + r.value(u"file"_s).toString()
                                        << r.value(u"dialog"_s).toString();
    }
}

void TestScenarios::scenarioEndsInItsDialog()
{
    QFETCH(QString, file);
    QFETCH(QString, dialog);
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world(scheduler);
    QStringList records;
    // Hooked in before the level loads and Play starts; each record becomes one line of compact
    // JSON for the report.
    world.engine->addTaskMiddleware([&records](const QVariant &record) {
        records << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(record.toMap())).toJson(QJsonDocument::Compact));
    });
    QVERIFY2(world.loadLevel(file), qPrintable(world.loadError()));
    world.editor->setRobotSpeed(world.editor->availableRobotSpeeds().value(u"fast"_s).toInt());
    QVERIFY2(world.game->play(), "Play was refused");
    // Scheduled work runs inside this call, with 600,000 ms of scheduler time as the limit.
    scheduler.runUntilIdle(600 * 1000);

    // Printed before the comparison, so passing rows are traced too.
    if (qEnvironmentVariableIsSet("PLUNIO_SCENARIO_TRACE"))
        qInfo().noquote() << file << world.game->lastOutcome() << world.dialogs->openDialog();
    if (world.dialogs->openDialog() == dialog)
        return;
    QStringList heroes;
    for (const QString &id : plunio::Heros::all()) {
        if (const plunio::Hero *hero = world.panel->getCharacter(id))
            heroes << u"%1 on cell %2"_s.arg(id).arg(hero->currentPosition());
    }
    // The report keeps at most six records: with 10 it starts at index 4, with 3 the start is held
    // at 0. Passing the texts in one arg() call keeps a "%1" inside an engine error from being
    // replaced.
    const QString report = u"expected %1, the run ended in %2 (outcome \"%3\"; engine: %4)\n  heroes: %5\n  last records:\n    %6"_s
                               .arg(dialog, world.dialogs->openDialog().isEmpty() ? u"no dialog"_s : world.dialogs->openDialog(),
                                    world.game->lastOutcome(), world.engine->lastError(), heroes.join(u", "_s),
                                    records.mid(qMax(0, int(records.size()) - 6)).join(u"\n    "_s));
    QFAIL(qPrintable(report));
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestScenarios)
#include "test_scenarios.moc"
