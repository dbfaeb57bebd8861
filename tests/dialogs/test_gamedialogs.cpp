// The dialog set in the two-player roles: what a host announces before each dialog opens and
// after its answers, what a client shows for the host's announcements, and that a single-player
// game sends nothing.
#include "dialogs/dialogenvironment.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "engine/scheduler.h"
#include "network/networkmessages.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"

#include <QtCore/QMetaEnum>
#include <QtCore/QSet>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

using Operation = std::function<void(GameDialogs &)>;

// One dialog set with its network side; every message, dialog change and request is written
// into one log, in the order it happened.
struct Table {
    // The role decides whether the dialogs act as host, client or single player; withNetwork set
    // to false leaves them without any network object. The callbacks capture `this` and the
    // controller is given the address of `link`, so a Table has to stay where it was built.
    explicit Table(int role, bool withNetwork = true)
    {
        network.setHostLink(&link);
        // The prefix tells the direction: "all:" marks what a host sends to its clients, "server:"
        // what a client sends to its host.
        link.onAll = [this](const QString &m) { log << u"all:"_s + m; };
        network.setType(role);
        // A client with slot 1, its socket open to the host.
        network.setClientId(1);
        // Called for its effect, not for its result: the two calls go before the slot of client 1
        // gets its name, and the server error test repeats the same three calls once the slots
        // have been freed.
        web.isEmptySlot();
        web.isEmptySlot();
        web.setNameByClientId(1, u"b1"_s);
        if (role == WebSocketController::Client)
            socket->accept();
        // Attached after the socket has been accepted, so anything sent while connecting stays out
        // of the log and tests begin with only their own messages.
        socket->sent = [this](const QString &m) { log << u"server:"_s + m; };
        GameDialogsParts parts;
        parts.network = withNetwork ? &network : nullptr;
        parts.webCharacters = &web;
        // Handed over as a function, so the dialogs fetch the program when they need it.
        // descriptedErrorAnswers builds the same map by hand to predict the message that is sent.
        parts.program = [] { return QVariant(QVariantMap{{u"events"_s, QVariantList{u"RUN"_s}}}); };
        dialogs = std::make_unique<GameDialogs>(scheduler, parts);

        for (const QString &name : GameDialogs::instanceNames()) {
            // Opening and hiding are logged from the dialog's own signal, into the same list as
            // the messages. That is what lets tests compare the order of "announced" and "opened".
            RunDialog *d = dialogs->runDialog(name);
            QObject::connect(d, &RunDialog::visibleChanged, [this, d] {
                log << (d->visible() ? u"open:"_s : u"hide:"_s) + d->objectName();
            });
        }
        GameDialogs *g = dialogs.get();
        QObject::connect(g, &GameDialogs::cleanCodesFromClientsRequested, [this] { log << u"clean codes"_s; });
        QObject::connect(g, &GameDialogs::hostLevelReloadRequested, [this] { log << u"reload level"_s; });
        QObject::connect(g, &GameDialogs::codeSendedResetRequested, [this] { log << u"code not sent"_s; });
        QObject::connect(g, &GameDialogs::serverErrorExitRequested, [this] { log << u"leave level"_s; });
        QObject::connect(g, &GameDialogs::winClosed, [this] { log << u"win closed"_s; });
        // The three callbacks are told apart by position: win closed, level list, reload. Their
        // "answer: " prefix keeps them distinct from the signals above, so "win closed" and
        // "answer: win closed" are separate entries.
        g->setAnswers({[this] { log << u"answer: win closed"_s; }, [this] { log << u"answer: level list"_s; },
                       [this] { log << u"answer: reload"_s; }});
    }
    RunDialog *dialog(const QString &name) const { return dialogs->runDialog(name); }
    // Keeps only the message lines. Host messages come before client messages whatever their real
    // order, so a question of order across kinds has to look into `log` itself.
    QStringList sent() const { return log.filter(u"all:"_s) + log.filter(u"server:"_s); }

    ManualScheduler scheduler;
    WebCharactersModel web;
    test::FakeHostLink link;
    // The controller below takes ownership of this socket; the plain pointer stays so that tests
    // can still reach it. Declaration order matters here: the scheduler, the model and the socket
    // must exist before `network` is constructed, and `dialogs`, declared after it, is destroyed
    // before the objects it uses.
    test::FakeClientSocket *socket = new test::FakeClientSocket;
    WebSocketController network{scheduler, &web, u"127.0.0.1"_s, std::unique_ptr<ClientSocket>(socket)};
    std::unique_ptr<GameDialogs> dialogs;
    QStringList log;
};

// Builds an expected log line with the same prefix that Table writes for a host's message.
QString all(const QString &message) { return u"all:"_s + message; }

} // namespace

