// The rules of the end-of-run dialogs as tables: for the win, draw and loss dialog every state
// by role and level position (title, text, picture, buttons, sound), and the cause tables of
// the failure dialogs and the failure-cause notice.
#include "dialogs/dialogrules.h"
#include "dialogs/failurerules.h"
#include "dialogs/finishrules.h"

#include <QtTest/QtTest>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// A text as the table reads it: each key by its last part in braces (with its argument), each
// literal as it is.
QString shown(const DialogText &text)
{
    // The pieces are joined without a separator, so a space between a hero key and the text before
    // it must come from a literal piece, and a test sees the joined text, not where it was split.
    QString out;
    for (const TextPiece &piece : text) {
        // The key decides the kind of piece. In a keyed piece the literal is never read, so a
        // literal set beside a key would not show up in any comparison.
        if (piece.key.isEmpty()) {
            out += piece.literal;
            continue;
        }
        // Only the part after the last dot is kept: "app.views.viewLevelUnfinished.title" becomes
        // "{title}". Keys of different dialogs can therefore read the same, which is why some
        // tests also compare the full key.
        out += u'{' + piece.key.section(u'.', -1);
        // The test is for null, not for empty: an argument that is set but empty still shows as
        // "()", so it can be told from a missing one.
        if (!piece.arg.isNull())
            out += u'(' + piece.arg + u')';
        out += u'}';
    }
    return out;
}

QString pictureOf(const DialogLook &look)
{
    // Group and key are joined with a dot, as in "popups.draw_popup". Without a key the group is
    // dropped too, so a look with no picture compares equal to an empty string.
    return look.picture.key.isEmpty() ? QString() : look.picture.group + u'.' + look.picture.key;
}

// Builds the situation most rows start from. The level index counts from zero, so with 10 levels
// the last one is 9. Fields not set here keep their defaults; a test that needs an offered chapter
// or a package type sets it on a copy.
DialogSituation at(DialogRole role, int levelIndex, int levelCount, const QString &ownHero = u"main"_s)
{
    DialogSituation s;
    s.role = role;
    s.levelIndex = levelIndex;
    s.levelCount = levelCount;
    s.ownHero = ownHero;
    // Both categories are equal, so the next level stays within one category unless a test changes
    // one of them.
    s.category = u"Loops"_s;
    s.nextCategory = u"Loops"_s;
    return s;
}

} // namespace

// Lets the situation travel through a test data table, which stores its cells by meta type. The
// macro has to stand at global scope, outside any namespace, hence the fully qualified name.
Q_DECLARE_METATYPE(plunio::DialogSituation)

class TestDialogRules : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in "_data" fills the
    // table for the slot of the same name without the ending. Renaming one of a pair separates the
    // test from its rows.
    void finishDialog_data();
    void finishDialog();
    void nextModeRowAfterACategoryChange();
    void unfinishedCauses();
    void wrongCodeAndTooLongCode();
    void describedError_data();
    void describedError();
    void failCauseNotice_data();
    void failCauseNotice();
    void buttonRowsNameTheirItems();
};

