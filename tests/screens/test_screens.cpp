// The screens as a child uses them: the real root window with the game's own objects under
// Xvfb, every step a mouse press on the item the child sees, and a screenshot of each screen.
#include "testsupport.h"

#include "engine/scheduler.h"
#include "game/game.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
#include "screens/progress.h"
#include "screens/viewroot.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/startup.h"
#include "shell/translations.h"

#include "plunio_qml_plugins.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtQml/QQmlAbstractUrlInterceptor>
#include <QtQml/QQmlApplicationEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

// The visible item with that object name, searched through the whole scene.
QQuickItem *findVisible(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findVisible(child, name))
            return found;
    }
    return nullptr;
}

// The visible text item under an item that shows that text.
QQuickItem *textItem(QQuickItem *item, const QString &text)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = textItem(child, text))
            return found;
    }
    return nullptr;
}

// Every text of a translation table.
QSet<QString> textLeaves(const QVariant &value)
{
    QSet<QString> texts;
    if (value.typeId() == QMetaType::QString) {
        texts.insert(value.toString());
    } else if (value.typeId() == QMetaType::QVariantMap) {
        for (const QVariant &member : value.toMap())
            texts.unite(textLeaves(member));
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant &item : value.toList())
            texts.unite(textLeaves(item));
    }
    return texts;
}

// The texts drawn under an item, in the order of its children.
QStringList textsUnder(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible())
        return texts;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << textsUnder(child);
    return texts;
}

// The file names of the QML documents the engine has asked for, from any of its threads.
class DocumentsAsked : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            QMutexLocker lock(&mutex);
            names.insert(url.fileName());
        }
        return url;
    }
    bool contains(const QString &name)
    {
        QMutexLocker lock(&mutex);
        return names.contains(name);
    }

private:
    QMutex mutex;
    QSet<QString> names;
};

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fillsTheScreen();
    void startToALevelAndBackToTheMenu();
    void levelZeroIsPlayedWithTheMouse();
    void exitConfirmationCatchesPressesAroundItsFrame();
    void resetConfirmation();
    void helpCentreSectionsAndFirstSteps();
    void helpCentreFollowsTheLanguage();
    void languageSwitchesTheLevelNames();
    void levelListInASmallerWindow();
    void threeDigitLevelNumbersStandClearOfTheGlyphAndTheName();
    void cleanupTestCase();

private:
    QQuickItem *item(const QString &name);
    void press(const QString &name);
    void pressAt(QPointF point);
    void advance(int ms);
    void shot(const QString &name);
    void openLevelZero();
    QStringList visible() const { return view().screens()->visibleNames(); }
    ViewRoot &view() const { return root->viewRoot(); }

    // Before the engine, which asks it until it is gone.
    DocumentsAsked documents;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    CompositionRoot *root = nullptr;
    ManualScheduler *clock = nullptr;
};

QQuickItem *TestScreens::item(const QString &name)
{
    QQuickItem *found = nullptr;
    // Screens come from loaders: give the scene a moment to create them.
    for (int i = 0; i < 100 && !(found = findVisible(window->contentItem(), name)); ++i)
        QTest::qWait(20);
    return found;
}

void TestScreens::press(const QString &name)
{
    QQuickItem *target = item(name);
    QVERIFY2(target, qPrintable(u"nothing visible named "_s + name));
    pressAt(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
}

void TestScreens::pressAt(QPointF point)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    // Buttons swallow presses for a short while after a click.
    QTest::qWait(250);
}

void TestScreens::advance(int ms)
{
    clock->advance(ms);
    QTest::qWait(50);
}

void TestScreens::shot(const QString &name)
{
    QTest::qWait(150);
    QVERIFY2(!test::writeScreenshot(*window, name).isEmpty(), qPrintable(name));
}

// From the menu through the level list, the loading screen and the level help onto level 0.
void TestScreens::openLevelZero()
{
    press(u"btnStart"_s);
    press(u"btnGo0"_s);
    advance(LoadingSequence::kFirstStepMs);
    advance(LoadingSequence::kDurationMs);
    press(u"btnGoPlay"_s);
}

