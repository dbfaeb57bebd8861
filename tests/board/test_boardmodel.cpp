// The board model: merging writes, the per-level queries, the win check, the random fields
// and the editor's board operations.
#include "boardcells.h"
#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/randomsource.h"
#include "board/toolsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

using test::rec;

// A board of `columns` x `rows` floor cells with the given records put in.
void fill(BoardModel &board, int columns, int rows, const QMap<int, QVariantMap> &cells = {})
{
    // Cells go row by row, so index i is column i % columns of row i / columns. A key outside 0 to
    // columns * rows - 1 is never looked up and has no effect.
    QList<FieldRecord> records;
    for (int i = 0; i < columns * rows; ++i)
        records.append(FieldRecord(cells.value(i, rec(u"EMPTY"_s, {{u"image"_s, u"image-1a.png"_s}}))));
    board.resetBoard(columns, rows, records);
}

// Random fields carry their candidates in data_fields as JSON text, not as a list, so the tests
// turn their candidate records into a string first.
QString json(const QVariantList &list)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Compact));
}

// Keeps one name for each entry, in order. An entry without an item key yields an empty string, so
// a stray entry still shows up in the comparison.
QStringList itemsOf(const QVariantList &entries)
{
    QStringList out;
    for (const QVariant &e : entries)
        out.append(e.toMap().value(u"item"_s).toString());
    return out;
}

// Answers the draws it was given, in order.
class ScriptedRandom : public RandomSource
{
public:
    // The draws are handed out as given, without a check against the bound, so a script has to
    // hold values the caller may use as an index. Once it runs out, further draws answer 0.
    explicit ScriptedRandom(QList<int> draws) : m_draws(std::move(draws)) {}
    int bounded(int bound) override
    {
        asked.append(bound);
        return m_draws.isEmpty() ? 0 : m_draws.takeFirst();
    }
    // The bound of each draw, in call order, so that a test can check how many draws were made and
    // over what range, not only their outcome.
    QList<int> asked;

private:
    QList<int> m_draws;
};

} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the test of the same name. The tests build their own boards, so none depends on what an
// earlier one left behind.
class TestBoardModel : public QObject
{
    Q_OBJECT

private slots:
    void writesMergeAndReplaceGivesAFreshRecord();
    void writesOutsideTheBoardAreRefused_data();
    void writesOutsideTheBoardAreRefused();
    void startsAndHeroesInBoardOrder();
    void winCheck_data();
    void winCheck();
    void itemsForTheUseBlock();
    void namesForConditions();
    void shuffleDealsEveryCandidateOnce();
    void shuffleFollowsTheDraws();
    void randomFieldPicksOneCandidate();
    void malformedRandomStopsAtThatField();
    void randomPreviewNamesEachCandidate();
    void sameSeedSameBoard();
    void switchingAField();
    void columnsAndRowsEdits();
    void lampsAndSwitchesGetPicturesByNeighbours();
    void ghostPathIsRestored();
};

void TestBoardModel::writesMergeAndReplaceGivesAFreshRecord()
{
    BoardModel board;
    fill(board, 3, 1, {{1, rec(u"DEATH"_s, {{u"data_death_type"_s, u"WATER"_s}, {u"image"_s, u"water11111111.png"_s}})}});
    // The spy is attached after the fill, so the count checked below covers the merging write
    // alone and not the setup of the board.
    QSignalSpy changed(&board, &QAbstractItemModel::dataChanged);

    // Removing a thing names only type, foreground and item: the water type stays behind.
    QVERIFY(board.set(1, {{u"type"_s, u"EMPTY"_s}, {u"foreground"_s, QString()}, {u"item"_s, QVariant::fromValue(nullptr)}}));
    const FieldRecord merged = board.at(1);
    QCOMPARE(merged.type(), u"EMPTY"_s);
    QCOMPARE(merged.dataDeathType(), u"WATER"_s);
    QCOMPARE(merged.image(), u"water11111111.png"_s);
    // A null value in a merge does not delete its key: item is still there and holds null, which
    // is why both has() and isNull() are asked.
    QVERIFY(merged.has(u"item"_s) && merged.isNull(u"item"_s));
    // Three keys were written in one call, yet views hear of it once, for row 1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);

    QVERIFY(board.replace(1, rec(u"GATHER"_s)));
    // The whole map is compared, so a leftover image, water type or null item from the merged
    // record would fail here.
    QCOMPARE(board.get(1), rec(u"GATHER"_s));

    // get() hands out a copy.
    QVariantMap copy = board.get(0);
    copy.insert(u"type"_s, u"END"_s);
    QCOMPARE(board.at(0).type(), u"EMPTY"_s);

    // One past the end appends.
    QVERIFY(board.set(3, rec(u"END"_s)));
    QCOMPARE(board.count(), 4);
}