void TestDialogRules::finishDialog_data()
{
    // Every row below streams its cells in the order of these columns and with their exact types.
    // A new column needs a cell in each row.
    QTest::addColumn<QString>("state");
    QTest::addColumn<DialogSituation>("situation");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("winSound");

    const auto single = [](int level, int count) { return at(DialogRole::Single, level, count); };
    const auto host = [](int level, int count) { return at(DialogRole::Host, level, count); };
    // The client is fixed at level 5 of 10, which is where the 5 at the end of several client
    // texts comes from. Only its own hero varies.
    const auto client = [](const QString &own) { return at(DialogRole::Client, 5, 10, own); };
    // The lists are compared with their order, so these names also fix the sequence of the
    // buttons, not just which ones exist.
    const QStringList won{u"close"_s, u"menu"_s, u"list"_s, u"next"_s};
    const QStringList wonLast{u"close"_s, u"menu"_s, u"list"_s};
    const QStringList lost{u"menu"_s, u"return"_s};
    const QString main = u"popups.finish_level_main"_s;
    const QString both = u"popups.draw_popup"_s;
    // A lost run never shows a victory picture.
    const QString worried = u"popups.incomplete_code"_s;
    const QString coinsLeft = u"popups.coinsNotCollected"_s;

    // The index goes into the text unchanged: level index 4 gives "4.", not "5.".
    QTest::newRow("a child wins level 4 of 10") << u"STATE_MENU_NEXT"_s << single(4, 10) << QString()
        << u"{title}"_s << u"{winSingleModeDesc} 4."_s << main << won << true;
    // Index 9 of 10 is the last level. Compared with the row above, the text loses its level
    // number, the picture changes and "next" disappears, while the win sound stays.
    QTest::newRow("a child wins the last level: the game is finished, no next level, no next chapter")
        << u"STATE_MENU_NEXT"_s << single(9, 10) << QString() << u"{title}"_s << u"{endCourseDescription}"_s
        << u"popups.finish_course"_s << wonLast << true;
    // Same position as the row above; only the offer flag differs. It changes the text and the
    // picture and puts "nextApp" where "next" would be.
    DialogSituation offered = single(9, 10);
    offered.nextChapterOffered = true;
    QTest::newRow("the last level when a host offers the next package") << u"STATE_MENU_NEXT"_s << offered << QString()
        << u"{title}"_s << u"{endChapterDescription}"_s << u"popups.finish_app"_s
        << QStringList{u"close"_s, u"menu"_s, u"list"_s, u"nextApp"_s} << true;
    // The copy keeps the offer flag set, yet the package type takes precedence: the expected
    // result is the same as for the last level with no offer.
    DialogSituation course = offered;
    course.packageType = 16;
    QTest::newRow("the last level of a course") << u"STATE_MENU_NEXT"_s << course << QString() << u"{title}"_s
        << u"{endCourseDescription}"_s << u"popups.finish_course"_s << wonLast << true;
    // With the host role a winner "b1" would bring a hero name and the b1 picture. Here neither
    // appears, so the role must be looked at before the winner.
    QTest::newRow("a single-player win ignores a winner") << u"STATE_MENU_NEXT"_s << single(2, 10) << u"b1"_s
        << u"{title}"_s << u"{winSingleModeDesc} 2."_s << main << won << true;
    // The state, not the position, cuts the buttons down to one: level 3 of 10 does have a next
    // level. Text and picture remain those of a normal win, but the win sound is off.
    QTest::newRow("a win played from the level editor only returns") << u"STATE_ONLY_RETURN"_s << single(3, 10)
        << QString() << u"{title}"_s << u"{winSingleModeDesc} 3."_s << main << QStringList{u"return"_s} << false;

    // For the host the text names the winner instead of the level: "main" maps to hero1Name and
    // "b1" to hero2Name. A winner of "all" gets a text without a hero name and the shared picture.
    QTest::newRow("the host's win by Plunio") << u"STATE_MENU_NEXT"_s << host(2, 10) << u"main"_s << u"{title}"_s
        << u"{descriptionWinServer} {hero1Name}"_s << main << won << true;
    QTest::newRow("the host's win by the second hero") << u"STATE_MENU_NEXT"_s << host(2, 10) << u"b1"_s
        << u"{title}"_s << u"{descriptionWinServer} {hero2Name}"_s << u"popups.finish_level_b1"_s << won << true;
    QTest::newRow("the host's shared win") << u"STATE_MENU_NEXT"_s << host(2, 10) << u"all"_s << u"{title}"_s
        << u"{titleCoopWinServer}"_s << both << won << true;
    // The ghost state comes without a winner, so the text and the shared picture follow from the
    // state alone. Unlike the host's other wins it has no win sound.
    QTest::newRow("the ghost path matched") << u"STATE_MENU_NEXT_GHOST"_s << host(2, 10) << QString() << u"{title}"_s
        << u"{descriptionWinGhostCoop}"_s << both << won << false;
    QTest::newRow("the ghost path matched on the last level: no next level") << u"STATE_MENU_NEXT_GHOST"_s
        << host(9, 10) << QString() << u"{title}"_s << u"{descriptionWinGhostCoop}"_s << both << wonLast << false;
    QTest::newRow("a draw") << u"STATE_DRAW"_s << host(3, 10) << QString() << u"{titleDraw}"_s
        << u"{descriptionDraw}"_s << both << won << false;
    QTest::newRow("a draw on the last level: no next level") << u"STATE_DRAW"_s << host(9, 10) << QString()
        << u"{titleDraw}"_s << u"{descriptionDraw}"_s << both << wonLast << false;
    QTest::newRow("the heroes missed each other: no level list that would only reload") << u"STATE_LOSE"_s
        << host(3, 10) << QString() << u"{titleLost}"_s << u"{descriptionLost}"_s << worried << lost << false;
    QTest::newRow("the ghost was not followed") << u"STATE_LOSE_GHOST"_s << host(3, 10) << QString()
        << u"{titleLost}"_s << u"{descriptionLostGhostMode}"_s << worried << lost << false;
    QTest::newRow("coins were left") << u"STATE_LOSE_COLLECT"_s << host(3, 10) << QString() << u"{titleLost}"_s
        << u"{descriptionLostCollectMode}"_s << coinsLeft << lost << false;

    // The client's result comes from comparing the winner with its own hero: "main" against "b1"
    // is a loss. The picture follows the client's own hero, not the winner. All client rows expect
    // an empty button list.
    QTest::newRow("a client playing b1 sees Plunio win") << u"STATE_CLIENT"_s << client(u"b1"_s) << u"main"_s
        << u"{titleLoseMultiMode}"_s << u"{descriptionLostComp} 5"_s << u"popups.incomplete_code_b1"_s << QStringList()
        << false;
    QTest::newRow("a client playing b1 wins") << u"STATE_CLIENT"_s << client(u"b1"_s) << u"b1"_s
        << u"{titleWinMultiMode}"_s << u"{descriptionWinClient} 5"_s << u"popups.finish_level_b1"_s << QStringList()
        << false;
    // "all" counts as a win although it differs from the client's own hero. The picture is the one
    // for the own hero, where the host gets the shared picture.
    QTest::newRow("a client sees a shared win") << u"STATE_CLIENT"_s << client(u"main"_s) << u"all"_s
        << u"{titleWinMultiMode}"_s << u"{descriptionWinCoop} 5"_s << main << QStringList() << false;
    // The winner given here is neither a hero of this table nor "all", and the expected text
    // carries neither a hero name nor a level number.
    QTest::newRow("a client sees the ghost path matched") << u"STATE_CLIENT_GHOST"_s << client(u"main"_s) << u"55"_s
        << u"{title}"_s << u"{descriptionWinGhostCoop}"_s << main << QStringList() << false;
    QTest::newRow("a client sees a draw") << u"STATE_DRAW_CLIENT"_s << client(u"main"_s) << QString()
        << u"{titleDraw}"_s << u"{descriptionDraw}"_s << main << QStringList() << false;
    // The b1 client gets its own variant of the picture, while the main client in the ghost row
    // below gets the plain one.
    QTest::newRow("a client missed the other hero") << u"STATE_LOSE_CLIENT"_s << client(u"b1"_s) << QString()
        << u"{titleLost}"_s << u"{descriptionLostClient}"_s << u"popups.incomplete_code_b1"_s << QStringList() << false;
    QTest::newRow("a client left coins") << u"STATE_LOSE_COLLECT_CLIENT"_s << client(u"main"_s) << QString()
        << u"{titleLost}"_s << u"{descriptionLostCollectMode}"_s << coinsLeft << QStringList() << false;
    QTest::newRow("a client did not follow the ghost") << u"STATE_LOSE_GHOST_CLIENT"_s << client(u"main"_s)
        << QString() << u"{titleLost}"_s << u"{descriptionLostGhostMode}"_s << worried << QStringList() << false;
}

