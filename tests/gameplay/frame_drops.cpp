// Measures how smoothly a level runs on the gameplay screen: plays a level's reference
// solution at normal speed on the game's own objects with real timers (Play pressed on its
// button once the board is drawn), records the time of
// every swapped frame (QQuickWindow::frameSwapped) and prints one JSON line with the number of
// frames that a 60 Hz display would have missed. With --bare SECONDS a Qt Quick window holding
// one button is drawn the same way for that long, as the yardstick of what the machine's load
// drops by itself; both draw with the renderer the game chooses. Run it under a display (Xvfb),
// or through frames.py beside it, which interleaves the two:
//   tests/support/xvfb-test.sh 1920x1080x24 build/tests/gameplay/frame_drops basic-11.json
#include "plunio_qml_plugins.h"

#include "testsupport.h"

#include "board/globallevellist.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "game/playfield.h"
#include "gameplay/gameplayscreen.h"
#include "shell/compositionroot.h"
#include "shell/scenerenderer.h"
#include "shell/sound/soundoutput.h"
#include "shell/translations.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

#include <cmath>
#include <cstdio>

using namespace plunio;
using namespace Qt::StringLiterals;

namespace {

// Every swap asks for the next frame, so the window renders all the time, as it does while
// something moves, and a long gap between two swaps is a frame the display went without.
void drawContinuously(QQuickWindow &window, QElapsedTimer &clock, const bool &measuring, QList<qint64> &swaps)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (measuring)
            swaps << clock.nsecsElapsed();
        window.update();
    });
}

// A frame is dropped for every 16.7 ms a swap came late beyond the first. Each late swap is
// listed as [ms since the start, gap in ms, frames dropped], so a drop can be laid beside a
// profile of the same run.
QJsonObject dropReport(const QList<qint64> &swaps)
{
    const double period = 1e9 / 60.0;
    int dropped = 0;
    qint64 worst = 0;
    QJsonArray late;
    for (int i = 1; i < swaps.size(); ++i) {
        const qint64 gap = swaps.at(i) - swaps.at(i - 1);
        worst = std::max(worst, gap);
        const int missed = std::max(0, int(std::lround(double(gap) / period)) - 1);
        dropped += missed;
        if (missed > 0)
            late.append(QJsonArray{std::round((swaps.at(i - 1) - swaps.first()) / 1e5) / 10,
                                   std::round(gap / 1e5) / 10, missed});
    }
    const double seconds = swaps.size() > 1 ? (swaps.last() - swaps.first()) / 1e9 : 0;
    return {{u"frames"_s, int(swaps.size())}, {u"seconds"_s, seconds}, {u"droppedFrames"_s, dropped},
            {u"worstFrameMs"_s, worst / 1e6}, {u"lateFrames"_s, late}};
}

void print(const QJsonObject &report)
{
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
}

int runBare(QGuiApplication &app, double seconds)
{
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport QtQuick.Controls\n"
                      "Rectangle { color: \"white\"; Button { anchors.centerIn: parent; text: \"Start\" } }\n",
                      QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        return 2;
    item->setParentItem(view.contentItem());
    item->setSize(QSizeF(1920, 1080));
    view.show();
    QList<qint64> swaps;
    QElapsedTimer clock;
    bool measuring = false;
    drawContinuously(view, clock, measuring, swaps);
    // Started as late as the level's run starts, once the window has been up for a while.
    QTimer::singleShot(2000, &view, [&] {
        clock.start();
        measuring = true;
        view.update();
        QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
    });
    app.exec();
    QJsonObject report = dropReport(swaps);
    report.insert(u"level"_s, u"bare window"_s);
    print(report);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The game's renderer, for the game and for the bare window alike.
    chooseAndUseSceneRenderer();
    QGuiApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--bare") == 0)
        return runBare(app, QByteArray(argv[2]).toDouble());
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"basic-11.json"_s;
    const QString levels = u"qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

    TimerScheduler scheduler;
    SilentSoundOutputFactory sounds;
    QQuickView view;
    view.engine()->addImportPath(u"qrc:/plunioapp/qml"_s);
    // Owned by the engine, so the screen goes before the objects it shows.
    auto &root = *new CompositionRoot(*view.engine(), scheduler, &sounds, view.engine());
    root.translations().initTranslations(u"qrc:/plunioapp/"_s, QString(), u"pl"_s);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/pages/GameplayPage.qml")));
    if (view.status() != QQuickView::Ready)
        return 2;
    view.show();

    auto *game = qobject_cast<Game *>(root.object(u"game"_s));
    auto *screen = qobject_cast<GameplayScreen *>(root.object(u"gameplayScreen"_s));
    auto *list = qobject_cast<GlobalLevelList *>(root.object(u"globalLevelList"_s));
    list->initFromURLs({levels + file});

    QList<qint64> swaps;
    QElapsedTimer clock;
    bool measuring = false;
    drawContinuously(view, clock, measuring, swaps);
    QString outcome;
    QObject::connect(game, &Game::outcomeDecided, &view, [&](const QString &result) {
        outcome = result;
        // Keep measuring through the end-of-run animation, then report.
        QTimer::singleShot(1500, &app, &QCoreApplication::quit);
    });
    if (!QTest::qWaitForWindowExposed(&view))
        return 2;
    // Open the level and load its solution.
    game->levelSelected(0, false, false, false);
    screen->switchToGameplay();
    game->codeLoad();
    // Play is pressed once the board is drawn: its cells laid out, Plunio on his cell, the Play
    // button ready, and a frame swapped since.
    QQuickItem *runButton = nullptr;
    const bool drawn = QTest::qWaitFor([&] {
        const Hero *plunio = root.playField().panel->getCharacter(u"main"_s);
        QQuickItem *board = test::lastVisibleItem(view.contentItem(), u"gameBoard"_s);
        auto *render = board ? board->property("render").value<QQuickItem *>() : nullptr;
        QQuickItem *sprite = test::lastVisibleItem(view.contentItem(), u"main"_s);
        runButton = test::lastVisibleItem(view.contentItem(), u"run_button"_s);
        return render && sprite && runButton && plunio && screen->playButton()->btnIsReady()
            && test::drawnOffCell(*render, *sprite, plunio->cell()).isEmpty();
    }, 30000);
    if (!drawn) {
        std::fprintf(stderr, "the board was not drawn\n");
        return 2;
    }
    test::waitForFrame(view);
    clock.start();
    measuring = true;
    test::clickItem(view, *runButton);
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    app.exec();

    QJsonObject report = dropReport(swaps);
    report.insert(u"level"_s, file);
    // Where the run started on the monotonic clock, to find a late frame in a profile
    // (perf record -k mono).
    report.insert(u"startMonotonicMs"_s, double(clock.msecsSinceReference()));
    report.insert(u"outcome"_s, outcome);
    print(report);
    return outcome.isEmpty() ? 1 : 0;
}
