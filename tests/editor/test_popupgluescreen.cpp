// The editor's popups as a child uses them: a press on a block's value opens its popup with the
// value chosen, the answer changes the block and the engine together; the delete-code and
// delete-program confirmations.
#include "testsupport.h"

#include "board/recordlistmodel.h"
#include "editor/blockitem.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programlistglue.h"
#include "editor/programstrips.h"
#include "engine/queueengine.h"
#include "board/toolsmodel.h"
#include "game/game.h"
#include "screens/viewroot.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"
#include "uikit/layoutsystem.h"

#include <QtCore/QDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString kFolder = u":/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;


} // namespace

class TestPopupGlueScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editingACountThroughItsPopup();
    void deleteCodeConfirmation();
    void deleteProgramConfirmation();

private:
    void open(int width = 1024, int height = 768);
    // A press on the item of that name, found under `within` (the whole scene when empty).
    void press(const QString &name, const QString &within = {}, qreal fx = 0.5, qreal fy = 0.5);
    QQuickItem *item(const QString &name) const { return plunio::test::lastVisibleItem(m_view->rootObject(), name); }
    plunio::QueueEngine &engine() const
    {
        return *qobject_cast<plunio::QueueEngine *>(m_root->object(u"queueEngine"_s));
    }

    std::unique_ptr<QQuickView> m_view;
    plunio::CompositionRoot *m_root = nullptr;
};

void TestPopupGlueScreen::init()
{
    m_view = std::make_unique<QQuickView>();
    plunio::test::prepareEngine(*m_view->engine());
    m_root = plunio::test::sharedObjects(*m_view->engine());
    QVERIFY(m_root);
    m_root->translations().initTranslations(u"qrc:/plunioapp/"_s, u""_s, u"en"_s);
}

void TestPopupGlueScreen::cleanup()
{
    m_view.reset();
    m_root = nullptr;
}

void TestPopupGlueScreen::open(int width, int height)
{
    QStringList urls;
    for (const QString &name : QDir(kFolder).entryList({u"basic-*.json"_s}, QDir::Files))
        urls << u"qrc"_s + kFolder + name;
    QMetaObject::invokeMethod(m_root->object(u"globalLevelList"_s), "initFromURLs", Q_ARG(QStringList, urls));
    plunio::ViewRoot &view = m_root->viewRoot();
    view.setLevelIndex(6);
    emit view.levelSelected(6, false, false, false);
    QVERIFY2(m_root->game().loadError().isEmpty(), qPrintable(m_root->game().loadError()));
    auto *layout = qobject_cast<plunio::LayoutSystem *>(m_root->object(u"zr_layoutSystem"_s));
    layout->setDisplayWidth(width);
    layout->setDisplayHeight(height);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(width, height);
    m_view->setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR) + u"/qml/EditorPopupScene.qml"_s));
    QVERIFY2(m_view->status() == QQuickView::Ready,
             qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestPopupGlueScreen::press(const QString &name, const QString &within, qreal fx, qreal fy)
{
    QTest::qWait(20);
    QQuickItem *root = within.isEmpty() ? m_view->rootObject() : item(within);
    QVERIFY2(root, qPrintable(u"no visible item "_s + within));
    QQuickItem *target = plunio::test::lastVisibleItem(root, name);
    QVERIFY2(target, qPrintable(u"no visible item "_s + name));
    const QPoint at = target->mapToScene(QPointF(target->width() * fx, target->height() * fy)).toPoint();
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, at);
    // The kit's buttons swallow a second click within 200 ms.
    QTest::qWait(220);
}

