/*
 * Drives the models behind the block-parameter popups without a window: the cases feed them
 * digits, signs, items, directions and tab changes, then check the header text, the selection and
 * whether Submit is allowed. The models that need the editor's lists read them from a fake source,
 * which init() builds anew before each case with a and b as variables. Tests with many inputs come
 * in pairs, a _data function that lists rows and a function of the same name that replays one row.
 * Later cases use the whole set of models, where one popup hands its state to another, as when
 * going back from the envelope popup restores the edit of the event popup.
 */
#include "popups/callvalues.h"
#include "popups/eventstartchoice.h"
#include "popups/expressionentry.h"
#include "popups/itemchoice.h"
#include "popups/numberentry.h"
#include "popups/parameternames.h"
#include "popups/popupmodels.h"
#include "popups/popupsources.h"
#include "popups/variablechoice.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// The editor's lists as a small table: the items the cases use, with the editor's directions.
class FakeSources : public PopupSources
{
public:
    QStringList vars;
    // Tests assign these rows directly and no signal follows, so they must be in place before
    // editEvent() reads them.
    QList<QVariantMap> events;

    // The list is stored before the signal goes out, so a listener that calls variables() in
    // response already gets the new names.
    void setVariables(const QStringList &names)
    {
        vars = names;
        emit variablesChanged();
    }
    QStringList variables() const override { return vars; }
    // Returns three values: lower-case name, picture path and whether the item works beside the
    // hero. PLANT gives plant, qrc:/PLANT.png and true; POISON ends in false; an unknown name
    // gives an empty list.
    QVariantList itemData(const QString &name) const override
    {
        static const QStringList aside = {u"PLANT"_s, u"WOOD"_s, u"KNIFE"_s, u"NOTE_1"_s, u"NOTE_2"_s, u"b1"_s,
                                          u"BIGROCK"_s, u"KEY_RED"_s};
        static const QStringList notAside = {u"POISON"_s, u"ENVELOPE_4"_s, u"ENVELOPE_5"_s};
        if (!aside.contains(name) && !notAside.contains(name))
            return {};
        return {name.toLower(), u"qrc:/"_s + name + u".png"_s, aside.contains(name)};
    }
    QStringList itemDirections(const QString &item) const override
    {
        // Keys must be handled first: KEY_RED is also in the aside list and would otherwise get
        // the four push directions instead of UNDER alone.
        if (item.startsWith(u"KEY_"))
            return {u"UNDER"_s};
        // For an unknown item value(2) is an invalid variant, which converts to false, so unknown
        // items and those not used aside both get no directions.
        return itemData(item).value(2).toBool() ? pushDirections() : QStringList();
    }
    // value() returns an empty map for an index outside the list, -1 included.
    QVariantMap eventRow(int index) const override { return events.value(index); }
    // The order counts here and in pushDirections(): the cases expect the first entry to be
    // preselected, UNDER for board conditions and notes, DOWN for pushes and items such as PLANT.
    QStringList gameDirections() const override { return {u"UNDER"_s, u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s}; }
    QStringList pushDirections() const override { return {u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s}; }
    QStringList envelopes() const override { return {u"ENVELOPE_4"_s, u"ENVELOPE_5"_s}; }
    QStringList notes() const override { return {u"NOTE_1"_s, u"NOTE_2"_s}; }
    QStringList heroes() const override { return {u"main"_s, u"b1"_s, u"b2"_s}; }
    QStringList collisionItems() const override { return {u"KNIFE"_s, u"PICK"_s}; }
};

} // namespace

// The entry rules of the block-parameter popups, driven as a child presses keys and items.
class TestPopupModels : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void numberEntry_data();
    void numberEntry();
    void numberVariablesTabWaitsForAVariable();

    void typedCondition_data();
    void typedCondition();
    void conditionFromItems_data();
    void conditionFromItems();
    void conditionTabChangeDropsABoardItemWithItsField();
    void typingAfterAnItemFollowsTheText();

    void variableValue_data();
    void variableValue();
    void variableValueKeepsNothingFromAnEarlierOpening();

    void itemChoices();
    void pushPreselectsTheEditedDirection();
    void messageChoices();
    void newVariableLetters();

    void parameterNames();
    void editedParametersKeepTheirOrder();
    void binWhileEditingStaysAnEdit();
    void parameterThatBecameAVariableIsRefused();

    void callValues();
    void callValuesAreValidated_data();
    void callValuesAreValidated();

    void editingAProgramReadsItsStartBack();
    void backFromTheEnvelopeStaysInEditMode();
    void tutorialAnswersTakeTheChildsChoice();

    void spacingRule_data();
    void spacingRule();