// Every test builds its own dialog set, so no state passes from one to the next and the order of
// the tests doesn't matter.
class TestGameDialogs : public QObject
{
    Q_OBJECT

private slots:
    void hostAnnouncesBeforeOpening_data();
    void hostAnnouncesBeforeOpening();
    // Uses the host's rows again, so each operation is checked with and without announcements.
    void singlePlayerSendsNothing_data() { hostAnnouncesBeforeOpening_data(); }
    void singlePlayerSendsNothing();
    void hostTellsClientsAboutAnswers_data();
    void hostTellsClientsAboutAnswers();
    void hostReloadsAfterUnfinished();
    void answersReachTheGameOnTheSharedClock();
    void clientOperations_data();
    void clientOperations();
    void hideWinForClientsOrder();
    void descriptedErrorAnswers();
    void serverError();
    void resetViewsHidesEveryInstance();
    void everyInstanceIsFoundByItsKind();
    void buttonsAnswer_data();
    void buttonsAnswer();
    void staleAnswerIsDropped();
    void soundsTextsAndPictures();
    void heldDialogsWaitForTheRelease();
};

void TestGameDialogs::hostAnnouncesBeforeOpening_data()
{
    QTest::addColumn<Operation>("operation");
    // The complete log expected on a host, in order. The opened dialog must be the last entry,
    // because singlePlayerSendsNothing takes it from there.
    QTest::addColumn<QStringList>("hostLog");

    // The clients are told whose program was wrong, here b1, but not the cause WATER. The request
    // to clean their programs comes before the message.
    QTest::newRow("wrong code of b1") << Operation([](GameDialogs &g) { g.showError(u"WATER"_s, u"b1"_s); })
                                      << QStringList{u"clean codes"_s, all(messages::error(u"b1"_s)), u"open:errorPopup"_s};
    // The announcement carries an empty name, since showGameOver is given a reason and no hero.
    QTest::newRow("unfinished code") << Operation([](GameDialogs &g) { g.showGameOver(u"CODE END"_s); })
                                     << QStringList{u"clean codes"_s, all(messages::unfinishedLevel(QString())),
                                                    u"open:gameOverPopup"_s};
    // Nothing is announced for a program that is too long, and the same holds for the win from the
    // editor below: both dialogs concern the host alone.
    QTest::newRow("too long code") << Operation([](GameDialogs &g) { g.showErrorTooLongCode(); })
                                   << QStringList{u"open:tooLongCodePopup"_s};
    QTest::newRow("win of b1") << Operation([](GameDialogs &g) { g.showWin(u"b1"_s); })
                               << QStringList{all(messages::win(u"b1"_s)), u"open:winPopup"_s};
    QTest::newRow("ghost beaten") << Operation([](GameDialogs &g) { g.showWinGhost(70); })
                                  << QStringList{all(messages::winGhost(70)), u"open:winPopupGhost"_s};
    QTest::newRow("win from the editor") << Operation([](GameDialogs &g) { g.showWinOnlyReturn(); })
                                         << QStringList{u"open:winOnlyReturnPopup"_s};
    QTest::newRow("draw") << Operation([](GameDialogs &g) { g.showDraw(); })
                          << QStringList{all(messages::draw()), u"open:drawPopup"_s};
    QTest::newRow("lose") << Operation([](GameDialogs &g) { g.showLose(); })
                          << QStringList{all(messages::lose()), u"open:losePopup"_s};
    QTest::newRow("lose on coins") << Operation([](GameDialogs &g) { g.showLoseCollectMode(); })
                                   << QStringList{all(messages::loseCollect()), u"open:loseCollectPopup"_s};
    QTest::newRow("ghost was faster") << Operation([](GameDialogs &g) { g.showLoseGhost(30); })
                                      << QStringList{all(messages::loseGhost(30)), u"open:losePopupGhost"_s};
}

void TestGameDialogs::hostAnnouncesBeforeOpening()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, hostLog);
    Table table(WebSocketController::Server);
    operation(*table.dialogs);
    // The whole log is compared, so this checks the order and also that nothing else was sent,
    // requested or opened.
    QCOMPARE(table.log, hostLog);
    // The messages as the clients read them.
    for (const QString &line : table.sent())
        QVERIFY(QJsonDocument::fromJson(line.mid(4).toUtf8()).isObject());
}

void TestGameDialogs::singlePlayerSendsNothing()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, hostLog);
    const QString opened = hostLog.last();
    // Having a network object without a role must behave like having none at all.
    for (bool withNetwork : {true, false}) {
        Table table(WebSocketController::Unknown, withNetwork);
        operation(*table.dialogs);
        // Only the opening remains of the host's log. For the wrong-code row the request to clean
        // programs has to be missing too, not just the message.
        QCOMPARE(table.log, QStringList{opened});
    }
    // A client does not announce outcomes either.
    Table client(WebSocketController::Client);
    operation(*client.dialogs);
    QCOMPARE(client.log, QStringList{opened});
}