void TestDialogRules::finishDialog()
{
    QFETCH(QString, state);
    QFETCH(DialogSituation, situation);
    QFETCH(QString, winner);
    // The winner comes before the situation in this call, the reverse of the column order.
    const DialogLook look = finishLook(state, winner, situation);
    QTEST(shown(look.title), "title");
    QTEST(shown(look.description), "description");
    QTEST(pictureOf(look), "picture");
    QTEST(look.buttons, "buttons");
    // The column only tells the win sound from everything else. For rows with false, the test does
    // not fix which other sound, if any, is chosen.
    QTEST(look.sound == DialogSound::Win, "winSound");
    // This has no column because it depends on the role alone: every host row must have the large
    // description, and every single-player or client row must not.
    QCOMPARE(look.largeDescription, situation.role == DialogRole::Host);
}

void TestDialogRules::nextModeRowAfterACategoryChange()
{
    // Index 4 of 10 leaves a next level to go to, so the differing categories alone can bring up
    // the extra row.
    DialogSituation s = at(DialogRole::Host, 4, 10);
    s.category = u"Loops"_s;
    s.nextCategory = u"Conditions"_s;
    DialogLook look = finishLook(u"STATE_MENU_NEXT"_s, u"main"_s, s);
    QVERIFY(look.nextModeRow);
    QCOMPARE(shown(look.nextLevelText), u"{btnNextMode}"_s);
    // The first line carries the finished category as the argument of its key; the second is the
    // bare name of the next category, with no key around it.
    QCOMPARE(shown(look.nextModeLine1), u"{endModeDescription(Loops)}"_s);
    QCOMPARE(shown(look.nextModeLine2), u"Conditions"_s);

    // Within one category, at the last level and in single-player there is no such row.
    for (DialogSituation plain : {at(DialogRole::Host, 4, 10), at(DialogRole::Host, 9, 10), at(DialogRole::Single, 4, 10)}) {
        // Single-player gets a real category change, so the role is what must suppress the row.
        // With equal categories this case would pass for the wrong reason.
        if (plain.role == DialogRole::Single)
            plain.nextCategory = u"Conditions"_s;
        look = finishLook(u"STATE_MENU_NEXT"_s, u"main"_s, plain);
        QVERIFY(!look.nextModeRow);
        // The label falls back to the plain one in all three cases, even at index 9 of 10.
        QCOMPARE(shown(look.nextLevelText), u"{btnNextLevel}"_s);
    }
}

