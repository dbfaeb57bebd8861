// The name tables of record types and event types, the typed result records, and the
// dotted-key walker.
#include "engine/dottedkey.h"
#include "engine/eventtypes.h"
#include "engine/recordtypes.h"
#include "engine/resultrecord.h"

#include <QtCore/QJsonDocument>

#include <QtCore/QSet>
#include <QtTest/QtTest>

using namespace plunio;
using namespace Qt::StringLiterals;

class TestRecordTables : public QObject
{
    Q_OBJECT

private slots:
    // Walks the enum by number, so it relies on the values being contiguous, with Unknown before
    // the first real type and Accid as the last. A type added after Accid is not checked until the
    // loop's bound moves with it.
    void everyRecordTypeHasOneName();
    void eventTypes_data();
    void eventTypes();
    void resultRecordsReadAsTheirMaps_data();
    void resultRecordsReadAsTheirMaps();
    void dottedKeys_data();
    void dottedKeys();
};

void TestRecordTables::everyRecordTypeHasOneName()
{
    // A type missing from the table, or two types sharing a name, would misroute a record.
    QSet<QString> names;
    for (int t = int(RecordType::Unknown) + 1; t <= int(RecordType::Accid); ++t) {
        const QString name = recordTypeName(RecordType(t));
        // A type without a name can only be reported by its number.
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(t)));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        // The way back must give the same type, so both directions of the lookup agree.
        QCOMPARE(recordTypeFromName(name), RecordType(t));
    }
    // The spellings peers and the tutorial read, misspellings included.
    QCOMPARE(recordTypeName(RecordType::UnvalidMove), u"UNVALID_MOVE"_s);
    QCOMPARE(recordTypeName(RecordType::CodeEnded), u"CODE_ENDED"_s);
    // The type key alone decides; the record needs no data for this.
    QCOMPARE(recordTypeOf({{u"type"_s, u"IN_TRAP"_s}}), RecordType::InTrap);
    // Text that matches no name gives Unknown instead of failing, and so does a record without a
    // type key.
    QCOMPARE(recordTypeFromName(u"moved"), RecordType::Unknown);
    QCOMPARE(recordTypeOf({}), RecordType::Unknown);
}

void TestRecordTables::eventTypes_data()
{
    QTest::addColumn<QString>("text");
    // The kind travels as an int, cast here and again in the test, so a mismatch prints as two
    // numbers.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("hero");

    using K = EventType::Kind;
    // Plain literals fit the QString columns because QTestData turns a const char * into a
    // QString.
    QTest::newRow("Plunio's program") << "RUN_main" << int(K::Run) << "" << "main";
    QTest::newRow("a message to b1") << "MESSAGE_1_b1" << int(K::Message) << "1" << "b1";
    QTest::newRow("a click") << "CLICK_b2" << int(K::Click) << "" << "b2";
    QTest::newRow("a collision with a field") << "COLLISION_WATER_main" << int(K::Collision) << "WATER" << "main";
    // The kind is the part before the first underscore and the hero the part after the last:
    // COLLISION and b1. What lies between stays whole, underscore included, as OBSTACLE_KNIFE.
    QTest::newRow("a collision whose field has parts") << "COLLISION_OBSTACLE_KNIFE_b1" << int(K::Collision)
                                                       << "OBSTACLE_KNIFE" << "b1";
    QTest::newRow("no hero") << "RUN_" << int(K::Unknown) << "" << "";
    // From here on the shape depends on the kind: a message needs a detail, a run may not have
    // one. A refused text leaves detail and hero empty, even where a hero could be read.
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
    // A parsed event gives back its exact text; an Unknown one gives an empty string, so the text
    // it came from is not kept.
    QCOMPARE(type.toString(), kind == int(EventType::Kind::Unknown) ? QString() : text);
}

