// The creator and selector dialogs of the dialog set: what each answers on OK, from the board
// and heroes it is given, and that Cancel leaves the answer pending.
#include "board/boardmodel.h"
#include "characters/charactersmodel.h"
#include "dialogs/gamedialogs.h"
#include "engine/scheduler.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// Omitted arguments stay null strings, so field(u"EMPTY"_s) still carries the same five keys as a
// filled cell.
QVariantMap field(const QString &type, const QString &item = {}, const QString &foreground = {})
{
    return {{u"type"_s, type}, {u"item"_s, item}, {u"foreground"_s, foreground}, {u"image"_s, QString()},
            {u"orientation"_s, 0}};
}

// A dialog set over a 3 x 1 board: a coin, an opponent and an empty cell.
struct Set {
    // With `withBoard` false the board stays as constructed, which the tests use for the cases
    // with nothing to collide with or pick.
    explicit Set(bool withBoard = true)
    {
        if (withBoard) {
            const bool loaded = board.deserialize(
                {{u"columns"_s, 3},
                 {u"rows"_s, 1},
                 {u"fields"_s, QVariantList{field(u"GATHER"_s, u"coin"_s, u"coin.png"_s),
                                             field(u"OPPONENT"_s, u"ghost"_s, u"ghost.png"_s), field(u"EMPTY"_s)}}});
            // A failed QVERIFY would only return from this constructor and let the test go on with
            // a bad board; qFatal ends the run.
            if (!loaded)
                qFatal("test board not loaded");
        }
        GameDialogsParts parts;
        parts.board = &board;
        parts.characters = &characters;
        dialogs = std::make_unique<GameDialogs>(scheduler, parts);
    }
    // Presses OK and lets the promise settle.
    void ok(PlainDialog *dialog)
    {
        // Also serves where OK is refused: the promise is then still pending after the deferred
        // work has run, not merely not settled yet.
        dialog->accept();
        scheduler.runDeferred();
    }

    // Members are destroyed in reverse order, so `dialogs` stays last: it goes first, while the
    // scheduler, board and characters handed to it still exist.
    ManualScheduler scheduler;
    BoardModel board;
    CharactersModel characters;
    std::unique_ptr<GameDialogs> dialogs;
};

QVariantMap answer(const QString &event, const QVariant &character)
{
    return {{u"event"_s, event}, {u"character"_s, character}};
}

// A QVariant that holds a nullptr_t. It is null yet valid, unlike QVariant(), and the check in
// programCreator() depends on that difference.
const QVariant none = QVariant::fromValue(nullptr);

} // namespace

// Each slot builds its own Set, and programCreator() does so for each data row, so no choice made
// in one case reaches another.
class TestPlainDialogs : public QObject
{
    Q_OBJECT

private slots:
    void programCreator_data();
    void programCreator();
    void collisionNeedsAField();
    void messageSayAndDirection();
    void itemSelector();
    void cancelLeavesPending();
};

void TestPlainDialogs::programCreator_data()
{
    // An empty kind or hero and a field index of -1 mean that the row leaves that setting as the
    // dialog opened it.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<QVariantMap>("expected");

    QTest::newRow("as it opens: run, main") << QString() << QString() << -1 << answer(u"RUN"_s, u"main"_s);
    QTest::newRow("click of b2") << u"MOUSE_CLICK"_s << u"b2"_s << -1 << answer(u"MOUSE_CLICK"_s, u"b2"_s);
    QTest::newRow("message 2 to b1") << u"MESSAGE_2"_s << u"b1"_s << -1 << answer(u"MESSAGE_2"_s, u"b1"_s);
    QTest::newRow("star key has no hero") << u"KEY_STAR"_s << u"b1"_s << -1 << answer(u"KEY_STAR"_s, none);
    // A collision answer joins the kind, the field's type and its item. No field is chosen here,
    // so the first one, the coin, gives COLLISION_GATHER_coin; index 1 in the next row gives
    // COLLISION_OPPONENT_ghost.
    QTest::newRow("collide with the coin") << u"COLLISION"_s << QString() << -1
                                           << answer(u"COLLISION_GATHER_coin"_s, u"main"_s);
    QTest::newRow("b1 collides with the opponent")
        << u"COLLISION"_s << u"b1"_s << 1 << answer(u"COLLISION_OPPONENT_ghost"_s, u"b1"_s);
    // Index 7 is also beyond the two fields on offer. The expected answer equals that of the first
    // row, where nothing is set.
    QTest::newRow("unknown kind and hero are ignored") << u"KEY_SPACE"_s << u"nobody"_s << 7
                                                       << answer(u"RUN"_s, u"main"_s);
}