private:
    // The models under test hold this pointer but are locals of their test, so they are gone
    // before the next init() deletes the object.
    FakeSources *m_sources = nullptr;
};

// Qt Test calls this before each test function and again before each data row, so a changed
// variable list never reaches the next case. On the first call the pointer is null and the delete
// does nothing.
void TestPopupModels::init()
{
    delete m_sources;
    m_sources = new FakeSources;
    m_sources->setVariables({u"a"_s, u"b"_s});
}

void TestPopupModels::numberEntry_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("keys");
    // One entry for each key: the header expected right after it, with an empty string where
    // nothing is chosen.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("a new count: 4, 42, then a third digit starts again: 7, 75")
        << QString() << QStringList{u"4"_s, u"2"_s, u"7"_s, u"5"_s}
        << QStringList{u"4"_s, u"42"_s, u"7"_s, u"75"_s};
    QTest::newRow("an edited 12: the first digit replaces it, the second extends it")
        << u"12"_s << QStringList{u"3"_s, u"4"_s} << QStringList{u"3"_s, u"34"_s};
    // The header is text and not a number, so 0 followed by 5 stays 05.
    QTest::newRow("zero and a leading zero are taken as typed")
        << QString() << QStringList{u"0"_s, u"5"_s} << QStringList{u"0"_s, u"05"_s};
    // The 1 shown at a fresh start gives way to the first digit, so 4 shows 4 and not 14. The 1
    // that returns from the Variables tab counts as typed, so 3 extends it to 13.
    QTest::newRow("5, the Variables tab and back shows 1; the next digit is appended")
        << QString() << QStringList{u"5"_s, u"tab:1"_s, u"tab:0"_s, u"3"_s}
        << QStringList{u"5"_s, QString(), u"1"_s, u"13"_s};
    QTest::newRow("a variable replaces the count")
        << u"7"_s << QStringList{u"tab:1"_s, u"var:a"_s} << QStringList{QString(), u"a"_s};
}

void TestPopupModels::numberEntry()
{
    QFETCH(QString, edited);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, shown);
    NumberEntry entry;
    entry.reset();
    QCOMPARE(entry.headerValue(), u"1"_s);
    // An empty text stands for a new block; the second argument tells init() whether an existing
    // one is being edited.
    entry.init(edited, !edited.isEmpty());
    for (int i = 0; i < keys.size(); ++i) {
        const QString &key = keys.at(i);
        // The row's keys are a small script: tab:0 and tab:1 switch tabs, var: is followed by a
        // variable's name, which mid(4) cuts out, and anything else is a digit.
        if (key == u"tab:0")
            entry.showNumbers();
        else if (key == u"tab:1")
            entry.showVariables();
        else if (key.startsWith(u"var:"))
            entry.chooseVariable(key.mid(4));
        else
            entry.pressDigit(key);
        // Checked after every key, not just at the end, so a wrong step in between cannot be
        // hidden by a right final value. Submit must be allowed exactly while the header shows
        // something.
        QCOMPARE(entry.headerValue(), shown.at(i));
        QCOMPARE(entry.canSubmit(), !shown.at(i).isEmpty());
    }
}

// Submit follows the content through four states: nothing after construction, 1 after reset(),
// nothing again on the Variables tab, and finally the variable b.
void TestPopupModels::numberVariablesTabWaitsForAVariable()
{
    NumberEntry entry;
    QVERIFY(!entry.canSubmit()); // the very first opening starts empty
    entry.reset();
    QVERIFY(entry.canSubmit());
    entry.showVariables();
    QVERIFY(!entry.canSubmit());
    entry.chooseVariable(u"b"_s);
    QVERIFY(entry.canSubmit());
}

