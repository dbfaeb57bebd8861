// Editing through the game controller: descriptors become engine blocks next to the selection,
// and the editor's rows follow.
#include "levelfixture.h"

#include "board/recordlistmodel.h"
#include "engine/queueengine.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using fixture::Play;

namespace {

// Group and type are fixed, so two of these descriptors differ in name and count alone. The count
// travels under data as repetitions.
QVariantMap move(const QString &name, int count = 1)
{
    return {{u"name"_s, name}, {u"group"_s, u"movement"_s}, {u"type"_s, u"action"_s},
            {u"data"_s, QVariantMap{{u"repetitions"_s, count}}}};
}

// Each block as its name followed by its count, as the strip shows them.
QStringList namesOf(const plunio::BlockList *blocks)
{
    QStringList names;
    // Only the top level of the list is read, and name and text are joined without a separator: a
    // move-right with count 5 reads move-right5. The blocks inside a loop need a second call on
    // the loop's own model.
    for (const plunio::BlockItem *b : blocks->items())
        names << b->name() + b->text();
    return names;
}

} // namespace

// Apart from actionRecords, which checks the translator without a board, each test builds its own
// Play, sends descriptors to the game and then compares what the engine holds with what the editor
// rows show. No state passes from one test to the next, but within a test the order matters,
// because each added block changes the selection that the next one is placed by.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void actionRecords_data();
    void actionRecords();
    void addingNextToTheSelection();
    void loopSlotTakesTheNextBlock();
    void emptyPlaceholderIsReplaced();
    void events();
};

void TestEditing::actionRecords_data()
{
    QTest::addColumn<QVariantMap>("descriptor");
    QTest::addColumn<QString>("type");
    // Written as key=value and split again in the test; an empty detail means that only the type
    // is compared.
    QTest::addColumn<QString>("detail");

    QTest::newRow("a move keeps its count") << move(u"move-up"_s, 3) << u"CREATE_TASK"_s << u"repetitions=3"_s;
    QTest::newRow("push is a task whatever its type")
        << QVariantMap{{u"name"_s, u"push"_s}, {u"type"_s, u"push"_s}, {u"data"_s, QVariantMap{{u"direction"_s, u"UP"_s}}}}
        << u"CREATE_TASK"_s << u"direction=UP"_s;
    // There is no data map here: the expected value comes from the descriptor's name.
    QTest::newRow("a hero block sets the character")
        << QVariantMap{{u"name"_s, u"b1"_s}, {u"type"_s, u"character"_s}} << u"CREATE_VARIABLE"_s << u"value=b1"_s;
    // The count is a variable name instead of a number and has to come through as text.
    QTest::newRow("repeat") << QVariantMap{{u"name"_s, u"repeat"_s}, {u"type"_s, u"loop"_s}, {u"data"_s, QVariantMap{{u"repetitions"_s, u"x"_s}}}}
                            << u"CREATE_LOOP_REPEAT"_s << u"repetitions=x"_s;
    QTest::newRow("if-else") << QVariantMap{{u"type"_s, u"condition-ifelse"_s}, {u"data"_s, QVariantMap{{u"condition"_s, u"a > 1"_s}}}}
                             << u"CREATE_CONDITION_IF_ELSE"_s << u"condition=a > 1"_s;
    // A missing type key reads as an empty string, so this row passes when the record has no type
    // at all.
    QTest::newRow("unknown type gives nothing") << QVariantMap{{u"type"_s, u"sticker"_s}} << QString() << QString();
}

void TestEditing::actionRecords()
{
    QFETCH(QVariantMap, descriptor);
    QFETCH(QString, type);
    QFETCH(QString, detail);
    const QVariantMap record = plunio::BlockTranslator::mapBlockToAction(plunio::BlockDescriptor::fromMap(descriptor));
    QCOMPARE(record.value(u"type"_s).toString(), type);
    if (detail.isEmpty())
        return;
    const QString key = detail.section(u'=', 0, 0);
    QVariantMap data = record.value(u"data"_s).toMap();
    // Some records hold the key directly in data, others one level deeper in a nested data map.
    // The step down happens only when the outer map lacks the key.
    if (!data.contains(key))
        data = data.value(u"data"_s).toMap();
    // Takes everything after the first equals sign, so a value containing another one would stay
    // whole. Numbers are compared as text: a count of 3 must read "3".
    QCOMPARE(data.value(key).toString(), detail.section(u'=', 1));
}