void TestScreens::initTestCase()
{
    engine = std::make_unique<QQmlApplicationEngine>();
    test::prepareEngine(*engine);
    root = test::sharedObjects(*engine);
    clock = test::manualScheduler(*engine);
    engine->addUrlInterceptor(&documents);
    engine->load(rootDocumentUrl());
    QCOMPARE(engine->rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    QVERIFY(window);
    // Started as the game starts: the first frame comes after the language is set, and the
    // welcome shows its progress for a few frames only; the first one drawn while it loads is
    // the picture of it.
    QImage loading;
    const QMetaObject::Connection grab = connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (loading.isNull() && view().welcome()->state() == u"STATE_LOADING"_s)
            loading = window->grabWindow();
    }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(window, "init", Q_ARG(QVariant, u"pl"_s));
    QCOMPARE(view().welcome()->state(), u"STATE_LOADING"_s);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE_WITH_TIMEOUT(view().welcome()->value(), WelcomeProgress::kLoads, 10000);
    disconnect(grab);
    QVERIFY2(!loading.isNull(), "no frame was drawn while the welcome loaded");
    QVERIFY(loading.save(test::screenshotDir() + u"/screen-welcome-loading.png"_s));
    QCOMPARE(view().welcome()->state(), u"STATE_MENU"_s);
    QTRY_VERIFY(root->object(u"globalLevelList"_s)->property("count").toInt() > 0);
    // Screens and popups the child has not opened yet are not made at start-up (their pictures
    // would only take memory); the first press makes them.
    QVERIFY(!window->findChild<QQuickItem *>(u"viewLevelList"_s));
    QVERIFY(!window->findChild<QQuickItem *>(u"viewGameplay"_s));
    QVERIFY(!window->findChild<QQuickItem *>(u"viewHelpCenter"_s));
    QVERIFY(!window->findChild<QQuickItem *>(u"loopPopup"_s));
    QVERIFY(!window->findChild<QQuickItem *>(u"deleteCodePopup"_s));
    // Nor are their documents compiled: the switcher, the dialogs and the popup layer name them
    // by URL, so the menu costs only the documents it draws.
    QVERIFY(documents.contains(u"ViewWelcome.qml"_s));
    for (const QString &name : {u"ViewLevelList.qml"_s, u"ViewGameplay.qml"_s, u"ViewLevelHelp.qml"_s,
                                u"ViewHelpCenter.qml"_s, u"ViewMainPanel.qml"_s, u"ViewLevelFinish.qml"_s,
                                u"ViewLevelUnfinished.qml"_s, u"PopupNumber.qml"_s, u"DeleteCodePopup.qml"_s})
        QVERIFY2(!documents.contains(name), qPrintable(name + u" was compiled before it was shown"_s));
    shot(u"screen-welcome-menu"_s);
}

void TestScreens::fillsTheScreen()
{
    // Xvfb has no window manager: the window still covers the whole screen.
    const QRect screen = window->screen()->geometry();
    QTRY_COMPARE(window->geometry().size(), screen.size());
    QCOMPARE(window->visibility(), QWindow::FullScreen);
}

void TestScreens::startToALevelAndBackToTheMenu()
{
    press(u"btnStart"_s);
    QCOMPARE(visible(), QStringList{u"levelList"_s});
    QVERIFY(item(u"btnGo0"_s));
    // The level list leads to a level: the gameplay screen is made right after it.
    QTRY_VERIFY(window->findChild<QQuickItem *>(u"viewGameplay"_s));
    shot(u"screen-level-list"_s);

    press(u"btnGo0"_s);
    QVERIFY(visible().contains(u"loading"_s));
    // The loading screen, made from its document in the background, shows its picture.
    QQuickItem *picture = item(u"loadingPicture"_s);
    QVERIFY(picture);
    QCOMPARE(picture->property("status").toInt(), 1); // Image.Ready, in the frame it opens in
    QVERIFY(picture->property("sourceSize").toSize().width() > 0);
    advance(LoadingSequence::kFirstStepMs);
    QVERIFY2(root->game().levelUrl().endsWith(u"basic-0.json"_s), qPrintable(root->game().levelUrl()));
    // Half way through its run the bar stands at seven eighths.
    advance(LoadingSequence::kDurationMs / 2 - LoadingSequence::kFirstStepMs);
    shot(u"screen-loading"_s);
    advance(LoadingSequence::kDurationMs / 2);
    QCOMPARE(visible(), (QStringList{u"gameplay"_s, u"levelHelp"_s}));
    // Closed, the loading screen no longer holds its picture.
    QCOMPARE(picture->property("status").toInt(), 0); // Image.Null
    // The first help page shows the board picture taken from the live board.
    QTRY_VERIFY(!view().boardImageUrl().isEmpty());
    QCOMPARE(view().levelHelpPages()->picture(), view().boardImageUrl());
    QCOMPARE(view().levelHelpPages()->title(), u"Poziom 0"_s);
    shot(u"screen-level-help"_s);

    press(u"btnGoPlay"_s);
    QCOMPARE(visible(), QStringList{u"gameplay"_s});
    press(u"btnClose"_s);
    QCOMPARE(visible(), (QStringList{u"gameplay"_s, u"exitConfirmation"_s}));
    shot(u"screen-exit-confirmation"_s);
    press(u"exitQuit"_s);
    QCOMPARE(visible(), QStringList{u"welcome"_s});
    QCOMPARE(view().levelIndex(), 0);
    QVERIFY(item(u"btnStart"_s));
}