void TestPopupModels::typedCondition_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("submit");
    // Counts the keys that were not taken; a refused key leaves the text as it was and the
    // following keys go on from there.
    QTest::addColumn<int>("refused");
    // Each part between spaces is one key press, so "a < = 5" is four presses and <= is built from
    // two of them.
    auto keys = [](const char *text) { return QString::fromLatin1(text).split(u' '); };
    QTest::newRow("a, <, =, 5 gives a <= 5") << keys("a < = 5") << u"a <= 5"_s << true << 0;
    QTest::newRow("a < alone cannot be submitted") << keys("a <") << u"a <"_s << false << 0;
    QTest::newRow("numbers grow on both sides") << keys("1 2 > 5 0") << u"12 > 50"_s << true << 0;
    QTest::newRow("two variables") << keys("a < b") << u"a < b"_s << true << 0;
    QTest::newRow("not equal is typed with ! and =") << keys("a ! = b") << u"a != b"_s << true << 0;
    QTest::newRow("equal needs two signs") << keys("3 = = 3") << u"3 == 3"_s << true << 0;
    // A lone = can only grow into ==, so the second 3 is refused and the text stops at "3 =",
    // which is not complete enough to submit.
    QTest::newRow("a single = is not an operator: no operand after it") << keys("3 = 3") << u"3 ="_s << false << 1;
    QTest::newRow("<< is refused") << keys("3 < < 4") << u"3 < 4"_s << true << 1;
    // Traced: 3 and = give "3 =", < is refused, the next = makes "3 ==" and 4 completes "3 == 4",
    // with one refusal.
    QTest::newRow("=< is refused") << keys("3 = < = 4") << u"3 == 4"_s << true << 1;
    QTest::newRow("a sign after the second operand is refused") << keys("a < 5 >") << u"a < 5"_s << true << 1;
    QTest::newRow("a digit after a variable is refused") << keys("a 1 < 2") << u"a < 2"_s << true << 1;
    QTest::newRow("a variable after a digit is refused") << keys("1 a < 2") << u"1 < 2"_s << true << 1;
    // Two refusals: x is not among the variables a and b, and < then has no operand before it.
    // Only the 2 is taken.
    QTest::newRow("a letter that is no variable is refused") << keys("x < 2") << u"2"_s << false << 2;
    QTest::newRow("no sign before an operand") << keys("< 2") << u"2"_s << false << 1;
    // With + refused, the 3 arrives straight after the 2 and extends the number to 23.
    QTest::newRow("arithmetic signs are not comparison signs") << keys("2 + 3") << u"23"_s << false << 1;
}

void TestPopupModels::typedCondition()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(bool, submit);
    QFETCH(int, refused);
    ExpressionEntry entry(ExpressionEntry::Kind::Comparison, m_sources);
    int refusals = 0;
    for (const QString &key : keys) {
        // Asked before the press, since a taken key changes the text that the answer depends on.
        // The two results must agree for every key.
        const bool offered = entry.acceptsKey(key);
        const bool taken = entry.pressKey(key);
        QCOMPARE(taken, offered);
        refusals += taken ? 0 : 1;
    }
    QCOMPARE(entry.headerValue(), shown);
    QCOMPARE(entry.canSubmit(), submit);
    QCOMPARE(refusals, refused);
}

void TestPopupModels::conditionFromItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("fromInventory");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("rowShown");
    // UNDER is not among PLANT's own item directions, so a board condition takes its fields from
    // the game's full list and starts with that list's first one.
    QTest::newRow("a plant on the board is looked for on the hero's field first")
        << u"PLANT"_s << false << u"UNDER"_s << true;
    QTest::newRow("a plant carried needs no field") << u"PLANT"_s << true << QString() << false;
    QTest::newRow("a knife carried") << u"KNIFE"_s << true << QString() << false;
}

void TestPopupModels::conditionFromItems()
{
    QFETCH(QString, item);
    QFETCH(bool, fromInventory);
    QFETCH(QString, direction);
    QFETCH(bool, rowShown);
    ExpressionEntry entry(ExpressionEntry::Kind::Comparison, m_sources);
    // The typed 4 is there to be replaced: choosing an item must empty the header text, since a
    // condition is either typed or about an item.
    entry.pressKey(u"4"_s);
    entry.chooseItem(item, fromInventory);
    QCOMPARE(entry.headerValue(), QString());
    QCOMPARE(entry.selectedItemType(), item);
    QCOMPARE(entry.inventory(), fromInventory);
    QCOMPARE(entry.itemNeedsDirection(), rowShown);
    // An item without a field has an invalid variant here, which reads as an empty string, so one
    // comparison serves both kinds of row.
    QCOMPARE(entry.selectedItemDirection().toString(), direction);
    QVERIFY(entry.canSubmit());
    // A direction is taken only where the row is shown.
    entry.chooseDirection(u"LEFT"_s);
    QCOMPARE(entry.selectedItemDirection().toString(), rowShown ? u"LEFT"_s : QString());
}