void TestPlainDialogs::programCreator()
{
    QFETCH(QString, kind);
    QFETCH(QString, hero);
    QFETCH(int, fieldIndex);
    QFETCH(QVariantMap, expected);
    Set set;
    Promise promise = set.dialogs->showCreateProgram();
    ProgramCreatorModel *creator = set.dialogs->programCreator();
    QVERIFY(creator->visible());
    QCOMPARE(creator->kinds().size(), 15);
    QCOMPARE(creator->heroes().size(), 3);
    // The board has three cells, but the empty one is not offered as something to collide with.
    QCOMPARE(creator->fields().size(), 2);
    if (!kind.isEmpty())
        creator->setKind(kind);
    if (!hero.isEmpty())
        creator->setHero(hero);
    if (fieldIndex >= 0)
        creator->setFieldIndex(fieldIndex);
    set.ok(creator);
    QVERIFY(!creator->visible());
    QVERIFY(promise.isFulfilled());
    const QVariantMap value = promise.value().toMap();
    QCOMPARE(value.value(u"event"_s), expected.value(u"event"_s));
    const QVariant character = value.value(u"character"_s);
    // A key missing from the map would also read as null, since value() then returns an invalid
    // QVariant. The type check tells that apart from an explicit null, as the star key row
    // expects.
    if (expected.value(u"character"_s).isNull())
        QVERIFY2(character.isNull() && character.metaType() == QMetaType::fromType<std::nullptr_t>(),
                 "a kind without hero answers null");
    else
        QCOMPARE(character, expected.value(u"character"_s));
}

void TestPlainDialogs::collisionNeedsAField()
{
    Set set(false);
    Promise promise = set.dialogs->showCreateProgram();
    ProgramCreatorModel *creator = set.dialogs->programCreator();
    creator->setKind(u"COLLISION"_s);
    // The kind can be chosen without a field, but it blocks OK until another kind is set.
    QVERIFY(!creator->canAccept());
    set.ok(creator);
    QVERIFY2(creator->visible() && promise.isPending(), "no field to collide with: OK answers nothing");
    // The refused OK left the dialog open with its first promise, so a kind that needs no field
    // can still answer that same promise.
    creator->setKind(u"KEY_UP"_s);
    set.ok(creator);
    QCOMPARE(promise.value().toMap().value(u"event"_s), QVariant(u"KEY_UP"_s));
}

void TestPlainDialogs::messageSayAndDirection()
{
    Set set;
    Promise first = set.dialogs->showCreateMessage();
    set.ok(set.dialogs->messageCreator());
    QCOMPARE(first.value(), QVariant(u"1"_s));
    Promise second = set.dialogs->showCreateMessage();
    // Two choices before OK: the last one counts, and the answer is the string "2", not a number.
    set.dialogs->messageCreator()->setCurrent(u"3"_s);
    set.dialogs->messageCreator()->setCurrent(u"2"_s);
    set.ok(set.dialogs->messageCreator());
    QCOMPARE(second.value(), QVariant(u"2"_s));

    Promise said = set.dialogs->showCreateSayMessage();
    set.dialogs->sayCreator()->setText(u"Hello, b1!"_s);
    set.ok(set.dialogs->sayCreator());
    QCOMPARE(said.value(), QVariant(u"Hello, b1!"_s));

    DirectionSelectorModel *directions = set.dialogs->directionSelector();
    // Before a pick the direction is -1, and OK is still accepted and answers that -1, unlike the
    // item selector with nothing to pick.
    QCOMPARE(directions->current(), -1);
    Promise untouched = set.dialogs->selectDirection();
    set.ok(directions);
    QCOMPARE(untouched.value(), QVariant(-1));
    // Pairs of the number set and the number answered. 0, 1, 2, 3 and 5 come back unchanged; 4 and
    // -7 are answered with 5, which is also the pick just before them, so keep {5, 5} ahead of
    // them.
    const QList<QPair<int, int>> picks = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {4, 5}, {-7, 5}};
    for (const auto &[asked, chosen] : picks) {
        Promise p = set.dialogs->selectDirection();
        directions->setCurrent(asked);
        set.ok(directions);
        QCOMPARE(p.value(), QVariant(chosen));
    }
}