void TestGameDialogs::hostTellsClientsAboutAnswers_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("sent");

    const QString close = all(messages::closeEndPopup());
    const QString menu = all(messages::exitToMenu());
    // Closing is told to the clients, and going to the menu sends the close first and the exit
    // after it. The level list and the next level send nothing from here.
    for (const QString &name : {u"winPopup"_s, u"winPopupGhost"_s, u"drawPopup"_s}) {
        QTest::addRow("%s closed", qPrintable(name)) << name << u"close"_s << QStringList{close};
        QTest::addRow("%s to the menu", qPrintable(name)) << name << u"menu"_s << QStringList{close, menu};
        QTest::addRow("%s to the level list", qPrintable(name)) << name << u"list"_s << QStringList{};
        QTest::addRow("%s to the next level", qPrintable(name)) << name << u"accept"_s << QStringList{};
    }
    // After a loss, confirming counts the same as closing, whereas after a win it means the next
    // level and stays unannounced.
    for (const QString &name : {u"losePopup"_s, u"loseCollectPopup"_s, u"losePopupGhost"_s}) {
        QTest::addRow("%s closed", qPrintable(name)) << name << u"close"_s << QStringList{close};
        QTest::addRow("%s confirmed", qPrintable(name)) << name << u"accept"_s << QStringList{close};
    }
    QTest::newRow("error confirmed") << u"errorPopup"_s << u"accept"_s << QStringList{};
}

void TestGameDialogs::hostTellsClientsAboutAnswers()
{
    QFETCH(QString, dialog);
    QFETCH(QString, answer);
    QFETCH(QStringList, sent);
    // Each row runs twice, as host and as single player; the second run expects no message
    // whatever the answer.
    for (int role : {int(WebSocketController::Server), int(WebSocketController::Unknown)}) {
        Table table(role);
        RunDialog *d = table.dialog(dialog);
        // Shown directly on the dialog, which skips the announcement of the outcome. The log is
        // then cleared of the opening, so what follows comes from the answer alone.
        d->show();
        table.log.clear();
        if (answer == u"close")
            d->close();
        else if (answer == u"menu")
            d->goToMenu();
        else if (answer == u"list")
            d->chooseLevelList();
        else
            d->accept();
        // Since this comparison has passed, a non-empty result below means that `sent` is
        // non-empty as well, and taking its first entry is valid.
        QCOMPARE(table.sent(), role == WebSocketController::Server ? sent : QStringList{});
        // The clients close only after the host has restarted the level with the winning program.
        if (table.log.contains(u"win closed"_s) && !table.sent().isEmpty())
            QVERIFY2(table.log.indexOf(u"win closed"_s) < table.log.indexOf(sent.first()),
                     qPrintable(table.log.join(u" | ")));
    }
}

void TestGameDialogs::hostReloadsAfterUnfinished()
{
    Table host(WebSocketController::Server);
    host.dialogs->showGameOver(u"CODE END"_s);
    host.dialogs->showError(u"WATER"_s);
    // Confirming the wrong-code dialog must not reload the level, even though an unfinished-code
    // dialog was shown before it. Only the answer to the latter does, and exactly once.
    host.dialog(u"errorPopup"_s)->accept();
    // The count takes whole entries only, so "answer: reload" isn't mistaken for the request.
    QCOMPARE(host.log.count(u"reload level"_s), 0);
    host.dialog(u"gameOverPopup"_s)->accept();
    QCOMPARE(host.log.count(u"reload level"_s), 1);

    Table single(WebSocketController::Unknown);
    single.dialogs->showGameOver(u"CODE END"_s);
    single.dialog(u"gameOverPopup"_s)->accept();
    QCOMPARE(single.log.count(u"reload level"_s), 0);
}

void TestGameDialogs::answersReachTheGameOnTheSharedClock()
{
    Table host(WebSocketController::Server);
    bool settled = false;
    host.dialogs->showWin().then([&settled](const QVariant &) {
        settled = true;
        return QVariant();
    });
    // Drops the announcement of the win, so the order checked below is that of the close alone.
    host.log.clear();
    host.dialog(u"winPopup"_s)->close();
    // The promise settles on the scheduler every object shares, not on a clock of its own.
    QVERIFY(!settled);
    host.scheduler.runUntilIdle();
    QVERIFY(settled);
    // The game hears of the close before the clients are told to close theirs.
    QVERIFY2(host.log.indexOf(u"answer: win closed"_s) >= 0
                 && host.log.indexOf(u"answer: win closed"_s) < host.log.indexOf(all(messages::closeEndPopup())),
             qPrintable(host.log.join(u" | ")));

    // No clock run stands between these answers and the comparison, so the game's callbacks for
    // the level list and the reload have to be made within the answering call itself.
    host.dialogs->showDraw();
    host.dialog(u"drawPopup"_s)->chooseLevelList();
    host.dialogs->showGameOver(u"CODE END"_s);
    host.dialog(u"gameOverPopup"_s)->accept();
    QCOMPARE(host.log.filter(u"answer: "_s),
             (QStringList{u"answer: win closed"_s, u"answer: level list"_s, u"answer: reload"_s}));
}