void TestPopupModels::conditionTabChangeDropsABoardItemWithItsField()
{
    ExpressionEntry entry(ExpressionEntry::Kind::Comparison, m_sources);
    entry.showPage(3);
    entry.chooseItem(u"PLANT"_s, false);
    entry.chooseDirection(u"RIGHT"_s);
    // Leaving the page drops the board item together with its direction, so no field is left
    // behind without an item and Submit is withdrawn.
    entry.showPage(0);
    QCOMPARE(entry.selectedItemType(), QString());
    QVERIFY(!entry.selectedItemDirection().isValid());
    QVERIFY(!entry.canSubmit());

    // A carried item needs no field and survives a tab change.
    entry.showPage(2);
    entry.chooseItem(u"KNIFE"_s, true);
    entry.showPage(3);
    QCOMPARE(entry.selectedItemType(), u"KNIFE"_s);
    QVERIFY(entry.inventory());
    QVERIFY(entry.canSubmit());
}

void TestPopupModels::typingAfterAnItemFollowsTheText()
{
    ExpressionEntry entry(ExpressionEntry::Kind::Comparison, m_sources);
    entry.chooseItem(u"KNIFE"_s, true);
    // Typing gives the item up, picture included. A lone a is not a condition, so Submit is
    // refused at this point; it would still be allowed if the knife counted.
    entry.pressKey(u"a"_s);
    QCOMPARE(entry.headerIconSource(), QString());
    QCOMPARE(entry.headerValue(), u"a"_s);
    QVERIFY(!entry.canSubmit());
    entry.pressKey(u"<"_s);
    entry.pressKey(u"3"_s);
    QVERIFY(entry.canSubmit());
}

void TestPopupModels::variableValue_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("submit");
    // Empty parts are skipped so that the row with no keys presses nothing; a plain split would
    // yield one empty key.
    auto keys = [](const char *text) { return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts); };
    QTest::newRow("nothing typed or chosen: no Submit") << keys("") << QString() << false;
    QTest::newRow("1, 0, * and b give 10 * b") << keys("1 0 * b") << u"10 * b"_s << true;
    QTest::newRow("one operand alone is a value") << keys("a") << u"a"_s << true;
    QTest::newRow("a + alone is not") << keys("a +") << u"a +"_s << false;
    QTest::newRow("one arithmetic sign only") << keys("a + - 1") << u"a + 1"_s << true;
    // Both < and 1 are refused, the digit because it follows a variable. What remains is a, which
    // is a full value here although it would not be a full condition.
    QTest::newRow("comparison signs are not offered") << keys("a < 1") << u"a"_s << true;
}

void TestPopupModels::variableValue()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(bool, submit);
    ExpressionEntry entry(ExpressionEntry::Kind::Arithmetic, m_sources);
    for (const QString &key : keys)
        entry.pressKey(key);
    // Refused keys show only in the header, as the result of pressKey() is not looked at here.
    QCOMPARE(entry.headerValue(), shown);
    QCOMPARE(entry.canSubmit(), submit);
}

void TestPopupModels::variableValueKeepsNothingFromAnEarlierOpening()
{
    ExpressionEntry entry(ExpressionEntry::Kind::Arithmetic, m_sources);
    entry.chooseItem(u"WOOD"_s, true);
    QVERIFY(entry.canSubmit());
    // One reset() has to clear the item, the text and the carried flag together; any one left over
    // would show up in the next opening of the same object.
    entry.reset();
    QCOMPARE(entry.selectedItemType(), QString());
    QCOMPARE(entry.headerValue(), QString());
    QVERIFY(!entry.inventory());
    QVERIFY(!entry.canSubmit());
}