void TestScreens::levelZeroIsPlayedWithTheMouse()
{
    openLevelZero();
    QCOMPARE(visible(), QStringList{u"gameplay"_s});
    // Level 0 starts the tutorial; the child skips it.
    press(u"tooltipSkip"_s);
    advance(1000);

    // Five steps right from the palette, then Play: Plunio walks to the flag.
    for (int i = 0; i < 5; ++i)
        press(u"blockMoveRightButton"_s);
    shot(u"screen-gameplay-level-0"_s);
    press(u"run_button"_s);
    auto *runner = qobject_cast<StepRunner *>(root->object(u"runner"_s));
    QVERIFY(runner && runner->running());
    advance(60 * 1000);
    clock->runUntilIdle(60 * 1000);
    QCOMPARE(root->game().lastOutcome(), u"win"_s);
    QQuickItem *win = item(u"winPopup"_s);
    QVERIFY(win);

    // The dialog's main-menu button leads back to the menu.
    QQuickItem *menu = findVisible(win, u"btnMainMenu"_s);
    QVERIFY(menu);
    pressAt(menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
    // The answer reaches the game on the shared clock.
    advance(1000);
    QVERIFY(!win->isVisible());
    QTRY_VERIFY(view().mainMenuVisible());
    QVERIFY(item(u"btnStart"_s));
}

void TestScreens::exitConfirmationCatchesPressesAroundItsFrame()
{
    openLevelZero();
    press(u"btnClose"_s);
    // Beside the frame lies the gameplay's help button: the press must not reach it.
    QQuickItem *help = findVisible(window->contentItem(), u"buttonHelp"_s);
    QVERIFY(help);
    pressAt(help->mapToScene(QPointF(help->width() / 2, help->height() / 2)));
    QCOMPARE(visible(), (QStringList{u"gameplay"_s, u"exitConfirmation"_s}));
    press(u"exitBackToGame"_s);
    QCOMPARE(visible(), QStringList{u"gameplay"_s});
    press(u"btnClose"_s);
    press(u"btnChooseLevel"_s);
    QCOMPARE(visible(), (QStringList{u"gameplay"_s, u"levelList"_s}));
    press(u"levelListClose"_s);
    press(u"btnClose"_s);
    press(u"exitQuit"_s);
    QCOMPARE(visible(), QStringList{u"welcome"_s});
}

void TestScreens::resetConfirmation()
{
    view().progress().setDoneLevels({0, 1});
    press(u"btnStart"_s);
    QVERIFY(item(u"doneMark"_s));
    press(u"btnResetLevels"_s);
    QCOMPARE(visible(), (QStringList{u"levelList"_s, u"resetLevels"_s}));
    shot(u"screen-reset-confirmation"_s);
    press(u"resetLevelsConfirm"_s);
    QCOMPARE(visible(), QStringList{u"levelList"_s});
    QVERIFY(view().levelDoneIndex().isEmpty());
    QCOMPARE(root->appState().field(u"showFirstStep"_s), QVariant(true));
    QCOMPARE(window->property("appState").toMap().value(u"showAppDownload"_s), QVariant(true));
    press(u"levelListClose"_s);
    QCOMPARE(visible(), QStringList{u"welcome"_s});
}

void TestScreens::helpCentreSectionsAndFirstSteps()
{
    root->webSocketController().setType(WebSocketController::Server);
    press(u"btnLearn"_s);
    QCOMPARE(visible(), (QStringList{u"welcome"_s, u"helpCenter"_s}));
    shot(u"screen-help-centre"_s);
    press(u"helpTile3"_s);
    QCOMPARE(visible(), (QStringList{u"welcome"_s, u"helpSection"_s}));
    press(u"helpSectionPageNext"_s);
    QCOMPARE(view().helpSectionPages()->currentIndex(), 1);
    shot(u"screen-help-section"_s);
    press(u"helpSectionClose"_s);
    QCOMPARE(visible(), (QStringList{u"welcome"_s, u"helpCenter"_s}));
    press(u"helpCenterBack"_s);
    QCOMPARE(visible(), QStringList{u"welcome"_s});

    // A host's Start offers the first steps while the state asks for them.
    press(u"btnStart"_s);
    QCOMPARE(visible(), (QStringList{u"welcome"_s, u"firstSteps"_s}));
    shot(u"screen-first-steps"_s);
    press(u"firstStepsPageNext"_s);
    press(u"firstStepsPageNext"_s);
    press(u"firstStepsSkip"_s);
    press(u"firstStepsClose"_s);
    QCOMPARE(root->appState().field(u"showFirstStep"_s), QVariant(false));
    QCOMPARE(visible(), (QStringList{u"welcome"_s, u"mainPanel"_s}));
    root->webSocketController().setType(WebSocketController::Unknown);
    view().showMainMenu();
}

void TestScreens::helpCentreFollowsTheLanguage()
{
    // A two-player client sees the help centre in Polish, then switches the language on its
    // welcome screen: every tile and every section page is then in English.
    root->webSocketController().setType(WebSocketController::Client);
    const auto helpTexts = [this]() {
        QStringList texts;
        press(u"btnLearn"_s);
        texts << textsUnder(item(u"viewHelpCenter"_s));
        press(u"helpTile1"_s);
        texts << textsUnder(item(u"viewHelpSection"_s));
        press(u"helpSectionPageNext"_s);
        texts << textsUnder(item(u"viewHelpSection"_s));
        return texts;
    };
    const auto closeHelp = [this]() {
        press(u"helpSectionClose"_s);
        press(u"helpCenterBack"_s);
        QCOMPARE(visible(), QStringList{u"welcome"_s});
    };
    const QStringList polish = helpTexts();
    closeHelp();
    press(u"btnLanguage"_s);
    press(u"languageEnglish"_s);
    press(u"languageBack"_s);
    const QStringList english = helpTexts();
    shot(u"onscreen2-help-centre-en-section"_s);
    QCOMPARE(english.size(), polish.size());
    QVERIFY(english.size() > 8);
    for (const QString &text : english) {
        // Page numbers and icon glyphs are the same in both.
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter() && c.unicode() < 0xE000; }))
            continue;
        QVERIFY2(!polish.contains(text), qPrintable(u"still in Polish: "_s + text));
    }
    press(u"helpSectionClose"_s);
    QVERIFY(textsUnder(item(u"viewHelpCenter"_s)).contains(u"Main menu"_s));
    shot(u"onscreen2-help-centre-en"_s);
    press(u"helpCenterBack"_s);
    QMetaObject::invokeMethod(window, "setLanguage", Q_ARG(QVariant, u"pl"_s));
    root->webSocketController().setType(WebSocketController::Unknown);
    view().showMainMenu();
}