void TestDialogRules::unfinishedCauses()
{
    // Before any reason is known the dialog already has its default picture but no description.
    // This look is the start of the chain below.
    DialogLook look = initialLook(DialogKind::Unfinished);
    QCOMPARE(shown(look.description), QString());
    QCOMPARE(pictureOf(look), u"popups.incomplete_code"_s);

    struct Row { const char *reason; const char *description; const char *picture; };
    // The order of the rows matters, as each look is built on the one before. The coin row is
    // repeated so that the row after it starts from a different text and picture and must replace
    // or keep them visibly.
    const Row rows[] = {
        {"NOT COLLECT COIN", "{descriptionNoCoin}", "popups.coinsNotCollected"},
        {"CODE END", "{description}", "popups.incomplete_code"},
        {"NOT COLLECT COIN", "{descriptionNoCoin}", "popups.coinsNotCollected"},
        // Darkness has a text of its own instead of whatever was shown last.
        {"DARKENSS", "{descriptionDarkness}", "popups.incomplete_code"},
        // A stalled step is told as an interruption, never as the program's fault.
        {"STEP_TIMEOUT", "{descriptionInterrupted}", "popups.incomplete_code"},
        {"NOT COLLECT COIN", "{descriptionNoCoin}", "popups.coinsNotCollected"},
        // Another reason keeps what the last showing left.
        {"SOMETHING ELSE", "{descriptionNoCoin}", "popups.coinsNotCollected"},
    };
    for (const Row &row : rows) {
        // The previous look goes in and the new one replaces it. In the last row an unknown reason
        // therefore returns the coin text and picture set by the row before it.
        look = unfinishedLook(QString::fromLatin1(row.reason), look);
        QCOMPARE(shown(look.title), u"{title}"_s);
        // The short form "{title}" would match the title of other dialogs too, so the full key is
        // checked to prove it belongs to this view.
        QCOMPARE(look.title.first().key, u"app.views.viewLevelUnfinished.title"_s);
        QCOMPARE(shown(look.description), QString::fromLatin1(row.description));
        QCOMPARE(pictureOf(look), QString::fromLatin1(row.picture));
        QCOMPARE(look.buttons, QStringList{u"back"_s});
        QCOMPARE(look.sound, DialogSound::WrongCode);
    }
}

void TestDialogRules::wrongCodeAndTooLongCode()
{
    // One text and picture for every cause and hero.
    const DialogLook wrong = wrongCodeLook();
    for (const char *cause : {"WATER", "NO_ENERGY", "WRONG_ACTION", "MOVE_ERROR"}) {
        for (const char *hero : {"main", "b1"}) {
            // This goes through the general lookup by dialog kind, with cause and hero as the
            // argument list. Comparing whole looks over the 4 causes and 2 heroes shows that
            // neither argument leaves a trace in any compared field.
            const DialogLook look = lookFor(DialogKind::WrongCode, {}, {QString::fromLatin1(cause), QString::fromLatin1(hero)},
                                            DialogSituation(), DialogLook());
            QCOMPARE(look, wrong);
        }
    }
    QCOMPARE(wrong.description.first().key, u"app.views.viewLevelWrongCode.description"_s);
    QCOMPARE(pictureOf(wrong), u"popups.wrong_code"_s);
    QCOMPARE(wrong.sound, DialogSound::WrongCode);

    const DialogLook tooLong = tooLongCodeLook();
    // Wrong code and too long code share picture and sound, so the full description key is what
    // tells the two dialogs apart here.
    QCOMPARE(tooLong.description.first().key, u"app.views.viewTooLongCode.description"_s);
    QCOMPARE(pictureOf(tooLong), u"popups.wrong_code"_s);
    QCOMPARE(tooLong.buttons, QStringList{u"back"_s});
    QCOMPARE(tooLong.sound, DialogSound::WrongCode);
}