void TestRecordTables::resultRecordsReadAsTheirMaps_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<QByteArray>("json");

    // Gives the braced pairs a concrete type, so that a nested map can be written inline as the
    // value of data.
    const auto m = [](std::initializer_list<std::pair<QString, QVariant>> pairs) { return QVariantMap(pairs); };
    // With nullopt the position key is absent altogether, not null or -1. The JSON keys come in
    // alphabetical order, since QVariantMap sorts them: data before type, robot before trap.
    QTest::newRow("a hero on an enemy's field (no position)")
        << ResultRecord::inTrap(u"OPPONENT"_s, u"main"_s, std::nullopt).toVariant()
        << m({{u"type"_s, u"IN_TRAP"_s}, {u"data"_s, m({{u"trap"_s, u"OPPONENT"_s}, {u"robot"_s, u"main"_s}})}})
        << QByteArray(R"({"data":{"robot":"main","trap":"OPPONENT"},"type":"IN_TRAP"})");
    QTest::newRow("b1 in water on cell 7")
        << ResultRecord::inTrap(u"WATER"_s, u"b1"_s, 7).toVariant()
        << m({{u"type"_s, u"IN_TRAP"_s},
              {u"data"_s, m({{u"trap"_s, u"WATER"_s}, {u"robot"_s, u"b1"_s}, {u"position"_s, 7}})}})
        << QByteArray(R"({"data":{"position":7,"robot":"b1","trap":"WATER"},"type":"IN_TRAP"})");
    // Cell 0 is a real position and must stay in the record; a check for non-zero instead of
    // presence would drop it.
    QTest::newRow("in the dark on cell 0")
        << ResultRecord::inDarkness(0).toVariant()
        << m({{u"type"_s, u"IN_DARKNESS"_s}, {u"data"_s, m({{u"position"_s, 0}})}})
        << QByteArray(R"({"data":{"position":0},"type":"IN_DARKNESS"})");
    QTest::newRow("a bomb under b2")
        << ResultRecord::explosion(RecordType::Explosion, 12, u"b2"_s).toVariant()
        << m({{u"type"_s, u"EXPLOSION"_s}, {u"data"_s, m({{u"position"_s, 12}, {u"robot"_s, u"b2"_s}})}})
        << QByteArray(R"({"data":{"position":12,"robot":"b2"},"type":"EXPLOSION"})");
    QTest::newRow("a drop onto the finish")
        << ResultRecord::explosion(RecordType::ExplosionSelf, 3, u"main"_s).toVariant()
        << m({{u"type"_s, u"EXPLOSION_SELF"_s}, {u"data"_s, m({{u"position"_s, 3}, {u"robot"_s, u"main"_s}})}})
        << QByteArray(R"({"data":{"position":3,"robot":"main"},"type":"EXPLOSION_SELF"})");
    QTest::newRow("the battery runs flat")
        << ResultRecord::noEnergy(u"main"_s).toVariant()
        << m({{u"type"_s, u"NO_ENERGY"_s}, {u"data"_s, m({{u"robot"_s, u"main"_s}})}})
        << QByteArray(R"({"data":{"robot":"main"},"type":"NO_ENERGY"})");
    // Here data is a text, not a map. The expected bytes are the UTF-8 form of the letter Ó, in an
    // ordinary literal because a raw one would leave the \x escapes unread.
    QTest::newRow("health runs out: the reason in words")
        << ResultRecord::noHealth().toVariant()
        << m({{u"type"_s, u"NO_HP"_s}, {u"data"_s, u"BRAK PUNKTÓW ZDROWIA"_s}})
        << QByteArray("{\"data\":\"BRAK PUNKT\xc3\x93W ZDROWIA\",\"type\":\"NO_HP\"}");
    QTest::newRow("b1 wins")
        << ResultRecord::win(u"b1"_s).toVariant()
        << m({{u"type"_s, u"WIN"_s}, {u"data"_s, m({{u"winner"_s, u"b1"_s}})}})
        << QByteArray(R"({"data":{"winner":"b1"},"type":"WIN"})");
    // The data key stays, holding a nullptr value. An invalid QVariant would have another type id
    // and fail the type check, though JSON writes null for both.
    QTest::newRow("a draw has null data")
        << ResultRecord::draw().toVariant()
        << m({{u"type"_s, u"DRAW"_s}, {u"data"_s, QVariant::fromValue(nullptr)}})
        << QByteArray(R"({"data":null,"type":"DRAW"})");
    QTest::newRow("coins left at the finish: no winner")
        << ResultRecord::noWinner(RecordType::LoseNoMoney).toVariant()
        << m({{u"type"_s, u"LOSE_NO_MONEY"_s}, {u"data"_s, m({{u"winner"_s, QString()}})}})
        << QByteArray(R"({"data":{"winner":""},"type":"LOSE_NO_MONEY"})");
    // The percent is a double, yet JSON writes 100.0 as 100, so the bytes alone could not tell it
    // from an int.
    QTest::newRow("the ghosts are beaten")
        << ResultRecord::winGhost(100.0).toVariant()
        << m({{u"type"_s, u"WIN_GHOST"_s}, {u"data"_s, m({{u"winner"_s, u"all"_s}, {u"percent"_s, 100.0}})}})
        << QByteArray(R"({"data":{"percent":100,"winner":"all"},"type":"WIN_GHOST"})");
    // Both sides compute 100.0 / 3, so they hold the same double; the JSON has the shortest digits
    // that read back as that value.
    QTest::newRow("the ghosts win, at a third")
        << ResultRecord::loseGhost(100.0 / 3).toVariant()
        << m({{u"type"_s, u"LOSE_GHOST"_s}, {u"data"_s, m({{u"percent"_s, 100.0 / 3}})}})
        << QByteArray(R"({"data":{"percent":33.333333333333336},"type":"LOSE_GHOST"})");
}