void TestBoardModel::writesOutsideTheBoardAreRefused_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("a negative index") << -1;
    // With three cells, index 3 still appends, so 4 is the lowest index past the end that is
    // refused.
    QTest::newRow("two past the last cell") << 4;
    QTest::newRow("far outside") << 1000;
}

void TestBoardModel::writesOutsideTheBoardAreRefused()
{
    QFETCH(int, index);
    BoardModel board;
    fill(board, 3, 1);
    const QList<FieldRecord> before = board.records();
    // Each ignoreMessage() call covers one warning, and the test fails if that warning never
    // comes. Both writes therefore need their own, and a silent refusal would not pass.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"refused"_s));
    QVERIFY(!board.set(index, rec(u"END"_s)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"refused"_s));
    QVERIFY(!board.replace(index, rec(u"END"_s)));
    QCOMPARE(board.records(), before);
}

void TestBoardModel::startsAndHeroesInBoardOrder()
{
    BoardModel board;
    // On a board ten wide, index 3 lies in the first row and index 40 starts the fifth. The main
    // hero comes second on purpose, which shows that the list follows cell order and does not put
    // main first.
    fill(board, 10, 5, {{3, rec(u"START"_s, {{u"data_character"_s, u"b1"_s}})},
                        {40, rec(u"START"_s, {{u"data_character"_s, u"main"_s}})}});
    QCOMPARE(board.getCharacters(), QStringList({u"b1"_s, u"main"_s}));
    QCOMPARE(board.getOtherCharacters(), QStringList({u"b1"_s}));
    QCOMPARE(board.getStartIndex(u"main"_s).toInt(), 40);
    // A missing hero gives a null variant. Checking toInt() alone would not do, since it turns
    // null into 0, which is also a valid cell index.
    QVERIFY(board.getStartIndex(u"b2"_s).isNull());
    const QVariantList starts = board.getItemsByTypes({u"START"_s}).value(u"START"_s).toList();
    QCOMPARE(starts.size(), 2);
    QCOMPARE(starts.at(1).toMap().value(u"index"_s).toInt(), 40);
}

void TestBoardModel::winCheck_data()
{
    QTest::addColumn<QVariantMap>("cell");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("resolved");
    const QVariantMap coin = rec(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}, {u"item_type"_s, u"MUST_BE_COLLECTED"_s}});
    const QVariantMap chest = rec(u"CONTAINER"_s, {{u"item"_s, u"CHEST_GOLD"_s}, {u"data_item"_s, u"PLANT"_s},
                                                  {u"data_item_type"_s, u"MUST_BE_COLLECTED"_s}, {u"data_item_count"_s, 2}});
    // Only the type changes, as after a merging write: the opened chest still carries its coin
    // keys and a count of 2. The win check has to go by the type, or such leftovers would keep the
    // level unsolved.
    QVariantMap openedChest = chest;
    openedChest.insert(u"type"_s, u"EMPTY"_s);
    QVariantMap emptiedChest = chest;
    emptiedChest.insert(u"data_item_count"_s, 0);
    const QVariantMap fish = rec(u"OBSTACLE"_s, {{u"item"_s, u"FISH"_s}, {u"data_key"_s, u"ROD"_s}});

    QTest::newRow("a coin left on the floor") << coin << QString() << false;
    // The item name PLANT is enough by itself, while a pick needs the MUST_BE_COLLECTED mark to
    // count, as the next two rows show.
    QTest::newRow("a coin without its must-be-collected mark still counts")
        << rec(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}}) << QString() << false;
    QTest::newRow("a must-be-collected pick counts")
        << rec(u"GATHER"_s, {{u"item"_s, u"PICK"_s}, {u"item_type"_s, u"MUST_BE_COLLECTED"_s}}) << QString() << false;
    QTest::newRow("a spare pick does not count") << rec(u"GATHER"_s, {{u"item"_s, u"PICK"_s}}) << QString() << true;
    QTest::newRow("a locked chest of coins") << chest << QString() << false;
    QTest::newRow("a chest opened into floor") << openedChest << QString() << true;
    QTest::newRow("a chest with no coins left") << emptiedChest << QString() << true;
    // The covered type is GATHER, but the check looks at the present type, DARKNESS, so the hidden
    // coin does not hold up the win.
    QTest::newRow("a coin in the dark does not count")
        << rec(u"DARKNESS"_s, {{u"prevType"_s, u"GATHER"_s}, {u"item"_s, u"PLANT"_s}}) << QString() << true;
    // The item argument selects what is waited for. With an empty string it is the things to
    // collect; with FISH it is the fish alone, so the coin no longer matters.
    QTest::newRow("fish mode ignores coins") << coin << u"FISH"_s << true;
    QTest::newRow("fish mode waits for the fish") << fish << u"FISH"_s << false;
    QTest::newRow("another item is always resolved") << coin << u"KNIFE"_s << true;
}

