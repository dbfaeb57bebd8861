// Same program, same outcome: every shipped level's reference solution (each course level, and
// each two-player level as its host plays it) comes to the outcome the headless level checker
// finds for it, however its board view comes and goes: made before Play, made during the first
// move, made only after the run, never made, and made before Play with the window resized in
// the middle of the run. The game's own objects (the composition root) play on a manual clock;
// the board view is the gameplay screen's own, made by an asynchronous loader as the screen
// makes it, and wherever it is drawn, each hero stands on its cell in it.
//
// PLUNIO_SAMEOUTCOME_SHARD=K/N keeps every N-th level starting at level K (1-based), so ctest can
// spread the table over several entries.
#include "animationclock.h"
#include "testsupport.h"

#include "levelcheck.h"

#include "board/boardmodel.h"
#include "board/randomsource.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "dialogs/gamedialogs.h"
#include "dialogs/rundialog.h"
#include "editor/editorcontroller.h"
#include "engine/outcome.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

#include <memory>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

const QString kEditions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");
const QString kCourse = kEditions + u"5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;
const QString kTwoPlayerIndex = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/two-player.json");
const QUrl kPage = QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/pages/BoardViewPage.qml"));

// Game time the clock moves at a time: well under one slide of a hero.
constexpr int kSliceMs = 50;
// Longest a run may take in game time: an hour is far beyond any level.
constexpr qint64 kLongestRunMs = 3600 * 1000;
// The window's size, and its size once resized: another cell size, another centring.
const QSize kWindow(640, 400);
const QSize kResized(1100, 380);

// When the board view is made.
enum class View { BeforePlay, DuringTheFirstMove, AfterTheRun, Never, ResizedMidRun };

QString viewName(View view)
{
    switch (view) {
    case View::BeforePlay: return u"the board view made before Play"_s;
    case View::DuringTheFirstMove: return u"the board view made during the first move"_s;
    case View::AfterTheRun: return u"the board view made after the run"_s;
    case View::Never: return u"no board view"_s;
    case View::ResizedMidRun: return u"the window resized in the middle of the run"_s;
    }
    return {};
}

// The hero pictures under the board view (ghost pictures carry no death state).
QList<QQuickItem *> heroSprites(QQuickItem *root)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->property("death").isValid() && child->property("actor").isValid())
            found << child;
        else
            found << heroSprites(child);
    }
    return found;
}

} // namespace

class TestSameOutcome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void courseLevels_data();
    void courseLevels() { compare(false); }
    void twoPlayerLevels_data();
    void twoPlayerLevels() { compare(true); }

private:
    void addColumns();
    void addRow(int position, const QString &tag, const QString &file, int levelIndex);
    void compare(bool host);
    // One run of the level's reference solution with the board view made as `view` says;
    // answers its outcome as the checker names it, and why a hero is not drawn on its cell.
    QString play(const QString &file, int levelIndex, bool host, View view, int middleTick, QString *offCell);
    // Asks for the board view or lets it go; answers whether it is there (or gone) in time.
    bool wantBoardView(bool wanted);
    QQuickItem *boardView() const;

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_window;
    CompositionRoot *m_root = nullptr;
    ManualScheduler *m_clock = nullptr;
    std::unique_ptr<test::AnimationClock> m_animations;
    QHash<QString, QString> m_meant;
    QString m_role;
};

