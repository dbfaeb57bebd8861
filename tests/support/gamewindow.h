#pragma once

// The game as a child starts it: the root window on the game's own composition root under a
// manual clock, its own start (in Polish unless told otherwise, in a two-player role when a
// hosting root would give one), and presses on the items the child sees, found by their object
// names (the last visible match, as the tutorial finds its targets).
#include "testsupport.h"

#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/codeeditor.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "gameplay/playbutton.h"
#include "network/websocketcontroller.h"
#include "screens/loadingsequence.h"
#include "screens/screenset.h"
#include "screens/viewroot.h"
#include "screens/welcomeprogress.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"

#include <QtCore/QRegularExpression>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <memory>

// How the game is started.
struct GameStart
{
    QString language = QStringLiteral("pl");
    // The network role a hosting root would set before the window loads.
    plunio::WebSocketController::Type role = plunio::WebSocketController::Unknown;
    // Where a client's socket goes; set before the role, whose first connection would otherwise
    // try the two-player port of this machine. Port 1 on the loopback address refuses at once.
    quint16 port = 1;
    // The folder of the kept progress, as the user's application data folder; empty: a
    // temporary folder of this window's own, so every window starts afresh.
    QString dataFolder;
};

class GameWindow
{
public:
    // Opens the root window and waits for the welcome menu, which shows once every screen and
    // popup is loaded; the caller checks QTest::currentTestFailed().
    explicit GameWindow(const GameStart &how = {}) : m_engine(std::make_unique<QQmlApplicationEngine>()) { start(how); }
    ~GameWindow() { m_engine.reset(); }
    GameWindow(const GameWindow &) = delete;
    GameWindow &operator=(const GameWindow &) = delete;

    plunio::CompositionRoot &root() const { return *m_root; }
    plunio::ManualScheduler &clock() const { return *m_clock; }
    QQuickWindow &window() const { return *m_window; }
    plunio::ViewRoot &view() const { return m_root->viewRoot(); }
    // The names of the visible screens, bottom to top ("welcome", "mainPanel", ...).
    QStringList visible() const { return view().screens()->visibleNames(); }
    plunio::QueueEngine &engine() const
    {
        return *qobject_cast<plunio::QueueEngine *>(m_root->object(QStringLiteral("queueEngine")));
    }
    template <typename T> T *shared(const QString &id) const { return qobject_cast<T *>(m_root->object(id)); }
    // The names of the blocks on the program strip shown now ("move-right", ...).
    QStringList stripNames() const
    {
        QStringList names;
        const plunio::BlockList *strip = m_root->codeEditor().strips().blocksModel();
        for (int i = 0; i < strip->count(); ++i)
            names << strip->at(i)->name();
        return names;
    }

    // The last visible item of that name under the visible item `within` (the whole scene when
    // empty), given a moment to appear from its loader; null when there is none.
    QQuickItem *item(const QString &name, const QString &within = {}) const
    {
        for (int i = 0; i < 50; ++i) {
            QQuickItem *from = within.isEmpty() ? m_window->contentItem() : plunio::test::lastVisibleItem(m_window->contentItem(), within);
            if (QQuickItem *found = from ? plunio::test::lastVisibleItem(from, name) : nullptr)
                return found;
            QTest::qWait(20);
        }
        return nullptr;
    }
    // Whether an item of that name is visible now (no waiting).
    bool shows(const QString &name) const { return plunio::test::lastVisibleItem(m_window->contentItem(), name); }

    // A click at a point of the named item given as fractions of its size (its centre by default);
    // false, and the test failed, when nothing of that name is visible.
    bool press(const QString &name, const QString &within = {}, qreal fx = 0.5, qreal fy = 0.5)
    {
        // Rows and columns place their items at the next polish: let the scene settle first.
        QTest::qWait(20);
        QQuickItem *target = item(name, within);
        if (!target) {
            const QString missing = QStringLiteral("nothing visible named ") + name
                                    + (within.isEmpty() ? QString() : QStringLiteral(" in ") + within);
            QTest::qFail(qPrintable(missing), __FILE__, __LINE__);
            return false;
        }
        click(*target, fx, fy);
        return true;
    }
    void click(QQuickItem &target, qreal fx = 0.5, qreal fy = 0.5)
    {
        plunio::test::clickItem(*m_window, target, fx, fy);
    }
    // Play, as the child presses it once the screen's press guard has passed.
    void pressPlay()
    {
        m_clock->advance(plunio::PlayButton::guardMs);
        press(QStringLiteral("run_button"));
        m_clock->runDeferred();
    }
    // Moves the game clock and lets the scene follow.
    void advance(int ms)
    {
        m_clock->advance(ms);
        QTest::qWait(50);
    }
    // Runs the game clock in slices until the item of that name shows, at most `ms` of game time.
    bool runUntilShown(const QString &name, int ms = 60 * 1000)
    {
        for (int spent = 0; spent < ms && !shows(name); spent += 100)
            m_clock->advance(100);
        QTest::qWait(50);
        return shows(name);
    }

    // A window of that size with no frame, as on a smaller screen.
    void resize(QSize size)
    {
        m_window->setVisibility(QWindow::Windowed);
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        // Rows and columns lay themselves out while the next frame is prepared: a frame drawn
        // after the change shows the new layout, however busy the machine.
        plunio::test::waitForFrame(*m_window);
        QTest::qWait(100);
    }