void TestPopupGlueScreen::editingACountThroughItsPopup()
{
    for (const int width : {1024, 1920}) {
        open(width, width == 1024 ? 768 : 1080);
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < 3; ++i)
            press(u"blockMoveRightButton"_s);
        plunio::BlockItem *move = m_root->codeEditor().strips().blocksModel()->at(0);
        QVERIFY(move);
        QCOMPARE(move->text(), u"3"_s);
        // The first press selects the block, the second one opens its value.
        press(u"blockInPath0"_s);
        press(u"valueBox"_s, u"blockInPath0"_s);
        QQuickItem *popup = item(u"loopPopup"_s);
        QVERIFY(popup);
        QCOMPARE(popup->property("headerValue").toString(), u"3"_s);
        press(u"key_7"_s, u"loopPopup"_s);
        QVERIFY(!plunio::test::writeScreenshot(*m_view, width == 1024 ? u"editor-popup-count-1.0"_s
                                                                      : u"editor-popup-count-1.4"_s)
                     .isEmpty());
        press(u"btnAccept"_s, u"loopPopup"_s);
        QVERIFY(!item(u"loopPopup"_s));
        QCOMPARE(move->text(), u"7"_s);
        QCOMPARE(engine().getBlockById(move->blockId()).toMap().value(u"repeats"_s).toInt(), 7);
        auto *blocks = qobject_cast<plunio::BlocksController *>(m_root->object(u"zr_blocksController"_s));
        QVERIFY(!blocks->isEditingBlock());

        // Cancelling changes neither the block nor the engine and ends the editing.
        press(u"valueBox"_s, u"blockInPath0"_s);
        press(u"key_2"_s, u"loopPopup"_s);
        press(u"btnReject"_s, u"loopPopup"_s);
        QVERIFY(!item(u"loopPopup"_s));
        QCOMPARE(move->text(), u"7"_s);
        QCOMPARE(engine().getBlockById(move->blockId()).toMap().value(u"repeats"_s).toInt(), 7);
        QVERIFY(!blocks->isEditingBlock());
        cleanup();
        init();
    }
}

void TestPopupGlueScreen::deleteCodeConfirmation()
{
    open();
    if (QTest::currentTestFailed())
        return;
    const int start = m_root->codeEditor().strips().blocksModel()->count();
    press(u"blockMoveRightButton"_s);
    press(u"blockMoveDownButton"_s);
    QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), start + 2);
    press(u"deleteCodeButton"_s);
    QVERIFY(item(u"deleteCodePopup"_s));
    QVERIFY(!plunio::test::writeScreenshot(*m_view, u"editor-delete-code"_s).isEmpty());
    // Backing out keeps the program.
    press(u"btnReject"_s, u"deleteCodePopup"_s);
    QVERIFY(!item(u"deleteCodePopup"_s));
    QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), start + 2);
    press(u"deleteCodeButton"_s);
    press(u"btnAccept"_s, u"deleteCodePopup"_s);
    QVERIFY(!item(u"deleteCodePopup"_s));
    // The level's starting program is back, on the screen and in the engine.
    QCOMPARE(m_root->codeEditor().strips().blocksModel()->count(), start);
    QCOMPARE(m_root->editorController().eventLists()->list(0)->count(), start);
}

void TestPopupGlueScreen::deleteProgramConfirmation()
{
    open();
    if (QTest::currentTestFailed())
        return;
    plunio::EditorController &editor = m_root->editorController();
    qobject_cast<plunio::ToolsModel *>(m_root->object(u"toolsModel"_s))->changeCategoryVisibility(u"event"_s);
    press(u"navigationCenter_backArrow"_s);
    QCOMPARE(m_root->modeBar().state(), u"STATE_EVENTS"_s);
    // A second program through the start-kind popup: the message start, then its envelope.
    press(u"navigationCenter_addProgram"_s);
    QVERIFY(item(u"eventPopup"_s));
    press(u"startMessage"_s, u"eventPopup"_s);
    press(u"btnAccept"_s, u"eventPopup"_s);
    QVERIFY(item(u"receivePopup"_s));
    press(u"item_ENVELOPE_2"_s, u"receivePopup"_s);
    press(u"btnAccept"_s, u"receivePopup"_s);
    QVERIFY(!item(u"receivePopup"_s));
    QCOMPARE(editor.events()->count(), 2);
    QVERIFY(engine().hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));

    QTest::qWait(50);
    press(u"eventListObject1"_s);
    press(u"eventRemoveButton"_s, u"eventListObject1"_s);
    QVERIFY(item(u"deleteEventPopup"_s));
    press(u"btnAccept"_s, u"deleteEventPopup"_s);
    QVERIFY(!item(u"deleteEventPopup"_s));
    QCOMPARE(editor.events()->count(), 1);
    QVERIFY(!engine().hasEventType(u"MESSAGE_ENVELOPE_2_main"_s));
}

QTEST_MAIN(TestPopupGlueScreen)
#include "test_popupgluescreen.moc"