void TestGameDialogs::clientOperations_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QVariantList>("arguments");
    // Tells whether the operation takes away the failure notice that the test opens beforehand.
    QTest::addColumn<bool>("hidesNotice");

    QTest::newRow("host says b1 won") << Operation([](GameDialogs &g) { g.showWinForClients(u"b1"_s); })
                                      << u"winPopupForClient"_s << QVariantList{u"b1"_s} << true;
    // The number stands in second place behind an empty name, so code that reads the arguments by
    // position finds it where it would be with a name given.
    QTest::newRow("host says the ghost was beaten")
        << Operation([](GameDialogs &g) { g.showWinGhostForClients(55); }) << u"winPopupGhostForClient"_s
        << QVariantList{QString(), 55} << true;
    QTest::newRow("host says draw") << Operation([](GameDialogs &g) { g.showDrawForClients(); })
                                    << u"drawForClient"_s << QVariantList{} << true;
    QTest::newRow("host says lose") << Operation([](GameDialogs &g) { g.showLoseForClients(); })
                                    << u"loseForClient"_s << QVariantList{} << true;
    QTest::newRow("host says lose on coins") << Operation([](GameDialogs &g) { g.showLoseCollectForClients(); })
                                             << u"loseCollectForClient"_s << QVariantList{} << true;
    QTest::newRow("host says the ghost won") << Operation([](GameDialogs &g) { g.showLoseGhostForClients(); })
                                             << u"loseGhostForClient"_s << QVariantList{} << true;
    // This row opens the notice itself, so there is nothing to hide first. It also checks that a
    // second cause replaces the first: the arguments must be TRAP and b1, not those the test
    // opened it with.
    QTest::newRow("failure cause") << Operation([](GameDialogs &g) { g.showFailCode(u"TRAP"_s, u"b1"_s); })
                                   << u"viewFailCode"_s << QVariantList{u"TRAP"_s, u"b1"_s} << false;
}

void TestGameDialogs::clientOperations()
{
    QFETCH(Operation, operation);
    QFETCH(QString, opened);
    QFETCH(QVariantList, arguments);
    QFETCH(bool, hidesNotice);
    Table table(WebSocketController::Client);
    // Opened so that its disappearance can be observed; hiding a dialog that was never shown would
    // leave no line in the log.
    table.dialogs->showFailCode(u"NO_ENERGY"_s, u"main"_s);
    table.log.clear();
    operation(*table.dialogs);
    RunDialog *d = table.dialog(opened);
    QVERIFY(d->visible());
    QCOMPARE(d->arguments(), arguments);
    QCOMPARE(table.dialog(u"viewFailCode"_s)->visible(), opened == u"viewFailCode" || !hidesNotice);
    // The old notice goes before the new dialog comes, so the two are not up together in between.
    if (hidesNotice)
        QCOMPARE(table.log, (QStringList{u"hide:viewFailCode"_s, u"open:"_s + opened}));
    QVERIFY(table.sent().isEmpty());
}

void TestGameDialogs::hideWinForClientsOrder()
{
    Table table(WebSocketController::Client);
    // With all dialogs open, each hide leaves a line, and one that hideWinForClients passes over
    // leaves none.
    for (const QString &name : GameDialogs::instanceNames())
        table.dialog(name)->show();
    table.log.clear();
    table.dialogs->hideWinForClients();
    // Ten of the nineteen dialogs, in the order they are hidden. As the whole log is compared, a
    // further dialog being hidden or two changing places fails the test.
    const QStringList order = {u"viewFailCode"_s, u"drawForClient"_s, u"loseForClient"_s,
                               u"winPopupGhostForClient"_s, u"winPopupForClient"_s, u"descriptedErrorPopup"_s,
                               u"tooLongCodePopup"_s, u"drawPopup"_s, u"loseGhostForClient"_s,
                               u"loseCollectForClient"_s};
    QStringList expected;
    for (const QString &name : order)
        expected << u"hide:"_s + name;
    QCOMPARE(table.log, expected);
    // The host's own win and failure dialogs stay.
    QVERIFY(table.dialog(u"winPopup"_s)->visible());
    QVERIFY(table.dialog(u"errorPopup"_s)->visible());
}

