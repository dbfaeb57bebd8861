// The name tables of record types and event types, and the dotted-key walker.
#include "engine/dottedkey.h"
#include "engine/eventtypes.h"
#include "engine/recordtypes.h"

#include <QtCore/QSet>
#include <QtTest/QtTest>

using namespace plunio;
using namespace Qt::StringLiterals;

class TestRecordTables : public QObject
{
    Q_OBJECT

private slots:
    void everyRecordTypeHasOneName();
    void eventTypes_data();
    void eventTypes();
    void dottedKeys_data();
    void dottedKeys();
};

void TestRecordTables::everyRecordTypeHasOneName()
{
    // A type missing from the table, or two types sharing a name, would misroute a record.
    QSet<QString> names;
    for (int t = int(RecordType::Unknown) + 1; t <= int(RecordType::Accid); ++t) {
        const QString name = recordTypeName(RecordType(t));
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(t)));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        QCOMPARE(recordTypeFromName(name), RecordType(t));
    }
    // The spellings peers and the tutorial read, misspellings included.
    QCOMPARE(recordTypeName(RecordType::UnvalidMove), u"UNVALID_MOVE"_s);
    QCOMPARE(recordTypeName(RecordType::CodeEnded), u"CODE_ENDED"_s);
    QCOMPARE(recordTypeOf({{u"type"_s, u"IN_TRAP"_s}}), RecordType::InTrap);
    QCOMPARE(recordTypeFromName(u"moved"), RecordType::Unknown);
    QCOMPARE(recordTypeOf({}), RecordType::Unknown);
}

void TestRecordTables::eventTypes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("hero");

    using K = EventType::Kind;
    QTest::newRow("Plunio's program") << "RUN_main" << int(K::Run) << "" << "main";
    QTest::newRow("a message to b1") << "MESSAGE_1_b1" << int(K::Message) << "1" << "b1";
    QTest::newRow("a click") << "CLICK_b2" << int(K::Click) << "" << "b2";
    QTest::newRow("a collision with a field") << "COLLISION_WATER_main" << int(K::Collision) << "WATER" << "main";
    QTest::newRow("a collision whose field has parts") << "COLLISION_OBSTACLE_KNIFE_b1" << int(K::Collision)
                                                       << "OBSTACLE_KNIFE" << "b1";
    QTest::newRow("no hero") << "RUN_" << int(K::Unknown) << "" << "";
    QTest::newRow("a message without an envelope") << "MESSAGE_main" << int(K::Unknown) << "" << "";
    QTest::newRow("a run with a detail") << "RUN_1_main" << int(K::Unknown) << "" << "";
    QTest::newRow("an unknown kind") << "JUMP_main" << int(K::Unknown) << "" << "";
}

void TestRecordTables::eventTypes()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, detail);
    QFETCH(QString, hero);

    const EventType type = EventType::fromString(text);
    QCOMPARE(int(type.kind), kind);
    QCOMPARE(type.detail, detail);
    QCOMPARE(type.hero, hero);
    QCOMPARE(type.toString(), kind == int(EventType::Kind::Unknown) ? QString() : text);
}

void TestRecordTables::dottedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("a text two levels down") << "app.title" << QVariant(u"Plunio"_s);
    QTest::newRow("a table") << "app.names" << QVariant(QVariantList{u"Rorod"_s, u"Rarizeda"_s});
    QTest::newRow("a list entry by its index") << "app.names.1" << QVariant(u"Rarizeda"_s);
    QTest::newRow("an index past the end") << "app.names.2" << QVariant();
    QTest::newRow("a name in a list") << "app.names.first" << QVariant();
    QTest::newRow("a missing name") << "app.subtitle" << QVariant();
    QTest::newRow("into a text") << "app.title.length" << QVariant();
    QTest::newRow("an empty key") << "" << QVariant();
}

void TestRecordTables::dottedKeys()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    const QVariantMap table{
        {u"app"_s, QVariantMap{{u"title"_s, u"Plunio"_s}, {u"names"_s, QVariantList{u"Rorod"_s, u"Rarizeda"_s}}}}};
    QCOMPARE(walkDottedKey(table, key), value);
}

QTEST_GUILESS_MAIN(TestRecordTables)
#include "test_recordtables.moc"