void TestBoardModel::winCheck()
{
    QFETCH(QVariantMap, cell);
    QFETCH(QString, item);
    QFETCH(bool, resolved);
    BoardModel board;
    // The cell under test has plain floor on both sides, so the answer depends on that cell alone.
    fill(board, 3, 1, {{1, cell}});
    QCOMPARE(board.isResolved(item), resolved);
}

void TestBoardModel::itemsForTheUseBlock()
{
    BoardModel board;
    ToolsModel tools;
    board.setToolsModel(&tools);
    const QVariantMap coinChest = rec(u"CONTAINER"_s, {{u"data_item"_s, u"PLANT"_s}, {u"data_item_type"_s, u"MUST_BE_COLLECTED"_s},
                                                      {u"data_item_icon"_s, u"coin.png"_s}});
    const QVariantMap keyChest = rec(u"CONTAINER"_s, {{u"data_item"_s, u"KEY_RED"_s}, {u"data_item_icon"_s, u"key.png"_s}});
    const QVariantMap pick = rec(u"GATHER"_s, {{u"item"_s, u"PICK"_s}, {u"foreground"_s, u"pick.png"_s}});
    const QVariantMap pick2 = rec(u"GATHER"_s, {{u"item"_s, u"PICK"_s}, {u"foreground"_s, u"pick-2.png"_s}});
    // The candidates of a random field count as if they were on the board, under the same rule as
    // real cells: the knife is listed, the coin that must be collected is not.
    const QVariantMap random = rec(u"RANDOM"_s, {{u"data_fields"_s, json({rec(u"GATHER"_s, {{u"item"_s, u"KNIFE"_s}}),
                                                                          rec(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}, {u"item_type"_s, u"MUST_BE_COLLECTED"_s}})})}});
    fill(board, 6, 1, {{0, coinChest}, {1, pick}, {2, keyChest}, {3, random}, {4, pick2}});

    const QVariantList useful = board.usefulTools();
    // Names come in cell order: PICK from cell 1, KEY_RED from the chest at 2, KNIFE from the
    // random field at 3. The coin chest at 0 adds nothing, and the second pick at 4 adds no second
    // entry.
    QCOMPARE(itemsOf(useful), QStringList({u"PICK"_s, u"KEY_RED"_s, u"KNIFE"_s}));
    // The later pick's picture replaces the earlier one's, in the earlier one's place.
    QCOMPARE(useful.at(0).toMap().value(u"image"_s).toString(), u"pick-2.png"_s);

    // Until now the tools model was empty. Once both picks are off the board, only the tools model
    // can supply PICK, and its entry comes after those found on the board.
    tools.deserialize({QVariantMap{{u"name"_s, u"hero"_s}, {u"blocksActive"_s, u"0,0,0"_s}},
                       QVariantMap{{u"name"_s, u"move"_s}, {u"blocksActive"_s, u"1,1,1,1"_s}},
                       QVariantMap{{u"name"_s, u"action"_s}, {u"blocksActive"_s, u"0,1,1,0,0,0,0,1,0,0"_s}}});
    board.replace(1, rec(u"EMPTY"_s));
    board.replace(4, rec(u"EMPTY"_s));
    QCOMPARE(itemsOf(board.usefulTools()), QStringList({u"KEY_RED"_s, u"KNIFE"_s, u"PICK"_s}));
}