void TestDialogRules::describedError_data()
{
    // "before" is a description shown earlier on the same dialog, or empty for a first showing. It
    // exists because some results depend on the look left behind.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<bool>("coop");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("buttons");
    const QStringList edit{u"edit"_s};
    const QStringList both{u"edit"_s, u"wait"_s};
    QTest::newRow("my program was wrong") << QString() << u"MY_CODE_WRONG"_s << u"main"_s << false
        << u"{userCodeWrongDesc}"_s << u"characters.hero1Large"_s << edit;
    // The same description as in the next row: with "coop" false the text speaks of an enemy, with
    // true of a teammate. The heroes b1 and b2 select the second and third large picture.
    QTest::newRow("the opponent's program was wrong") << QString() << u"OPPONENT_CODE_WRONG"_s << u"b1"_s << false
        << u"{enemyCodeWrongDesc}"_s << u"characters.hero2Large"_s << both;
    QTest::newRow("the teammate's program was wrong") << QString() << u"OPPONENT_CODE_WRONG"_s << u"b2"_s << true
        << u"{teammateCodeWrongDesc}"_s << u"characters.hero3Large"_s << both;
    QTest::newRow("the board was not finished") << QString() << u"UNFINISHED"_s << u"main"_s << false
        << u"{unfinishedCodeDesc}"_s << u"characters.hero1Large"_s << both;
    // A hero name that is not known falls back to the first hero's picture.
    QTest::newRow("empty blocks") << QString() << u"EMPTY_BLOCKS"_s << u"stranger"_s << false
        << u"{emptyBlocksDesc}"_s << u"characters.hero1Large"_s << edit;
    // The starting look already holds both buttons, and an unknown description leaves them alone.
    QTest::newRow("an unknown description at first offers waiting") << QString() << u"ODD"_s << u"main"_s << false
        << u"{defaultDesc}"_s << u"characters.hero1Large"_s << both;
    // The earlier showing reduced the buttons to "edit". The unknown description replaces the text
    // but keeps that single button, unlike the row above with the same arguments.
    QTest::newRow("an unknown description keeps the buttons it found") << u"MY_CODE_WRONG"_s << u"ODD"_s << u"main"_s
        << false << u"{defaultDesc}"_s << u"characters.hero1Large"_s << edit;
}

void TestDialogRules::describedError()
{
    QFETCH(QString, before);
    QFETCH(QString, description);
    QFETCH(QString, hero);
    QFETCH(bool, coop);
    DialogLook look = initialLook(DialogKind::DescribedError);
    if (!before.isEmpty())
        look = describedErrorLook(before, u"main"_s, false, look);
    // The second call works on the result of the first, as when one dialog is shown twice. Without
    // an earlier description it works directly on the initial look.
    look = describedErrorLook(description, hero, coop, look);
    QTEST(shown(look.description), "text");
    QTEST(pictureOf(look), "picture");
    QTEST(look.buttons, "buttons");
    QCOMPARE(look.sound, DialogSound::None);
}