void TestScreens::languageSwitchesTheLevelNames()
{
    auto *levels = root->object(u"globalLevelList"_s);
    QVariantMap first;
    QMetaObject::invokeMethod(levels, "get", Q_RETURN_ARG(QVariantMap, first), Q_ARG(int, 0));
    const QString polish = first.value(u"mName"_s).toString();
    // Level 0's gameplay screen as drawn in Polish.
    openLevelZero();
    QCOMPARE(visible(), QStringList{u"gameplay"_s});
    const QStringList polishPlay = textsUnder(item(u"viewGameplay"_s));
    press(u"btnClose"_s);
    press(u"exitQuit"_s);
    QCOMPARE(visible(), QStringList{u"welcome"_s});

    // The language choice is offered to a two-player client.
    root->webSocketController().setType(WebSocketController::Client);
    press(u"btnLanguage"_s);
    QCOMPARE(visible(), QStringList{u"languageSet"_s});
    shot(u"screen-language"_s);
    QQuickItem *title = textItem(item(u"viewLanguageSet"_s), u"Wybierz język"_s);
    QVERIFY(title);
    const qreal ratio = window->devicePixelRatio();
    const QRectF titleArea = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    const QRect titleBox = QRectF(titleArea.topLeft() * ratio, titleArea.size() * ratio).toAlignedRect();
    const QImage polishTitle = window->grabWindow().copy(titleBox);
    press(u"languageEnglish"_s);
    QCOMPARE(window->property("currentLanguage").toString(), u"en"_s);
    // The screen shown reads English at once, drawn anew.
    QCOMPARE(title->property("text").toString(), u"Choose language"_s);
    QVERIFY(textsUnder(item(u"viewLanguageSet"_s)).contains(u"Back"_s));
    QVERIFY(window->grabWindow().copy(titleBox) != polishTitle);
    press(u"languageBack"_s);
    root->webSocketController().setType(WebSocketController::Unknown);
    press(u"btnStart"_s);
    QMetaObject::invokeMethod(levels, "get", Q_RETURN_ARG(QVariantMap, first), Q_ARG(int, 0));
    QVERIFY(first.value(u"mName"_s).toString() != polish);
    auto *name = qobject_cast<QQuickItem *>(item(u"levelEntry0"_s));
    QVERIFY(name);
    QQuickItem *label = findVisible(name, u"levelName"_s);
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), first.value(u"mName"_s).toString());
    QCOMPARE(findVisible(window->contentItem(), u"btnResetLevels"_s)->property("text").toString(),
             u"Reset the levels"_s);
    shot(u"screen-level-list-en"_s);
    press(u"levelListClose"_s);

    // The gameplay screen, made in Polish, reads English too: its top bar, palette and tip.
    openLevelZero();
    const QStringList englishPlay = textsUnder(item(u"viewGameplay"_s));
    QVERIFY2(englishPlay.contains(u"Select Level"_s), qPrintable(englishPlay.join(u" | "_s)));
    // A text drawn in both is one the English table has too ("Program"), or no words at all
    // (numbers, icon glyphs).
    const QSet<QString> english = textLeaves(root->translations().table());
    for (const QString &text : englishPlay) {
        if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter() && c.unicode() < 0xE000; }))
            continue;
        QVERIFY2(!polishPlay.contains(text) || english.contains(text), qPrintable(u"still in Polish: "_s + text));
    }
    press(u"btnClose"_s);
    press(u"exitQuit"_s);
    QMetaObject::invokeMethod(window, "setLanguage", Q_ARG(QVariant, u"pl"_s));
}