void TestBoardModel::namesForConditions()
{
    BoardModel board;
    const QVariantMap rock = rec(u"OBSTACLE"_s, {{u"data_key"_s, u"PICK"_s}, {u"foreground"_s, u"rock.png"_s}});
    const QVariantMap water1 = rec(u"DEATH"_s, {{u"data_death_type"_s, u"WATER"_s}, {u"image"_s, u"water-a.png"_s}});
    const QVariantMap water2 = rec(u"DEATH"_s, {{u"data_death_type"_s, u"WATER"_s}, {u"image"_s, u"water-b.png"_s}});
    const QVariantMap npc = rec(u"NPC_2"_s, {{u"data_key"_s, u"NOTE_2"_s}, {u"image"_s, u"floor.png"_s}});
    const QVariantMap door = rec(u"DOOR_BUTTON"_s, {{u"data_open_image"_s, u"button.png"_s}});
    const QVariantMap fish = rec(u"OBSTACLE"_s, {{u"item"_s, u"FISH"_s}, {u"data_key"_s, u"ROD"_s}});
    const QVariantMap random = rec(u"RANDOM"_s, {{u"data_fields"_s, json({rec(u"OBSTACLE"_s, {{u"data_key"_s, u"KNIFE"_s}})})}});
    fill(board, 8, 1, {{0, rock}, {1, water1}, {2, water2}, {3, npc}, {4, door}, {5, fish}, {6, random}});

    const QVariantList names = board.conditionItems();
    // An obstacle is named after the tool that clears it: PICK gives BIGROCK, and KNIFE inside the
    // random field gives LIANAS. The fish goes by its item instead of its ROD key. Two waters give
    // one name, one door button gives three, and END and EMPTY close the list.
    QCOMPARE(itemsOf(names), QStringList({u"BIGROCK"_s, u"WATER"_s, u"NPC_2"_s, u"DOOR_BUTTON"_s, u"SWITCH_DOOR"_s,
                                          u"SWITCH_DOOR_OPEN"_s, u"FISH"_s, u"LIANAS"_s, u"END"_s, u"EMPTY"_s}));
    // For a repeated name the first picture stays, the opposite of usefulTools(), where the later
    // picture wins.
    QCOMPARE(names.at(1).toMap().value(u"image"_s).toString(), u"water-a.png"_s);

    BoardModel empty;
    // END and EMPTY do not depend on the cells, so even a board without any offers them.
    QCOMPARE(itemsOf(empty.conditionItems()), QStringList({u"END"_s, u"EMPTY"_s}));
}

void TestBoardModel::shuffleDealsEveryCandidateOnce()
{
    const QVariantList candidates = {rec(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}}), rec(u"EMPTY"_s), rec(u"END"_s)};
    // Every member of a shuffle group carries the same candidates and the same list of member
    // indexes, its own included. There are three candidates for the three cells 1, 3 and 5.
    const QVariantMap member = rec(u"RANDOM"_s, {{u"data_mode"_s, u"SHUFFLE"_s}, {u"data_fields"_s, json(candidates)},
                                                {u"data_related_fields"_s, u"[1, 3, 5]"_s}});
    // This member is covered by darkness, so its RANDOM type sits in prevType. It must still take
    // part, or one candidate would go undealt.
    QVariantMap darkMember = member;
    darkMember.insert(u"type"_s, u"DARKNESS"_s);
    darkMember.insert(u"prevType"_s, u"RANDOM"_s);
    // Which cell gets what depends on the seed, so many seeds are tried against a rule that must
    // hold for all of them.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        RandomSource random(seed);
        BoardModel board(nullptr, &random);
        fill(board, 7, 1, {{1, member}, {3, member}, {5, darkMember}});
        QVERIFY(board.prepareRandomFields());
        QStringList dealt;
        for (int i : {1, 3, 5})
            dealt.append(board.at(i).type() == u"DARKNESS"_s ? board.at(i).prevType() : board.at(i).type());
        // Sorting removes the order of the deal, leaving only the question whether each candidate
        // was used exactly once.
        dealt.sort();
        QCOMPARE(dealt, QStringList({u"EMPTY"_s, u"END"_s, u"GATHER"_s}));
        // The member under the unlit lamp stays dark over whatever it was dealt.
        QCOMPARE(board.at(5).type(), u"DARKNESS"_s);
        // The dealt record replaces the random one: a remaining data_mode would mean that the old
        // keys were merged in.
        QVERIFY(!board.at(5).has(u"data_mode"_s));
    }
}