void TestGameDialogs::descriptedErrorAnswers()
{
    // Wait: stop waiting and send the own program, as the client's hero (slot of client 1: b1).
    {
        Table table(WebSocketController::Client);
        table.dialogs->showFailCode(u"TRAP"_s, u"main"_s);
        // The flag for waiting on the host is set by hand, so that the test can see the answer
        // clear it.
        table.network.setProperty("serverDownloadCode", true);
        table.log.clear();
        Promise answer = table.dialogs->showDescriptedError(u"UNFINISHED"_s, u"main"_s);
        QCOMPARE(table.log, (QStringList{u"hide:viewFailCode"_s, u"open:descriptedErrorPopup"_s}));
        QCOMPARE(table.dialog(u"descriptedErrorPopup"_s)->arguments(), (QVariantList{u"UNFINISHED"_s, u"main"_s}));
        table.log.clear();
        // Rejecting is the Wait button's answer. The promise settles only with deferred work, so
        // the clock is run before the results are read.
        table.dialog(u"descriptedErrorPopup"_s)->reject();
        table.scheduler.runDeferred();
        QVERIFY(answer.isRejected());
        QCOMPARE(table.network.property("serverDownloadCode").toBool(), false);
        const QVariantMap program{{u"events"_s, QVariantList{u"RUN"_s}}};
        // The dialog was opened about main, yet the program goes out under b1, the name in the
        // slot of client 1, together with the client's number.
        QCOMPARE(table.sent(), QStringList{u"server:"_s + messages::code(program, u"b1"_s, 1)});
        QVERIFY(!table.log.contains(u"code not sent"_s));
    }
    // Edit: stop waiting, the program counts as not sent, nothing goes to the host.
    {
        Table table(WebSocketController::Client);
        table.network.setProperty("serverDownloadCode", true);
        Promise answer = table.dialogs->showDescriptedError(u"MY_CODE_WRONG"_s, u"b1"_s);
        table.log.clear();
        // Accepting is the Edit button's answer; the promise is fulfilled this time.
        table.dialog(u"descriptedErrorPopup"_s)->accept();
        table.scheduler.runDeferred();
        QVERIFY(answer.isFulfilled());
        QCOMPARE(table.network.property("serverDownloadCode").toBool(), false);
        // Comparing the whole log also proves that no "server:" line was written.
        QCOMPARE(table.log, (QStringList{u"hide:descriptedErrorPopup"_s, u"code not sent"_s}));
    }
}

void TestGameDialogs::serverError()
{
    Table table(WebSocketController::Client);
    table.dialogs->showFailCode(u"TRAP"_s, u"main"_s);
    table.log.clear();
    table.dialogs->showServerError();
    // The level is left before the error appears, and the notice is gone before either.
    QCOMPARE(table.log, (QStringList{u"hide:viewFailCode"_s, u"leave level"_s, u"open:viewServerError"_s}));
    // While the dialog is still open the slot keeps its name; it is the answer that frees it,
    // after which the name reads "?".
    QCOMPARE(table.web.getDataOfClient(1), u"b1"_s);
    table.dialog(u"viewServerError"_s)->goToMenu();
    QVERIFY(!table.dialog(u"viewServerError"_s)->visible());
    QCOMPARE(table.web.getDataOfClient(1), u"?"_s);

    // Confirmed instead of sent to the menu: the slots are freed all the same.
    table.web.isEmptySlot();
    // The first half freed the slots, so they are taken and named again as in Table's constructor.
    // Without that the last check would pass without the answer doing anything.
    table.web.isEmptySlot();
    table.web.setNameByClientId(1, u"b1"_s);
    table.dialogs->showServerError();
    table.dialog(u"viewServerError"_s)->accept();
    QCOMPARE(table.web.getDataOfClient(1), u"?"_s);
}

void TestGameDialogs::resetViewsHidesEveryInstance()
{
    // Uses the host role because only there would a close be announced; in a single-player game
    // the check for silence at the end would prove nothing.
    Table table(WebSocketController::Server);
    // Pins the number of dialogs, so adding one makes this test and everyInstanceIsFoundByItsKind
    // fail until they are looked at again.
    QCOMPARE(GameDialogs::instanceNames().size(), 19);
    for (const QString &name : GameDialogs::instanceNames())
        table.dialog(name)->show();
    table.dialogs->resetViews();
    QCOMPARE(table.dialogs->openDialog(), QString());
    for (const QString &name : GameDialogs::instanceNames())
        QVERIFY2(!table.dialog(name)->visible(), qPrintable(name));
    // Hiding is no answer: nothing is told to the clients.
    QVERIFY(table.sent().isEmpty());
}