void TestPopupModels::itemChoices()
{
    ItemChoice use(ItemChoice::Kind::Item, m_sources);
    QVERIFY(!use.canSubmit());
    use.chooseItem(u"PLANT"_s);
    QCOMPARE(use.directions(), (QStringList{u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s}));
    QCOMPARE(use.selectedItemDirection().toString(), u"DOWN"_s);
    QVERIFY(use.canSubmit());
    use.chooseDirection(u"LEFT"_s);
    // Choosing an item again, even the same one, starts its direction over at the first one
    // offered, so LEFT falls back to DOWN.
    use.chooseItem(u"PLANT"_s);
    QCOMPARE(use.selectedItemDirection().toString(), u"DOWN"_s);
    use.chooseDirection(u"UNDER"_s); // not offered for a plant
    QCOMPARE(use.selectedItemDirection().toString(), u"DOWN"_s);

    // A change of item replaces the offered directions too: a key leaves UNDER alone, and the
    // preselection moves to it from DOWN.
    use.chooseItem(u"KEY_RED"_s);
    QCOMPARE(use.directions(), QStringList{u"UNDER"_s});
    QCOMPARE(use.selectedItemDirection().toString(), u"UNDER"_s);

    // An item with no directions has an invalid variant as its direction, not an empty string.
    use.chooseItem(u"POISON"_s);
    QVERIFY(use.directions().isEmpty());
    QVERIFY(!use.selectedItemDirection().isValid());

    // An edited block opens with its own item, picture and direction.
    use.loadBlock(u"KNIFE"_s, u"qrc:/knife.png"_s, u"LEFT"_s);
    QCOMPARE(use.selectedItemType(), u"KNIFE"_s);
    QCOMPARE(use.headerIconSource(), u"qrc:/knife.png"_s);
    QCOMPARE(use.selectedItemDirection().toString(), u"LEFT"_s);

    use.reset();
    QCOMPARE(use.selectedItemType(), QString());
    QVERIFY(!use.canSubmit());

    ItemChoice energy(ItemChoice::Kind::Item, m_sources);
    energy.chooseItem(u"b1"_s);
    QCOMPARE(energy.selectedItemDirection().toString(), u"DOWN"_s);
}

void TestPopupModels::pushPreselectsTheEditedDirection()
{
    ItemChoice push(ItemChoice::Kind::Push, m_sources);
    QVERIFY(!push.canSubmit());
    // A push has no item, so name and picture stay empty and the direction alone decides whether
    // Submit is allowed. Before any loadBlock() or reset() there is none.
    push.loadBlock({}, {}, u"LEFT"_s);
    QCOMPARE(push.selectedItemDirection().toString(), u"LEFT"_s);
    QVERIFY(push.canSubmit());
    push.reset();
    QCOMPARE(push.selectedItemDirection().toString(), u"DOWN"_s);
    push.loadBlock({}, {}, u"UNDER"_s); // no push goes under the hero
    QCOMPARE(push.selectedItemDirection().toString(), u"DOWN"_s);
}

void TestPopupModels::messageChoices()
{
    ItemChoice note(ItemChoice::Kind::Note, m_sources);
    note.chooseItem(u"NOTE_2"_s);
    // The fake lists NOTE_2 as an item used aside, which alone would give four directions; a note
    // choice offers all five of the game's instead and starts at UNDER.
    QCOMPARE(note.directions(), m_sources->gameDirections());
    QCOMPARE(note.selectedItemDirection().toString(), u"UNDER"_s);
    QCOMPARE(note.selectedItemMessage(), u"message2"_s);
    note.chooseDirection(u"RIGHT"_s);
    note.chooseItem(u"NOTE_1"_s);
    QCOMPARE(note.selectedItemDirection().toString(), u"UNDER"_s);
    QCOMPARE(note.selectedItemMessage(), u"message1"_s);
    note.reset();
    QCOMPARE(note.selectedItemMessage(), QString());
    QVERIFY(!note.canSubmit());

    ItemChoice send(ItemChoice::Kind::Envelope, m_sources);
    // The note and the envelope are held side by side: the note alone does not allow Submit, and
    // choosing the envelope afterwards must not drop it.
    send.chooseNote(u"NOTE_1"_s);
    QVERIFY(!send.canSubmit());
    send.chooseItem(u"ENVELOPE_5"_s);
    QVERIFY(send.canSubmit());
    QCOMPARE(send.selectedNote().toString(), u"NOTE_1"_s);
    QVERIFY(!send.selectedItemDirection().isValid());
    send.reset();
    QVERIFY(send.selectedNote().isNull());
    QVERIFY(!send.canSubmit());
}