void TestBoardModel::shuffleFollowsTheDraws()
{
    const QVariantList candidates = {rec(u"GATHER"_s), rec(u"EMPTY"_s), rec(u"END"_s)};
    const QVariantMap member = rec(u"RANDOM"_s, {{u"data_mode"_s, u"SHUFFLE"_s}, {u"data_fields"_s, json(candidates)},
                                                {u"data_related_fields"_s, u"[0, 1, 2]"_s}});
    // Fisher-Yates from the last place down: swap 2 with 0, then 1 with 1.
    ScriptedRandom random({0, 1});
    BoardModel board(nullptr, &random);
    fill(board, 3, 1, {{0, member}, {1, member}, {2, member}});
    QVERIFY(board.prepareRandomFields());
    // Three members need two draws, below 3 and then below 2, since the first place has nothing
    // left to swap with. It also shows that the group is shuffled once and not again for each
    // member.
    QCOMPARE(random.asked, QList<int>({3, 2}));
    // The candidates start as GATHER, EMPTY, END. Draw 0 swaps the last with the first, giving
    // END, EMPTY, GATHER; draw 1 leaves the middle one in place. Cells 0, 1 and 2 take them in
    // that order.
    QCOMPARE(board.at(0).type(), u"END"_s);
    QCOMPARE(board.at(1).type(), u"EMPTY"_s);
    QCOMPARE(board.at(2).type(), u"GATHER"_s);
}

void TestBoardModel::randomFieldPicksOneCandidate()
{
    const QVariantMap one = rec(u"RANDOM"_s, {{u"data_mode"_s, u"RANDOM"_s}, {u"data_fields"_s, json({rec(u"END"_s)})}});
    QVariantMap dark = rec(u"DARKNESS"_s, {{u"prevType"_s, u"RANDOM"_s}, {u"data_mode"_s, u"RANDOM"_s},
                                          {u"data_fields"_s, json({rec(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}}), rec(u"EMPTY"_s)})}});
    // The field at 0 uses up the first draw although it has a single candidate. The dark field at
    // 2 then gets draw 1, its second candidate, EMPTY.
    ScriptedRandom random({0, 1});
    BoardModel board(nullptr, &random);
    fill(board, 3, 1, {{0, one}, {2, dark}});
    QVERIFY(board.prepareRandomFields());
    QCOMPARE(board.get(0), rec(u"END"_s));
    QCOMPARE(board.at(2).type(), u"DARKNESS"_s);
    QCOMPARE(board.at(2).prevType(), u"EMPTY"_s);
}

void TestBoardModel::malformedRandomStopsAtThatField()
{
    // No data_mode is given here, and the field is still resolved from its candidates.
    const QVariantMap good = rec(u"RANDOM"_s, {{u"data_fields"_s, json({rec(u"END"_s)})}});
    const QVariantMap bad = rec(u"RANDOM"_s, {{u"data_fields"_s, u"[{\"type\":"_s}});
    BoardModel board;
    fill(board, 3, 1, {{0, good}, {1, bad}, {2, good}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"malformed"_s));
    QVERIFY(!board.prepareRandomFields());
    // A failure does not roll back: cell 0 has already become END, while cell 2 was never reached.
    // A caller that gets false is left with a partly prepared board.
    QCOMPARE(board.at(0).type(), u"END"_s);
    QCOMPARE(board.at(2).type(), u"RANDOM"_s);
}

void TestBoardModel::randomPreviewNamesEachCandidate()
{
    BoardModel board;
    const QVariantList candidates = {rec(u"EMPTY"_s), rec(u"GATHER"_s, {{u"item"_s, u"PLANT"_s}}),
                                     rec(u"OBSTACLE"_s, {{u"data_key"_s, u"KNIFE"_s}}), rec(u"END"_s)};
    const QVariantList preview = board.randomPreview(json(candidates));
    QStringList names;
    for (const QVariant &row : preview)
        names.append(row.toMap().value(u"name"_s).toString());
    // An empty cell, the coin, the lianas the knife cuts; a finish has no picture of its own.
    QCOMPARE(names, QStringList({u"IF-EMPTY"_s, u"PLANT"_s, u"LIANAS"_s, QString()}));
    QCOMPARE(preview.at(1).toMap().value(u"candidate"_s), candidates.at(1));
    // Broken JSON and an empty string both give an empty preview, so a caller needs no separate
    // error path.
    QVERIFY(board.randomPreview(u"[{\"type\":"_s).isEmpty());
    QVERIFY(board.randomPreview(QString()).isEmpty());
}