void TestScreens::levelListInASmallerWindow()
{
    window->setVisibility(QWindow::Windowed);
    window->resize(1280, 800);
    QTRY_COMPARE(window->width(), 1280);
    press(u"btnStart"_s);
    shot(u"screen-level-list-1280x800"_s);
    press(u"levelListClose"_s);
}

void TestScreens::threeDigitLevelNumbersStandClearOfTheGlyphAndTheName()
{
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
        window->setVisibility(QWindow::Windowed);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QTest::qWait(100);
        press(u"btnStart"_s);
        // The child presses the scroll bar a third of the way down: the hundreds come into view,
        // with lesson 130's book glyph among them.
        QQuickItem *list = item(u"levelListView"_s);
        QVERIFY(list);
        QQuickItem *bar = item(u"levelListScrollBar"_s);
        QVERIFY(bar);
        const auto rowShown = [&](int index) {
            QQuickItem *row = findVisible(list, u"levelEntry%1"_s.arg(index));
            return row && list->mapRectToScene(QRectF(0, 0, list->width(), list->height()))
                              .contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height())));
        };
        for (qreal at = 0.3; at < 0.9 && !rowShown(130); at += 0.01) {
            pressAt(bar->mapToScene(QPointF(bar->width() / 2, bar->height() * at)));
            QTest::qWait(50);
            if (rowShown(130))
                break;
        }
        QVERIFY2(rowShown(130), "the scroll bar brings lesson 130 into view");

        int checked = 0;
        for (int index = 100; index < 422; ++index) {
            if (!rowShown(index))
                continue;
            QQuickItem *row = findVisible(list, u"levelEntry%1"_s.arg(index));
            QQuickItem *number = findVisible(row, u"levelNumber"_s);
            QQuickItem *name = findVisible(row, u"levelName"_s);
            QVERIFY(number && name);
            const qreal numberEnd = number->mapToScene(QPointF(number->property("contentWidth").toReal(), 0)).x();
            const qreal nameStart = name->mapToScene(QPointF(name->property("leftPadding").toReal(), 0)).x();
            QVERIFY2(numberEnd < nameStart, qPrintable(u"level %1: its number runs into its name"_s.arg(index)));
            if (QQuickItem *glyph = findVisible(row, u"tutorialMark"_s)) {
                const QRectF box = glyph->mapRectToScene(QRectF(0, 0, glyph->width(), glyph->height()));
                QVERIFY2(numberEnd < box.left(), qPrintable(u"level %1: its number runs into the book"_s.arg(index)));
                QVERIFY2(box.right() <= nameStart, qPrintable(u"level %1: the book runs into the name"_s.arg(index)));
            }
            ++checked;
        }
        QVERIFY(checked > 3);
        shot(size.width() == 1920 ? u"onscreen-level-list-three-digits"_s : u"onscreen-level-list-three-digits-1024x768"_s);
        press(u"levelListClose"_s);
    }
    window->resize(1920, 1080);
}

void TestScreens::cleanupTestCase()
{
    engine.reset();
}

int main(int argc, char *argv[])
{
    prepareProcess();
    QGuiApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screens.moc"