void TestDialogRules::failCauseNotice_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("hero");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Plunio in a trap") << u"TRAP"_s << u"main"_s << u"{trapDescription}"_s << u"popups.trap_main"_s;
    QTest::newRow("the second hero in a trap") << u"TRAP"_s << u"b1"_s << u"{trapDescription}"_s << u"popups.trap_b1"_s;
    // There is no picture of its own for b2 here: it shares the b1 picture.
    QTest::newRow("another hero out of energy") << u"NO_ENERGY"_s << u"b2"_s << u"{noEnergyDescription}"_s
                                                << u"popups.no_energy_b1"_s;
    QTest::newRow("a mine") << u"EXPLOSION"_s << u"main"_s << u"{explosionDescription}"_s << u"popups.bomb_main"_s;
    QTest::newRow("an own mine") << u"EXPLOSION_SELF"_s << u"b1"_s << u"{explosionSelfDescription}"_s << u"popups.bomb_b1"_s;
    // This picture has no hero suffix, and the other rows with it use both "main" and "b1", so the
    // hero makes no difference to it.
    QTest::newRow("nothing to collect") << u"NO_ITEM_TO_COLLECT"_s << u"main"_s << u"{noItemToCollectDesc}"_s
                                        << u"popups.no_item"_s;
    QTest::newRow("no button to press") << u"NO_ITEM_TO_CLICK"_s << u"b1"_s << u"{noItemToClickDesc}"_s << u"popups.no_item"_s;
    QTest::newRow("no way to move") << u"NO_FIELD_TO_MOVE"_s << u"b1"_s << u"{noFieldToMoveDesc}"_s << u"popups.no_move_b1"_s;
    QTest::newRow("nothing to use") << u"NO_OBSTACLE_TO_REMOVE"_s << u"main"_s << u"{noObstacleToRemoveDesc}"_s
                                    << u"popups.no_item"_s;
    QTest::newRow("a wrong action") << u"WRONG_ACTION_CLIENT"_s << u"main"_s << u"{wrongActionClient}"_s << u"popups.no_item"_s;
    // An unknown cause leaves the description empty and shows the first hero's picture even though
    // the hero is b1. The title is still expected, as the test checks it for every row.
    QTest::newRow("an unknown cause shows the base look") << u"LOST_IN_SPACE"_s << u"b1"_s << QString()
                                                          << u"characters.hero1Large"_s;
}

void TestDialogRules::failCauseNotice()
{
    QFETCH(QString, cause);
    QFETCH(QString, hero);
    // Unlike the described error, this look takes no earlier look, so each cause stands for itself
    // and no state passes from one notice to the next.
    const DialogLook look = failCodeLook(cause, hero);
    QCOMPARE(shown(look.title), u"{title}"_s);
    QTEST(shown(look.description), "text");
    QTEST(pictureOf(look), "picture");
    QVERIFY(look.buttons.isEmpty());
}

void TestDialogRules::buttonRowsNameTheirItems()
{
    // Flattens a row to strings such as "btnReturn:{btnReturn} filled", so one comparison covers
    // the object names, the texts, the style and the order.
    const auto names = [](const QList<DialogButton> &row) {
        QStringList out;
        for (const DialogButton &b : row)
            out << b.objectName + u':' + shown(b.text) + (b.secondary ? u" outlined"_s : u" filled"_s);
        return out;
    };
    DialogLook win = finishLook(u"STATE_MENU_NEXT"_s, {}, at(DialogRole::Single, 1, 5));
    // The look of a win lists "close", "menu", "list" and "next", but the row has three items:
    // "close" gets no entry in it. The outlined buttons are secondary and the way forward is
    // filled.
    QCOMPARE(names(buttonRow(DialogKind::Finish, win)),
             (QStringList{u"btnMainMenu:{btnMainMenu} outlined"_s, u"btnChooseLevel:{btnLevelView} outlined"_s,
                          u"btnNextLevel:{btnNextLevel} filled"_s}));
    // After a loss "return" takes the filled style that "next" has after a win.
    QCOMPARE(names(buttonRow(DialogKind::Finish, finishLook(u"STATE_LOSE"_s, {}, at(DialogRole::Host, 1, 5)))),
             (QStringList{u"btnMainMenu:{btnMainMenu} outlined"_s, u"btnReturn:{btnReturn} filled"_s}));
    const QList<DialogButton> back = buttonRow(DialogKind::TooLongCode, tooLongCodeLook());
    QCOMPARE(names(back), QStringList{u"btnBack:{btnBack} outlined"_s});
    // The item name and short text are the same in several dialogs, but the full key depends on
    // the kind passed in. The server error below checks the same for its own view.
    QCOMPARE(back.first().text.first().key, u"app.views.viewTooLongCode.btnBack"_s);
    // The initial look is used directly, so both buttons are there before any description has been
    // applied.
    QCOMPARE(names(buttonRow(DialogKind::DescribedError, initialLook(DialogKind::DescribedError))),
             (QStringList{u"btnEditCode:{editCodeButton} outlined"_s, u"btnWait:{waitButton} outlined"_s}));
    const QList<DialogButton> server = buttonRow(DialogKind::ServerError, serverErrorLook());
    QCOMPARE(names(server), QStringList{u"btnBack:{btnBack} outlined"_s});
    QCOMPARE(server.first().text.first().key, u"app.views.viewServerError.btnBack"_s);
}

// Runs the tests with a core application only. The rules return plain data, so no window system is
// needed. The moc include below is required because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestDialogRules)
#include "test_dialogrules.moc"