void TestBoardModel::sameSeedSameBoard()
{
    QVariantList candidates;
    // The count from 0 to 5 serves as a label, so the order of the deal can be read back from the
    // cells.
    for (int k = 0; k < 6; ++k)
        candidates.append(rec(u"GATHER"_s, {{u"data_item_count"_s, k}}));
    const QVariantMap member = rec(u"RANDOM"_s, {{u"data_mode"_s, u"SHUFFLE"_s}, {u"data_fields"_s, json(candidates)},
                                                {u"data_related_fields"_s, u"[0, 1, 2, 3, 4, 5]"_s}});
    // Each deal starts with a new random source and a new board. Sharing the source would continue
    // its sequence, and the second deal with seed 7 would not start from the same state.
    const auto deal = [&](quint32 seed) {
        RandomSource random(seed);
        BoardModel board(nullptr, &random);
        fill(board, 6, 1, {{0, member}, {1, member}, {2, member}, {3, member}, {4, member}, {5, member}});
        board.prepareRandomFields();
        QList<int> counts;
        for (const FieldRecord &r : board.records())
            counts.append(r.dataItemCount());
        return counts;
    };
    QCOMPARE(deal(7), deal(7));
    QSet<QList<int>> orders;
    for (quint32 seed = 1; seed <= 10; ++seed)
        orders.insert(deal(seed));
    // Two seeds may happen to deal the same order, so ten different orders are not required; more
    // than one is enough to show that the seed matters.
    QVERIFY2(orders.size() > 1, "ten seeds all dealt the same order");
}

void TestBoardModel::switchingAField()
{
    BoardModel board;
    fill(board, 2, 1, {{0, rec(u"TELEPORT"_s, {{u"data_toggle_state"_s, false}, {u"data_open_image"_s, u"on.png"_s},
                                               {u"data_close_image"_s, u"off.png"_s}})}});
    // The state flips and the picture follows the new state: from false to true shows
    // data_open_image, and the second call goes back to data_close_image.
    board.switchField(0);
    QCOMPARE(board.at(0).foreground(), u"on.png"_s);
    QVERIFY(board.at(0).dataToggleState());
    board.switchField(0);
    QCOMPARE(board.at(0).foreground(), u"off.png"_s);
    QVERIFY(!board.at(0).dataToggleState());
}