void TestPopupModels::newVariableLetters()
{
    m_sources->setVariables({u"a"_s, u"c"_s});
    VariableChoice choice(m_sources);
    QCOMPARE(choice.letters().first(), u"b"_s);
    // Of 26 letters a and c are already variables, which leaves 24, with b the first of them.
    QCOMPARE(choice.letters().size(), 24);
    choice.choose(u"a"_s);
    QVERIFY(!choice.canSubmit());
    choice.choose(u"d"_s);
    QCOMPARE(choice.headerValue(), u"d"_s);
    QVERIFY(choice.canSubmit());
}

void TestPopupModels::parameterNames()
{
    ParameterNames names(m_sources);
    QSignalSpy refused(&names, &ParameterNames::maximumReached);
    for (const QString &letter : {u"c"_s, u"a"_s, u"d"_s, u"e"_s})
        names.toggle(letter);
    QCOMPARE(names.headerValue(), u"c d e"_s); // a is a variable
    // The fourth name fills the list, so g is refused and maximumReached is sent once. The earlier
    // refusal of a, for being a variable, did not send it.
    names.toggle(u"f"_s);
    QVERIFY(!names.toggle(u"g"_s));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(names.headerValue(), u"c d e f"_s);
    // Here false means the letter was taken out, while for g it meant a refusal, so the result
    // alone does not tell the two apart.
    QVERIFY(!names.toggle(u"d"_s));
    QCOMPARE(names.headerValue(), u"c e f"_s);
    // Removing d closes the gap: e moves from index 2 to index 1 and the order of choice is kept.
    QCOMPARE(names.parameters().value(1).toMap().value(u"name"_s).toString(), u"e"_s);
    QVERIFY(names.canSubmit());
    QVERIFY(!names.letters().contains(u"a"_s));
}

// Names are read from text separated by spaces and keep that order, so "e c" is not sorted into "c
// e".
void TestPopupModels::editedParametersKeepTheirOrder()
{
    ParameterNames names(m_sources);
    names.setEditing(true);
    names.setEditingItemIndex(2);
    names.setEditedParameters(u"e c"_s);
    QCOMPARE(names.headerValue(), u"e c"_s);
    QVERIFY(names.isChosen(u"e"_s));
}

// clear() and reset() differ in what survives: clear() empties the names but keeps the edit and
// its index, 1 here, while reset() also ends the edit and puts the index back to -1.
void TestPopupModels::binWhileEditingStaysAnEdit()
{
    ParameterNames names(m_sources);
    names.setEditing(true);
    names.setEditingItemIndex(1);
    names.setEditedParameters(u"c"_s);
    names.clear();
    QVERIFY(names.isEditing());
    QCOMPARE(names.editingItemIndex(), 1);
    QCOMPARE(names.headerValue(), QString());
    names.reset();
    QVERIFY(!names.isEditing());
    QCOMPARE(names.editingItemIndex(), -1);
}

void TestPopupModels::parameterThatBecameAVariableIsRefused()
{
    ParameterNames names(m_sources);
    names.setEditedParameters(u"c b"_s); // b has become a variable since
    QCOMPARE(names.headerValue(), u"c b"_s);
    // The letter b stays on offer although it is a variable, because otherwise it could not be
    // taken out again, and Submit is refused as long as it is chosen. Once removed it cannot be
    // picked a second time.
    QVERIFY(names.letters().contains(u"b"_s));
    QVERIFY(!names.canSubmit());
    names.toggle(u"b"_s);
    QVERIFY(names.canSubmit());
    QVERIFY(!names.toggle(u"b"_s));
}