void TestGameDialogs::everyInstanceIsFoundByItsKind()
{
    Table table(WebSocketController::Server);
    QSet<QString> names;
    QList<FinishState> states;
    QList<DialogKind> kinds;
    for (const DialogInstance &instance : dialogInstances()) {
        const QString name = instance.objectName;
        // The search by kind and state and the search by name must end at the same object, so
        // views may use either one.
        RunDialog *d = table.dialogs->runDialog(instance.kind, instance.state);
        QVERIFY2(d, qPrintable(name));
        QCOMPARE(d->objectName(), name);
        QCOMPARE(d->kind(), instance.kind);
        QCOMPARE(d->finishState(), instance.state);
        QCOMPARE(table.dialog(name), d);
        QVERIFY2(dialogInstanceNamed(name) == instance, qPrintable(name));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
        // A win, draw or loss dialog is told by its state; every other kind has one instance.
        if (instance.kind == DialogKind::Finish) {
            // A finish dialog without a state, or two with the same state, would make the search
            // by state ambiguous.
            QVERIFY2(instance.state != FinishState::None && !states.contains(instance.state), qPrintable(name));
            states.append(instance.state);
        } else {
            QVERIFY2(instance.state == FinishState::None && !kinds.contains(instance.kind), qPrintable(name));
            kinds.append(instance.kind);
        }
    }
    QCOMPARE(names.size(), 19);
    // One key is left out of each count: None among the states, which belongs to no finish dialog,
    // and Finish among the kinds, which is covered by the states. What remains must match one to
    // one, so a new enum key without a dialog fails here.
    QCOMPARE(qsizetype(states.size()), qsizetype(QMetaEnum::fromType<FinishState>().keyCount() - 1));
    QCOMPARE(qsizetype(kinds.size()), qsizetype(QMetaEnum::fromType<DialogKind>().keyCount() - 1));
    // Half-matching searches find nothing: Finish needs a state, the other kinds must not have
    // one, and names are compared with their case.
    QCOMPARE(table.dialogs->runDialog(DialogKind::Finish), nullptr);
    QCOMPARE(table.dialogs->runDialog(DialogKind::WrongCode, FinishState::Lose), nullptr);
    QCOMPARE(table.dialog(u"winpopup"_s), nullptr);

    // The finish states' names, as the views and the scenario runner read them, read back.
    const QMetaEnum finish = QMetaEnum::fromType<FinishState>();
    for (int i = 0; i < finish.keyCount(); ++i) {
        const auto state = FinishState(finish.value(i));
        const QString stateName = finishStateName(state);
        QCOMPARE(finishStateOf(stateName), state);
        // None is the only state with an empty name, so an empty string can stand for "no state"
        // without clashing.
        QCOMPARE(stateName.isEmpty(), state == FinishState::None);
    }
    // The trailing space is not trimmed. Text that isn't exactly a known name gives None.
    QCOMPARE(finishStateOf(u"STATE_LOSE "), FinishState::None);
}

void TestGameDialogs::buttonsAnswer_data()
{
    QTest::addColumn<Operation>("open");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    // "true" and "false" are promises fulfilled with that value, "undefined" is one fulfilled
    // without a value, "rejected" speaks for itself, and "pending" means that the button did
    // nothing.
    QTest::addColumn<QString>("outcome");
    // An entry the log must contain; empty means that it isn't examined.
    QTest::addColumn<QString>("announced");
    const Operation win = [](GameDialogs &g) { g.showWin(); };
    const Operation lose = [](GameDialogs &g) { g.showLose(); };
    const Operation editorWin = [](GameDialogs &g) { g.showWinOnlyReturn(); };
    const Operation crash = [](GameDialogs &g) { g.showError(u"WATER"_s, u"main"_s); };
    const Operation waiting = [](GameDialogs &g) { g.showDescriptedError(u"UNFINISHED"_s, u"main"_s); };
    QTest::newRow("Next Level after a win") << win << u"winPopup"_s << u"next"_s << u"true"_s << QString();
    QTest::newRow("the close button after a win") << win << u"winPopup"_s << u"close"_s << u"false"_s << u"win closed"_s;
    QTest::newRow("Select Level after a win") << win << u"winPopup"_s << u"list"_s << u"false"_s << u"level list"_s;
    // Only the menu rejects after a win. Closing and the level list both give false, so the log
    // entry is what tells those two apart.
    QTest::newRow("Main Menu after a win") << win << u"winPopup"_s << u"menu"_s << u"rejected"_s << QString();
    QTest::newRow("Return after a loss") << lose << u"losePopup"_s << u"return"_s << u"true"_s << QString();
    QTest::newRow("Return after a win played from the editor") << editorWin << u"winOnlyReturnPopup"_s << u"return"_s
                                                               << u"true"_s << QString();
    // The button's name is known to the win dialog but not offered here, so the press must leave
    // the dialog open and the promise unsettled.
    QTest::newRow("Select Level is not offered after a loss") << lose << u"losePopup"_s << u"list"_s << u"pending"_s
                                                              << QString();
    QTest::newRow("Back to game after a crash") << crash << u"errorPopup"_s << u"back"_s << u"undefined"_s << QString();
    QTest::newRow("a name that is no button") << win << u"winPopup"_s << u"jump"_s << u"pending"_s << QString();
    QTest::newRow("waiting for the teammate") << waiting << u"descriptedErrorPopup"_s << u"wait"_s << u"rejected"_s
                                              << QString();
    QTest::newRow("editing the program") << waiting << u"descriptedErrorPopup"_s << u"edit"_s << u"undefined"_s
                                         << QString();
}