void TestPlainDialogs::itemSelector()
{
    Set set;
    // Fills the third cell, index 2, which was empty. This comes before init() so that the key is
    // on the board when the selector is prepared.
    set.board.merge(2, field(u"GATHER"_s, u"key_gold"_s, u"key.png"_s));
    set.dialogs->init();
    ItemSelectorModel *items = set.dialogs->itemSelector();
    // Three cells are filled now, but the opponent is not an item to pick, which leaves the coin
    // at index 0 and the key at index 1.
    QCOMPARE(items->entries().size(), 2);
    Promise first = set.dialogs->selectItem();
    set.ok(items);
    QCOMPARE(first.value(), QVariant(u"coin"_s));
    Promise second = set.dialogs->selectItem();
    items->setCurrentIndex(1);
    set.ok(items);
    QCOMPARE(second.value(), QVariant(u"key_gold"_s));

    // A board with nothing to pick: OK has nothing to answer.
    Set bare(false);
    bare.dialogs->init();
    Promise nothing = bare.dialogs->selectItem();
    bare.ok(bare.dialogs->itemSelector());
    QVERIFY(nothing.isPending());
    // A cancelled dialog also leaves its promise pending, so visibility is what shows that OK was
    // refused rather than the dialog closed.
    QVERIFY(bare.dialogs->itemSelector()->visible());
}

void TestPlainDialogs::cancelLeavesPending()
{
    Set set;
    // These pointers are taken before init() and used after it, so the test relies on init()
    // keeping the same dialog objects.
    QList<PlainDialog *> all = {set.dialogs->programCreator(), set.dialogs->messageCreator(),
                                set.dialogs->sayCreator(), set.dialogs->directionSelector(),
                                set.dialogs->itemSelector()};
    set.dialogs->init();
    // The five dialogs are open at once, their promises in the same order as `all`; promises.at(1)
    // below is therefore the message creator's.
    const QList<Promise> promises = {set.dialogs->showCreateProgram(), set.dialogs->showCreateMessage(),
                                     set.dialogs->showCreateSayMessage(), set.dialogs->selectDirection(),
                                     set.dialogs->selectItem()};
    for (PlainDialog *d : all) {
        // The spy is connected before cancel(), so it would count an answer sent by the cancel as
        // well as by the late OK.
        QSignalSpy answered(d, &PlainDialog::answered);
        d->cancel();
        QVERIFY(!d->visible());
        d->accept(); // a late OK of a closed dialog answers nothing
        QCOMPARE(answered.count(), 0);
    }
    // Deferred work runs before the check, so an answer that was only queued would show up here.
    set.scheduler.runDeferred();
    for (const Promise &p : promises)
        QVERIFY(p.isPending());
    // Opened again, the dialog answers a new promise.
    Promise again = set.dialogs->showCreateMessage();
    QVERIFY(!again.sameAs(promises.at(1)));
    set.ok(set.dialogs->messageCreator());
    QVERIFY(again.isFulfilled());
    // Answering the new promise must not settle the cancelled one from the earlier opening.
    QVERIFY(promises.at(1).isPending());
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPlainDialogs)
#include "test_plaindialogs.moc"