void TestPopupModels::callValues()
{
    CallValues call(m_sources);
    // The first entry is a plain string that saveParamsToBlock() gives back at index 0, so the
    // parameters' maps start at index 1. Only x has one here, which leaves y without a value.
    call.init(u"x y"_s, {u"character"_s, QVariantMap{{u"name"_s, u"x"_s}, {u"value"_s, u"3"_s}}});
    QCOMPARE(call.selectedParameterName(), u"x"_s);
    QCOMPARE(call.headerValue(), u"3"_s);
    QVERIFY(!call.canSubmit()); // y has no value yet
    call.pressDigit(u"5"_s);     // the first digit after opening replaces
    QCOMPARE(call.headerValue(), u"5"_s);
    call.pressDigit(u"1"_s);
    QCOMPARE(call.headerValue(), u"51"_s);
    // Two digits are the most a value holds, so after 51 a third digit starts a new number.
    call.pressDigit(u"7"_s);
    QCOMPARE(call.headerValue(), u"7"_s);
    call.selectParameter(1);
    QCOMPARE(call.headerValue(), QString());
    // Variables never join: b replaces a, and the digit that follows replaces b.
    call.chooseVariable(u"a"_s);
    call.chooseVariable(u"b"_s);
    QCOMPARE(call.headerValue(), u"b"_s);
    call.pressDigit(u"4"_s);
    QCOMPARE(call.headerValue(), u"4"_s);
    call.chooseVariable(u"b"_s);
    QVERIFY(call.canSubmit());
    // The 7 typed for x was kept while y was being filled, and y now has a map of its own although
    // init() got none for it.
    const QVariantList saved = call.saveParamsToBlock();
    QCOMPARE(saved.value(0).toString(), u"character"_s);
    QCOMPARE(saved.value(1).toMap().value(u"value"_s).toString(), u"7"_s);
    QCOMPARE(saved.value(2).toMap().value(u"name"_s).toString(), u"y"_s);
    QCOMPARE(saved.value(2).toMap().value(u"value"_s).toString(), u"b"_s);

    call.reset();
    QCOMPARE(call.selectedParameterName(), QString());
    // The index reads 1 although no parameter is selected, so after reset() the empty name is what
    // tells that the call holds nothing.
    QCOMPARE(call.selectedParameterIndex(), 1);
    QVERIFY(!call.canSubmit());

    // Opened again on a call holding 9 and 4: a digit replaces the value shown, for the first
    // parameter and again for the second one once it is picked.
    call.init(u"x y"_s, {u"character"_s, QVariantMap{{u"name"_s, u"x"_s}, {u"value"_s, u"9"_s}},
                         QVariantMap{{u"name"_s, u"y"_s}, {u"value"_s, u"4"_s}}});
    call.pressDigit(u"3"_s);
    QCOMPARE(call.headerValue(), u"3"_s);
    call.pressDigit(u"2"_s);
    QCOMPARE(call.headerValue(), u"32"_s);
    // Picking a parameter makes the next digit replace again, so the 4 held by y becomes 6 and not
    // 46.
    call.selectParameter(1);
    call.pressDigit(u"6"_s);
    QCOMPARE(call.headerValue(), u"6"_s);
}

void TestPopupModels::callValuesAreValidated_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a digit") << u"0"_s << true;
    QTest::newRow("two digits") << u"42"_s << true;
    QTest::newRow("an existing variable") << u"a"_s << true;
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("three digits") << u"123"_s << false;
    QTest::newRow("a letter that is no variable") << u"z"_s << false;
    // Both a and b are variables, but the whole text has to be one name or one number of at most
    // two digits.
    QTest::newRow("names run together") << u"ab"_s << false;
    QTest::newRow("a digit and a name") << u"3a"_s << false;
}

void TestPopupModels::callValuesAreValidated()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    CallValues call(m_sources);
    QCOMPARE(call.isValidValue(value), valid);
    call.chooseVariable(u"z"_s); // not offered, so not taken
    QCOMPARE(call.headerValue(), QString());
}