void TestBoardModel::columnsAndRowsEdits()
{
    BoardModel board;
    QMap<int, QVariantMap> cells;
    // Each cell stores its own index in data_hp, so after an edit it can be told where every old
    // cell went.
    for (int i = 0; i < 50; ++i)
        cells.insert(i, rec(u"EMPTY"_s, {{u"data_hp"_s, i}}));
    fill(board, 10, 5, cells);
    board.insertColumnLeft();
    QCOMPARE(board.columns(), 11);
    QCOMPARE(board.count(), 55);
    // With 11 columns the new cells start each row. An old cell i moves to i + i / 10 + 1: 0 goes
    // to 1, 10 to 12 and 49 to 54.
    for (int i : {0, 11, 22, 33, 44})
        QCOMPARE(board.at(i).type(), u"INVISIBLE"_s);
    QCOMPARE(board.at(1).dataHp(), 0);
    QCOMPARE(board.at(12).dataHp(), 10);
    QCOMPARE(board.at(54).dataHp(), 49);

    board.removeColumnLeft();
    board.insertRowAbove();
    QCOMPARE(board.rows(), 6);
    // The new row takes indexes 0 to 9, which pushes the old first cell to 10.
    QCOMPARE(board.at(9).type(), u"INVISIBLE"_s);
    QCOMPARE(board.at(10).dataHp(), 0);
    board.removeRowAbove();
    board.insertColumnRight();
    // The board is 11 wide again, so index 10 is the last cell of the first row, the place of the
    // new right column.
    QCOMPARE(board.at(10).type(), u"INVISIBLE"_s);
    board.removeColumnRight();
    board.insertRowBelow();
    QCOMPARE(board.at(59).type(), u"INVISIBLE"_s);
    board.removeRowBelow();
    // Every insertion above was paired with its removal, so the size and all fifty labels must be
    // back where they began.
    QCOMPARE(board.columns(), 10);
    QCOMPARE(board.rows(), 5);
    QCOMPARE(board.records().size(), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(board.at(i).dataHp(), i);

    BoardModel narrow;
    fill(narrow, 1, 3);
    // The last remaining column or row cannot be removed; the call leaves the board as it was.
    narrow.removeColumnLeft();
    QCOMPARE(narrow.columns(), 1);
    QCOMPARE(narrow.count(), 3);
    BoardModel flat;
    fill(flat, 3, 1);
    flat.removeRowBelow();
    QCOMPARE(flat.rows(), 1);
    QCOMPARE(flat.count(), 3);

    BoardModel fresh;
    // A single template in the list is enough for the board: the last of the 4 x 2 cells has it
    // too.
    fresh.initBoard(4, 2, QVariantList{BoardModel::invisibleTemplate().values()});
    QCOMPARE(fresh.count(), 8);
    QCOMPARE(fresh.at(7).type(), u"INVISIBLE"_s);
    // Despite its name this empties the board: the eight records go to the caller and the model is
    // left with none.
    const QVariantList copy = fresh.getModelCopy();
    QCOMPARE(copy.size(), 8);
    QCOMPARE(fresh.count(), 0);
}

void TestBoardModel::lampsAndSwitchesGetPicturesByNeighbours()
{
    BoardModel board;
    // Cells 0 to 4 form the upper row and 5 to 9 the lower, so the cell below i is i + 5.
    fill(board, 5, 2);
    const QVariantMap bulb = rec(u"BULB"_s, {{u"data_toggle_state"_s, false}});
    board.setBulbs({2}, bulb);
    QCOMPARE(board.at(2).foreground(), u"image-2a.png"_s);
    QCOMPARE(board.at(2).dataCloseImage(), u"image-2a.png"_s);
    QCOMPARE(board.at(2).dataOpenImage(), u"image-2b.png"_s);
    // Placing an unlit lamp at 2 also darkens cell 7 below it, and the floor that was there is
    // kept in prevType.
    QCOMPARE(board.at(7).type(), u"DARKNESS"_s);
    QCOMPARE(board.at(7).prevType(), u"EMPTY"_s);

    // Two lamps placed together see each other.
    board.setBulbs({0, 1}, bulb);
    QCOMPARE(board.at(0).foreground(), u"image-2a-right.png"_s);
    QCOMPARE(board.at(1).foreground(), u"image-2a.png"_s); // members on both sides

    board.setLightButton(3, rec(u"LIGHTS_BUTTON"_s));
    // The lamp at 2 is the button's left neighbour and cell 4 is plain floor, hence the left
    // variant.
    QCOMPARE(board.at(3).foreground(), u"action-press-image-2a-left.png"_s);
    QCOMPARE(board.at(3).dataOpenImage(), u"action-press-image-2b-left.png"_s);

    board.setTorches({9}, rec(u"TORCH"_s));
    QCOMPARE(board.at(9).foreground(), u"image-6a.png"_s); // no cell below on the last row
    board.setFuse(8, rec(u"FUSE"_s));
    // The torch placed at 9 is to the right of this fuse. The torch has to be set first, because
    // the picture is chosen from the neighbours present at the time of the call.
    QCOMPARE(board.at(8).foreground(), u"action-use-object-15a-right"_s);
    board.setFuse(5, rec(u"FUSE"_s));
    QCOMPARE(board.at(5).foreground(), QString());
}

void TestBoardModel::ghostPathIsRestored()
{
    BoardModel board;
    fill(board, 4, 1, {{1, rec(u"GATHER"_s, {{u"item"_s, u"PICK"_s}})}});
    // The backup is taken before the ghost cells are written, as it is the source from which they
    // are restored.
    const QVariantList backup = board.getBackupModel();
    board.setMany({0, 1}, {{u"type"_s, u"PLUNIO"_s}});
    board.set(3, {{u"type"_s, u"VOVODIVU"_s}});
    board.removeGhostPath(u"PLUNIO"_s, backup);
    // Only cells that now have the type PLUNIO go back to their backup: 0 to floor and 1 to the
    // pick. Cell 3 has another type and keeps it, although the backup holds floor there.
    QCOMPARE(board.at(0).type(), u"EMPTY"_s);
    QCOMPARE(board.at(1).type(), u"GATHER"_s);
    QCOMPARE(board.at(3).type(), u"VOVODIVU"_s);
}

// The board model needs no window system, so the tests run with a core application and work on a
// machine without a display.
QTEST_GUILESS_MAIN(TestBoardModel)
#include "test_boardmodel.moc"