void TestSameOutcome::initTestCase()
{
    QString error;
    m_meant = levels::readTwoPlayerOutcomes(kTwoPlayerIndex, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_engine = std::make_unique<QQmlEngine>();
    test::prepareEngine(*m_engine);
    m_root = test::sharedObjects(*m_engine);
    m_clock = test::manualScheduler(*m_engine);
    m_window = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->resize(kWindow);
    m_window->setSource(kPage);
    QVERIFY2(m_window->status() == QQuickView::Ready, qPrintable(m_window->errors().value(0).toString()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The pictures' slides follow the game's clock, so none is waited for in real time.
    m_animations = std::make_unique<test::AnimationClock>();
    m_animations->takeOver();
}

void TestSameOutcome::cleanupTestCase()
{
    if (m_animations)
        m_animations->handBack();
    m_window.reset();
    m_engine.reset();
}

void TestSameOutcome::addColumns()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("levelIndex");
}

void TestSameOutcome::addRow(int position, const QString &tag, const QString &file, int levelIndex)
{
    if (test::shardFromEnvironment("PLUNIO_SAMEOUTCOME_SHARD").keeps(position))
        QTest::newRow(qPrintable(tag)) << file << levelIndex;
}

void TestSameOutcome::courseLevels_data()
{
    addColumns();
    static const QRegularExpression name(u"^basic-(\\d+)\\.json$"_s);
    QMap<int, QString> files;
    for (const QString &file : QDir(kCourse).entryList({u"basic-*.json"_s}, QDir::Files)) {
        if (const QRegularExpressionMatch m = name.match(file); m.hasMatch())
            files.insert(m.captured(1).toInt(), kCourse + file);
    }
    QCOMPARE(files.size(), 422);
    int position = 0;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        addRow(position++, u"level %1 (basic-%1.json)"_s.arg(it.key()), it.value(), it.key());
}

void TestSameOutcome::twoPlayerLevels_data()
{
    addColumns();
    QFile index(kTwoPlayerIndex);
    QVERIFY(index.open(QIODevice::ReadOnly));
    int position = 0;
    for (const QJsonValue &value : QJsonDocument::fromJson(index.readAll()).object().value(u"packages"_s).toArray()) {
        const QJsonObject package = value.toObject();
        const QJsonArray levels = package.value(u"levels"_s).toArray();
        for (int k = 0; k < levels.size(); ++k) {
            const QString file = levels.at(k).toObject().value(u"file"_s).toString();
            addRow(position++,
                   u"%1 %2, level %3 (%4)"_s.arg(package.value(u"mission"_s).toString(), package.value(u"kind"_s).toString())
                       .arg(k)
                       .arg(file),
                   kEditions + package.value(u"serialId"_s).toString() + u'/' + file, k);
        }
    }
    QCOMPARE(position, 120);
}

QQuickItem *TestSameOutcome::boardView() const
{
    return m_window->rootObject()->property("board").value<QQuickItem *>();
}

bool TestSameOutcome::wantBoardView(bool wanted)
{
    m_window->rootObject()->setProperty("wanted", wanted);
    QElapsedTimer waited;
    waited.start();
    while ((boardView() != nullptr) != wanted && waited.elapsed() < 5000)
        QTest::qWait(5);
    return (boardView() != nullptr) == wanted;
}

QString TestSameOutcome::play(const QString &file, int levelIndex, bool host, View view, int middleTick, QString *offCell)
{
    if (!wantBoardView(false))
        return u"the board view could not be let go"_s;
    m_window->resize(kWindow);
    QCoreApplication::processEvents();
    Game &game = m_root->game();
    // The random fields are dealt from the seed the checker deals them from.
    RandomSource random(0);
    auto *board = qobject_cast<BoardModel *>(m_root->object(u"boardModel"_s));
    board->setRandomSource(&random);
    const auto unseed = qScopeGuard([board] { board->setRandomSource(nullptr); });
    if (!game.loadLevel(file, levelIndex))
        return u"load-error: "_s + game.loadError();
    if (const QString refused = game.codeLoad(); !refused.isEmpty())
        return u"load-error: "_s + refused;
    game.initBlocks(host);
    m_root->editorController().setRobotSpeed(400);
    if ((view == View::BeforePlay || view == View::ResizedMidRun) && !wantBoardView(true))
        return u"the board view was not made"_s;

    QString outcome;
    QMetaObject::Connection decided = connect(&game, &Game::outcomeDecided, this, [&outcome](const QString &o) { outcome = o; });
    const auto disconnectDecided = qScopeGuard([decided] { disconnect(decided); });
    if (!game.play())
        return u"refused"_s;
    auto *runner = qobject_cast<StepRunner *>(m_root->object(u"runner"_s));
    const qint64 start = m_clock->now();
    const int interval = runner->interval();
    bool injected = false;
    while (outcome.isEmpty() && m_clock->now() - start < kLongestRunMs && !m_clock->idle()) {
        m_clock->advance(kSliceMs);
        m_animations->advanceBy(kSliceMs);
        // Half way through the first hero's first slide; the loader makes the view while the
        // run goes on.
        if (!injected && view == View::DuringTheFirstMove && m_clock->now() - start >= interval + kSliceMs * 2) {
            m_window->rootObject()->setProperty("wanted", true);
            injected = true;
        }
        // Half way through a slide in the middle of the run.
        if (!injected && view == View::ResizedMidRun && runner->ticks() >= middleTick) {
            m_clock->advance(kSliceMs * 2);
            m_window->resize(kResized);
            injected = true;
        }
        if (view != View::Never)
            QCoreApplication::processEvents();
    }
    if (outcome.isEmpty())
        return u"stalled"_s;
    // Two players' wins name their winner, as the checker names them.
    if (host && outcome == u"win"_s) {
        const QString winner = m_root->gameDialogs().runDialog(u"winPopup"_s)->arguments().value(0).toString();
        if (!winner.isEmpty())
            outcome += u':' + winner;
    }

    if (view != View::Never) {
        if (!wantBoardView(true))
            return u"the board view was not made"_s;
        // Every slide has ended.
        m_animations->advanceBy(2000);
        QCoreApplication::processEvents();
        auto *render = boardView()->property("render").value<QQuickItem *>();
        for (QQuickItem *sprite : heroSprites(boardView())) {
            const Hero *hero = m_root->playField().panel->getCharacter(sprite->objectName());
            if (!sprite->isVisible() || !hero || hero->death())
                continue;
            const QString off = test::drawnOffCell(*render, *sprite, hero->cell());
            if (!off.isEmpty())
                *offCell += off + u"; "_s;
        }
    }
    return outcome;
}

void TestSameOutcome::compare(bool host)
{
    QFETCH(QString, file);
    QFETCH(int, levelIndex);
    // The host's role for the two-player levels, set once for all of them.
    const QString role = host ? u"host"_s : u"single"_s;
    if (m_role != role) {
        QVERIFY2(m_role.isEmpty() || host, "the course levels are played before the two-player ones");
        if (host) {
            m_root->webSocketController().setType(WebSocketController::Server);
            m_root->webSocketController().setTestMode(true);
        }
        m_role = role;
    }

    levels::VerifyOptions options;
    options.twoPlayerOutcomes = m_meant;
    const QJsonObject checked = levels::verifyLevel(file, options);
    const QString expected = checked.value(u"outcome"_s).toString();
    QVERIFY2(!expected.isEmpty() && expected != u"stalled"_s && !expected.startsWith(u"load-error"_s),
             qPrintable(u"the checker plays the level: "_s + expected));
    const int middleTick = qMax(1, checked.value(u"ticks"_s).toInt() / 2);

    QStringList differences;
    for (const View view : {View::BeforePlay, View::DuringTheFirstMove, View::AfterTheRun, View::Never, View::ResizedMidRun}) {
        QString offCell;
        const QString outcome = play(file, levelIndex, host, view, middleTick, &offCell);
        if (QTest::currentTestFailed())
            return;
        if (outcome != expected)
            differences << u"with %1 it comes to %2"_s.arg(viewName(view), outcome);
        if (!offCell.isEmpty())
            differences << u"with %1 a hero is drawn off its cell: %2"_s.arg(viewName(view), offCell);
    }
    QVERIFY2(differences.isEmpty(),
             qPrintable(u"the checker's outcome is %1, but\n  "_s.arg(expected) + differences.join(u"\n  "_s)));
}

int main(int argc, char *argv[])
{
    plunio::prepareProcess();
    QGuiApplication app(argc, argv);
    TestSameOutcome test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_sameoutcome.moc"