void TestPopupModels::editingAProgramReadsItsStartBack()
{
    m_sources->events = {{{u"mAction"_s, u"play-btn"_s}},
                        {{u"mAction"_s, u"receive-message"_s}, {u"mEnvelope"_s, u"ENVELOPE_4"_s}}};
    EventStartChoice event(EventStartChoice::Kind::Event, m_sources);
    // Row 1 is the one that waits for a message, so the action read back must differ from the
    // play-btn that clear() restores.
    event.editEvent(1);
    QCOMPARE(event.eventAction(), u"receive-message"_s);
    QVERIFY(event.isEdit());
    event.clear(); // the bin
    QCOMPARE(event.eventAction(), u"play-btn"_s);
    QVERIFY(event.isEdit());
    event.reset();
    QVERIFY(!event.isEdit());
    QCOMPARE(event.editIndex(), -1);

    EventStartChoice receive(EventStartChoice::Kind::Receive, m_sources);
    QVERIFY(!receive.canSubmit());
    // The row's mEnvelope goes into the nested envelope choice, and that choice decides whether
    // Submit is allowed. clear() below empties it but keeps the edit.
    receive.editEvent(1);
    QCOMPARE(receive.envelope()->selectedItemType(), u"ENVELOPE_4"_s);
    QVERIFY(receive.canSubmit());
    receive.clear();
    QVERIFY(receive.isEdit());
    QVERIFY(!receive.canSubmit());
}

void TestPopupModels::tutorialAnswersTakeTheChildsChoice()
{
    PopupModels models(m_sources);
    // Nothing chosen: the first envelope, the one parameter n.
    QCOMPARE(models.receive()->tutorialEnvelope(), u"ENVELOPE_1"_s);
    QCOMPARE(models.functionParameters()->tutorialParameters(), (QVariantList{QVariantMap{{u"name"_s, u"n"_s}}}));
    models.receive()->envelope()->chooseItem(u"ENVELOPE_3"_s);
    QCOMPARE(models.receive()->tutorialEnvelope(), u"ENVELOPE_3"_s);
    models.functionParameters()->toggle(u"x"_s);
    models.functionParameters()->toggle(u"y"_s);
    // Once something is chosen the default n disappears and does not join the list: x and y make
    // two parameters, not three.
    QCOMPARE(models.functionParameters()->tutorialParameters(), models.functionParameters()->parameters());
    QCOMPARE(models.functionParameters()->tutorialParameters().size(), 2);
}

void TestPopupModels::backFromTheEnvelopeStaysInEditMode()
{
    // Both rows say play-btn, so the receive-message expected at the end cannot have been read
    // from a row; back() has to set it.
    m_sources->events = {{{u"mAction"_s, u"play-btn"_s}}, {{u"mAction"_s, u"play-btn"_s}}};
    PopupModels models(m_sources);
    models.event()->editEvent(1);
    models.event()->chooseAction(u"receive-message"_s);
    // The opener resets the event popup after its answer and opens the envelope popup.
    models.event()->reset();
    // The event popup has just lost its index, so the envelope popup must be told the row itself.
    // back() then hands both the edit mode and the index 1 over to the event popup.
    models.receive()->editEvent(1);
    models.receive()->back();
    QVERIFY(models.event()->isEdit());
    QCOMPARE(models.event()->editIndex(), 1);
    QCOMPARE(models.event()->eventAction(), u"receive-message"_s);

    // Back from adding a program stays adding.
    models.event()->reset();
    // With no row being edited back() has no index to hand over, and the event popup must not
    // enter edit mode.
    models.receive()->reset();
    models.receive()->back();
    QVERIFY(!models.event()->isEdit());
}

void TestPopupModels::spacingRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty takes the token") << QString() << u"1"_s << u"1"_s;
    QTest::newRow("a sign after an operand") << u"12"_s << u"<"_s << u"12 <"_s;
    // A space is put only where an operand and a sign meet, so < and = close up into one operator.
    QTest::newRow("a sign after a sign") << u"12 <"_s << u"="_s << u"12 <="_s;
    QTest::newRow("an operand after a sign") << u"12 <="_s << u"5"_s << u"12 <= 5"_s;
    // The rule only joins text and does not judge it: a followed by 1 gives a1 here, although the
    // condition entry refuses that key.
    QTest::newRow("an operand after an operand") << u"a"_s << u"1"_s << u"a1"_s;
}

void TestPopupModels::spacingRule()
{
    QFETCH(QString, before);
    QFETCH(QString, token);
    QFETCH(QString, after);
    // The list holds single signs only, yet "12 <=" counts as ending in a sign, so the 5 after it
    // gets its space. A token that is not in the list is treated as an operand.
    QCOMPARE(PopupModels::appendToken(before, token, {u"<"_s, u">"_s, u"="_s}), after);
}

QTEST_MAIN(TestPopupModels)
#include "test_popupmodels.moc"