void TestEditing::addingNextToTheSelection()
{
    Play play({u"M..E"_s}, {u"move-right"_s});
    plunio::GameWorld &w = play.world;
    // Whatever the level setup left selected would decide where the first block goes.
    w.blocks->clearSelection();
    // Nothing selected: appended to the shown event.
    QVERIFY(w.game->blockAdded(move(u"move-right"_s, 5)) >= 0);
    QCOMPARE(namesOf(w.editor->eventLists()->list(0)), (QStringList{u"move-right1"_s, u"move-right5"_s}));
    // The same move on the selected move: its count grows, no new block.
    QVERIFY(w.game->blockAdded(move(u"move-right"_s)) >= 0);
    // This relies on the previous add having selected its new block: 5 + 1 gives 6, while the
    // first move-right keeps its 1.
    QCOMPARE(namesOf(w.editor->eventLists()->list(0)), (QStringList{u"move-right1"_s, u"move-right6"_s}));
    // Another kind goes right after it; with the add-before switch, before.
    QVERIFY(w.game->blockAdded(move(u"move-up"_s, 2)) >= 0);
    // Switched on only after move-up2 was placed behind move-right6. The selection is now
    // move-up2, so move-down1 lands between the two.
    w.blocks->setAddBeforeBlock(true);
    QVERIFY(w.game->blockAdded(move(u"move-down"_s, 1)) >= 0);
    QCOMPARE(namesOf(w.editor->eventLists()->list(0)),
             (QStringList{u"move-right1"_s, u"move-right6"_s, u"move-down1"_s, u"move-up2"_s}));
    // A wait onto a wait is a second block.
    w.blocks->setAddBeforeBlock(false);
    const QVariantMap wait{{u"name"_s, u"wait"_s}, {u"group"_s, u"action"_s}, {u"type"_s, u"action"_s},
                           {u"data"_s, QVariantMap{{u"repetitions"_s, 1}}}};
    w.game->blockAdded(wait);
    w.game->blockAdded(wait);
    // Merged waits would show as a single wait2 and this count would be 0.
    QCOMPARE(namesOf(w.editor->eventLists()->list(0)).count(u"wait1"_s), 2);
}

void TestEditing::loopSlotTakesTheNextBlock()
{
    Play play({u"M..E"_s}, {u"move-right"_s});
    plunio::GameWorld &w = play.world;
    w.blocks->clearSelection();
    // The returned value is the engine's block id, used below to look the loop up again.
    const int loop = w.game->blockAdded({{u"name"_s, u"repeat"_s}, {u"type"_s, u"loop"_s},
                                         {u"data"_s, QVariantMap{{u"repetitions"_s, 2}}}});
    QVERIFY(loop >= 0);
    // Adding a loop moves the selection to its empty slot, which is what sends the next block
    // inside instead of behind it.
    QVERIFY(w.blocks->selectedItem()->isSlot());
    QVERIFY(w.game->blockAdded(move(u"move-right"_s)) >= 0);
    const plunio::BlockList *list = w.editor->eventLists()->list(0);
    const plunio::BlockItem *inLoop = list->at(list->count() - 1);
    QCOMPARE(inLoop->name(), u"repeat"_s);
    QCOMPARE(namesOf(inLoop->model()), QStringList{u"move-right1"_s});
    // The editor's inner list and the engine's queue are separate records of the loop's content,
    // so both are checked.
    QCOMPARE(w.engine->getBlockById(loop).toMap().value(u"queue"_s).toList().size(), 1);
}

void TestEditing::emptyPlaceholderIsReplaced()
{
    Play play({u"M..E"_s}, {u"move-right"_s});
    plunio::GameWorld &w = play.world;
    // The first block becomes a placeholder, which is selected and then replaced.
    const plunio::BlockItem *first = w.editor->eventLists()->list(0)->at(0);
    w.game->removeBlock(QString::number(first->blockId()), true);
    QVERIFY(w.engine->isAnyEmptyBlock());
    // Row 0 is read again because the removal changes what stands there: a list that loses its
    // only block shows a placeholder.
    plunio::BlockItem *placeholder = w.editor->eventLists()->list(0)->at(0);
    QCOMPARE(placeholder->name(), u"empty"_s);
    w.blocks->select(placeholder);
    QVERIFY(w.game->blockAdded(move(u"move-up"_s, 4)) >= 0);
    QVERIFY(!w.engine->isAnyEmptyBlock());
    // A single entry proves a replacement; an insertion next to the placeholder would leave two
    // rows.
    QCOMPARE(namesOf(w.editor->eventLists()->list(0)), QStringList{u"move-up4"_s});
}

void TestEditing::events()
{
    Play play({u"M..E"_s}, {u"move-right"_s});
    plunio::GameWorld &w = play.world;
    w.game->eventAdded({{u"name"_s, u"receive-message"_s}, {u"envelope"_s, u"ENVELOPE_2"_s}});
    // The engine's event type is built around the envelope: ENVELOPE_2 becomes
    // MESSAGE_ENVELOPE_2_main.
    QVERIFY(w.engine->hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
    QCOMPARE(w.editor->events()->get(1).value(u"mEnvelope"_s).toString(), u"ENVELOPE_2"_s);
    // Row 0 is the event the level started with, so the added one is row 1. Changing its kind must
    // remove the old type from the engine and also empty the envelope in the row.
    w.game->eventEdited({{u"name"_s, u"play-btn"_s}}, 1);
    QVERIFY(!w.engine->hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
    QCOMPARE(w.editor->events()->get(1).value(u"mEnvelope"_s).toString(), QString());
    // No name is passed in; the game numbers new functions itself, counting up from F1.
    QCOMPARE(w.game->functionAdded({}), u"F1"_s);
    QCOMPARE(w.game->functionAdded({}), u"F2"_s);
}

QTEST_GUILESS_MAIN(TestEditing)
#include "test_editing.moc"