    // From the menu through the level list, the loading screen and the level help onto the level
    // of that row; the list is scrolled down with its arrow until the row is in view, and the
    // row is highlighted before its Go button is pressed.
    void openLevel(int index)
    {
        press(QStringLiteral("btnStart"));
        openListedLevel(index);
    }
    // The same from the level list on the screen.
    // Opens the listed level; with `play` false it stays on the level's help page.
    void openListedLevel(int index, bool play = true)
    {
        const QString entry = QStringLiteral("levelEntry%1").arg(index);
        for (int i = 0; i < 40 && !inListView(entry); ++i) {
            press(QStringLiteral("levelListDown"));
            QTest::qWait(300);
        }
        QVERIFY2(inListView(entry), qPrintable(entry + QStringLiteral(" never scrolled into view")));
        // The entry's Go button shows once the entry is the highlighted one.
        press(entry, {}, 0.1);
        press(QStringLiteral("btnGo%1").arg(index));
        advance(plunio::LoadingSequence::kFirstStepMs);
        advance(plunio::LoadingSequence::kDurationMs);
        if (!play)
            return;
        press(QStringLiteral("btnGoPlay"));
        QTRY_COMPARE(view().screens()->visibleNames(), QStringList{QStringLiteral("gameplay")});
    }

    // Turns the level list with the mouse wheel over its middle until the level's row is in
    // view (a far level is a long way for the list's arrow): big turns while far, one notch at a
    // time near it. False when the row never came into view.
    bool turnLevelListTo(int index)
    {
        const QString entry = QStringLiteral("levelEntry%1").arg(index);
        QQuickItem *list = item(QStringLiteral("levelListView"));
        if (!list)
            return false;
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        for (int turn = 0; turn < 400 && !inListView(entry); ++turn) {
            // Which way: the level numbers of the rows in view now.
            int first = INT_MAX;
            for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
                if (row->objectName().startsWith(QStringLiteral("levelEntry")) && row->isVisible()
                    && shown.intersects(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))))
                    first = qMin(first, row->objectName().mid(10).toInt());
            }
            const QPointF at = shown.center();
            const int notches = first == INT_MAX ? 1 : qBound(1, qAbs(index - first) / 6, 10);
            QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, (first >= index ? 120 : -120) * notches),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // Each turn a while after the last one, as a hand turns it: the list takes turns that
            // come at one and the same moment for one.
            m_wheelStamp += 1000;
            wheel.setTimestamp(m_wheelStamp);
            QCoreApplication::sendEvent(m_window, &wheel);
            // The list glides after a turn of the wheel: look once it has stopped.
            QTest::qWait(30);
            for (int i = 0; i < 100 && list->property("moving").toBool(); ++i)
                QTest::qWait(20);
        }
        return inListView(entry);
    }

    QString shot(const QString &name)
    {
        QTest::qWait(200); // let the pictures and the slides settle
        return plunio::test::writeScreenshot(*m_window, name);
    }
    // The picture at full HD, then at 1280x800 and 1024x768 with the suffixes "-1280x800" and
    // "-1024x768"; the window is full HD again afterwards. False when a picture could not be
    // written.
    bool shots(const QString &name)
    {
        resize(QSize(1920, 1080));
        bool ok = !shot(name).isEmpty();
        for (const QSize size : {QSize(1280, 800), QSize(1024, 768)}) {
            resize(size);
            ok = !shot(name + QStringLiteral("-%1x%2").arg(size.width()).arg(size.height())).isEmpty() && ok;
        }
        resize(QSize(1920, 1080));
        return ok;
    }

private:
    void start(const GameStart &how)
    {
        // A script error, a value a binding could not take or a binding loop, in one of the
        // game's own files, fails the test instead of scrolling past in the log.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(
            "^qrc:/plunioapp/.*\\.qml:\\d+.*(Error|Unable to assign|Cannot assign|is not a function|is not defined|Binding loop detected)")));
        plunio::test::prepareEngine(*m_engine, how.dataFolder);
        m_root = plunio::test::sharedObjects(*m_engine);
        m_clock = plunio::test::manualScheduler(*m_engine);
        if (how.role != plunio::WebSocketController::Unknown) {
            m_root->webSocketController().setPort(QString::number(how.port));
            m_root->webSocketController().setType(how.role);
        }
        m_engine->load(plunio::rootDocumentUrl());
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QMetaObject::invokeMethod(m_window, "init", Q_ARG(QVariant, how.language));
        QTRY_COMPARE_WITH_TIMEOUT(view().welcome()->value(), plunio::WelcomeProgress::kLoads, 15000);
        QCOMPARE(view().welcome()->state(), QStringLiteral("STATE_MENU"));
        // The level folder is listed on a thread of its own, and its rows reach the level list
        // whenever the listing ends, also after the menu shows: the game is started once they
        // are in, so that a test that puts its own levels in the list is not overtaken by them.
        auto *levels = qobject_cast<QAbstractItemModel *>(m_root->object(QStringLiteral("globalLevelList")));
        QVERIFY(levels);
        QTRY_VERIFY_WITH_TIMEOUT(levels->rowCount() > 0, 15000);
    }
    // Whether the named item's centre lies inside the level list's visible part.
    bool inListView(const QString &name) const
    {
        QQuickItem *list = plunio::test::lastVisibleItem(m_window->contentItem(), QStringLiteral("levelListView"));
        QQuickItem *target = list ? plunio::test::lastVisibleItem(list, name) : nullptr;
        if (!target)
            return false;
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        return shown.contains(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
    }

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    plunio::CompositionRoot *m_root = nullptr;
    plunio::ManualScheduler *m_clock = nullptr;
    quint64 m_wheelStamp = 1000;
};