void TestRecordTables::resultRecordsReadAsTheirMaps()
{
    // The records reach the outcome rules, the inventories and the host's peers as maps: every
    // key, value and type as the map the heroes built before, and the same bytes on the wire.
    QFETCH(QVariantMap, record);
    QFETCH(QVariantMap, map);
    QFETCH(QByteArray, json);
    QCOMPARE(record, map);
    // QVariant compares numbers across types, so an int 100 equals a double 100.0 in the
    // comparison above. The type ids are therefore checked one by one.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        QCOMPARE(record.value(it.key()).typeId(), it.value().typeId());
    // Types inside data need a second pass, as the first sees only the outer keys. Where data is a
    // text or null, toMap() gives an empty map and this loop does nothing.
    const QVariantMap data = map.value(u"data"_s).toMap();
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        QCOMPARE(record.value(u"data"_s).toMap().value(it.key()).typeId(), it.value().typeId());
    QCOMPARE(QJsonDocument::fromVariant(record).toJson(QJsonDocument::Compact), json);
}

void TestRecordTables::dottedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("a text two levels down") << "app.title" << QVariant(u"Plunio"_s);
    QTest::newRow("a table") << "app.names" << QVariant(QVariantList{u"Rorod"_s, u"Rarizeda"_s});
    // Indexes count from zero: names holds two entries, so 1 is the last and 2, in the next row,
    // is already past the end.
    QTest::newRow("a list entry by its index") << "app.names.1" << QVariant(u"Rarizeda"_s);
    QTest::newRow("an index past the end") << "app.names.2" << QVariant();
    // A list is entered by number only; a word gives an invalid QVariant, the same answer as for a
    // missing name.
    QTest::newRow("a name in a list") << "app.names.first" << QVariant();
    QTest::newRow("a missing name") << "app.subtitle" << QVariant();
    // A text is a leaf: a key that goes on below it finds nothing, rather than falling back to the
    // text itself.
    QTest::newRow("into a text") << "app.title.length" << QVariant();
    // An empty key does not stand for the whole table.
    QTest::newRow("an empty key") << "" << QVariant();
}

void TestRecordTables::dottedKeys()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    // Mixes maps, a list and texts, so one table serves every row: app.names.1 goes through two
    // maps, then the list.
    const QVariantMap table{
        {u"app"_s, QVariantMap{{u"title"_s, u"Plunio"_s}, {u"names"_s, QVariantList{u"Rorod"_s, u"Rarizeda"_s}}}}};
    QCOMPARE(walkDottedKey(table, key), value);
}

QTEST_GUILESS_MAIN(TestRecordTables)
#include "test_recordtables.moc"