void TestGameDialogs::buttonsAnswer()
{
    QFETCH(Operation, open);
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(QString, outcome);
    QFETCH(QString, announced);
    Table table(WebSocketController::Unknown);
    // Table doesn't listen to this signal, so the test adds it to the log itself.
    QObject::connect(table.dialogs.get(), &GameDialogs::winLevelListChosen, [&table] { table.log << u"level list"_s; });
    open(*table.dialogs);
    QString settled = u"pending"_s;
    // The operation throws away the promise it gets, so the dialog is shown again with the same
    // arguments to obtain one to watch.
    const Promise answer = table.dialog(dialog)->show(table.dialog(dialog)->arguments());
    Promise(answer).then(
        [&settled](const QVariant &v) { settled = v.isValid() ? (v.toBool() ? u"true"_s : u"false"_s) : u"undefined"_s; return QVariant(); },
        [&settled](const QVariant &) { settled = u"rejected"_s; return QVariant(); });
    table.log.clear();
    table.dialog(dialog)->press(button);
    table.scheduler.runDeferred();
    QCOMPARE(settled, outcome);
    // The dialog closes exactly when the press was an answer.
    QCOMPARE(table.dialog(dialog)->visible(), outcome == u"pending");
    if (!announced.isEmpty())
        QVERIFY2(table.log.contains(announced), qPrintable(table.log.join(u" | ")));
}

void TestGameDialogs::staleAnswerIsDropped()
{
    // Shown, hidden from outside, shown again and answered: only the newer outcome goes on.
    Table table(WebSocketController::Unknown);
    int first = 0;
    int second = 0;
    // Both outcomes raise the same counter, so the old promise may neither be fulfilled nor
    // rejected.
    table.dialogs->showWin().then([&first](const QVariant &) { ++first; return QVariant(); },
                                  [&first](const QVariant &) { ++first; return QVariant(); });
    table.dialogs->resetViews();
    table.dialogs->showWin().then([&second](const QVariant &) { ++second; return QVariant(); });
    table.dialog(u"winPopup"_s)->press(u"next"_s);
    table.scheduler.runDeferred();
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    // The same for a failure dialog shown twice without a hide in between.
    table.dialogs->showErrorTooLongCode().then([&first](const QVariant &) { ++first; return QVariant(); });
    table.dialogs->showErrorTooLongCode().then([&second](const QVariant &) { ++second; return QVariant(); });
    table.dialog(u"tooLongCodePopup"_s)->press(u"back"_s);
    table.scheduler.runDeferred();
    QCOMPARE(first, 0);
    QCOMPARE(second, 2);
}

void TestGameDialogs::heldDialogsWaitForTheRelease()
{
    // Held, a host's win neither opens nor reaches the clients; released, the clients hear of it
    // as it opens and its answer settles the promise. A dialog dropped while held never opens.
    Table host(WebSocketController::Server);
    host.dialogs->setHeld(true);
    QString settled = u"pending"_s;
    host.dialogs->showWin().then([&settled](const QVariant &v) {
        settled = v.toBool() ? u"true"_s : u"false"_s;
        return QVariant();
    });
    QVERIFY(!host.dialog(u"winPopup"_s)->visible());
    QVERIFY(host.sent().isEmpty());
    // The dialog isn't lost while held; it is queued, and the queue must be empty again after the
    // release.
    QVERIFY(host.dialogs->hasWaiting());
    host.dialogs->setHeld(false);
    QVERIFY(host.dialog(u"winPopup"_s)->visible());
    QVERIFY(!host.dialogs->hasWaiting());
    // With nothing sent, value(0) gives an empty string, which the log doesn't contain, so the
    // index is -1 and the check fails instead of reading past the end.
    const int told = host.log.indexOf(host.sent().value(0));
    QVERIFY2(told >= 0 && told < host.log.indexOf(u"open:winPopup"_s), qPrintable(host.log.join(u" | ")));
    host.dialog(u"winPopup"_s)->press(u"next"_s);
    host.scheduler.runDeferred();
    QCOMPARE(settled, u"true"_s);

    // Removes the opening and the message of the first half, since the second half demands that
    // there be none.
    host.log.clear();
    host.dialogs->setHeld(true);
    host.dialogs->showGameOver(u"CODE END"_s).then([&settled](const QVariant &) {
        settled = u"answered"_s;
        return QVariant();
    });
    // Dropped before the release; in the other order the release would have opened the dialog
    // already.
    host.dialogs->dropWaiting();
    host.dialogs->setHeld(false);
    host.scheduler.runUntilIdle();
    QVERIFY(!host.dialog(u"gameOverPopup"_s)->visible());
    QVERIFY2(host.log.filter(u"open:"_s).isEmpty() && host.sent().isEmpty(), qPrintable(host.log.join(u" | ")));
    // Still the value from the first half. The handler of the dropped dialog would have replaced
    // it with "answered".
    QCOMPARE(settled, u"true"_s);
}

void TestGameDialogs::soundsTextsAndPictures()
{
    // The environment: texts are "T:" and the key, pictures live under pic:/, sounds are logged.
    struct Environment : DialogEnvironment {
        DialogSituation s;
        QStringList heard;
        DialogSituation situation() const override { return s; }
        // Keeps only what follows the last dot, so "a.b.title" becomes "T:title" and the test
        // doesn't depend on where the texts are grouped.
        QString text(const QString &key) const override { return u"T:"_s + key.section(u'.', -1); }
        QUrl picture(const PictureRef &p) const override { return QUrl(u"pic:/"_s + p.group + u'/' + p.key); }
        void play(DialogSound sound) override { heard << (sound == DialogSound::Win ? u"win"_s : u"wrong"_s); }
    } environment;
    // Index 4 of 10 levels isn't the last one, so the win dialog has a next level to offer.
    environment.s.levelIndex = 4;
    environment.s.levelCount = 10;
    ManualScheduler scheduler;
    GameDialogsParts parts;
    // The environment is declared before the dialogs that keep this pointer, and so outlives them.
    parts.environment = &environment;
    GameDialogs dialogs(scheduler, parts);

    dialogs.showWin();
    RunDialog *win = dialogs.runDialog(u"winPopup"_s);
    QCOMPARE(win->title(), u"T:title"_s);
    // The level number isn't part of the translated text but is added to it: the key gives
    // "T:winSingleModeDesc", followed by " 4.".
    QCOMPARE(win->description(), u"T:winSingleModeDesc 4."_s);
    QCOMPARE(win->picture(), QUrl(u"pic:/popups/finish_level_main"_s));
    QCOMPARE(win->nextLevelText(), u"T:btnNextLevel"_s);
    QVERIFY(win->closeButton());
    QCOMPARE(win->buttonRow().size(), 3);
    // The position matters as well as the text: the next level is the last of the three buttons,
    // and the close button is reported separately.
    QCOMPARE(win->buttonRow().last().toMap().value(u"text"_s), QVariant(u"T:btnNextLevel"_s));
    QCOMPARE(environment.heard, QStringList{u"win"_s});

    // Only the single-player win is heard among the end dialogs; each failure once as it opens.
    dialogs.showWinGhost(50);
    dialogs.showDraw();
    dialogs.showLose();
    QCOMPARE(environment.heard, QStringList{u"win"_s});
    environment.heard.clear();
    // Five dialogs open from here on but only three sounds are expected, so two of them must open
    // silently. The comparison would also catch a sound played twice.
    dialogs.showGameOver(u"DARKENSS"_s);
    QCOMPARE(dialogs.runDialog(u"gameOverPopup"_s)->description(), u"T:descriptionDarkness"_s);
    dialogs.showError(u"WATER"_s, u"main"_s);
    dialogs.showErrorTooLongCode();
    dialogs.showDescriptedError(u"UNFINISHED"_s, u"b1"_s);
    dialogs.showFailCode(u"TRAP"_s, u"b1"_s);
    QCOMPARE(environment.heard, (QStringList{u"wrong"_s, u"wrong"_s, u"wrong"_s}));
    // The key is made from the cause in lower case and the hero: TRAP and b1 give trap_b1.
    QCOMPARE(dialogs.runDialog(u"viewFailCode"_s)->picture(), QUrl(u"pic:/popups/trap_b1"_s));

    // Another language: the open dialogs announce that they look again.
    QSignalSpy looks(win, &RunDialog::lookChanged);
    emit environment.changed();
    QCOMPARE(looks.count(), 1);
}

// The dialogs are tested as plain objects with a fake environment, so an application without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestGameDialogs)
#include "test_gamedialogs.moc"
