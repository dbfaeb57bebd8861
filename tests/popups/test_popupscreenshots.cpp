/*
 * Renders one popup at a time in a single window and writes each picture to a file. The engine,
 * the shared objects and the scene are built once in initTestCase and reused by every row. A row
 * sizes the window, waits for the layout to reach the expected factor, has the scene prepare the
 * popup and then takes the picture. Nothing is compared with a reference picture: the row checks
 * only that writing it gave a result.
 */
#include "testsupport.h"

#include "editor/editorcontroller.h"
#include "shell/compositionroot.h"
#include "shell/translations.h"
#include "uikit/layoutsystem.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

// Pictures of every popup and confirmation in a real window, in Polish, at the design size and
// the condition popup also at full HD, for a person to look at.
class TestPopupScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPopup_data();
    void everyPopup();

private:
    bool show(const QString &name);

    QQuickView m_view;
};

void TestPopupScreenshots::initTestCase()
{
    test::prepareEngine(*m_view.engine());
    CompositionRoot *root = test::sharedObjects(*m_view.engine());
    QVERIFY(root);
    root->translations().initTranslations(u"qrc:/plunioapp/"_s, u""_s, u"pl"_s);
    root->editorController().setVariables({u"a"_s, u"b"_s});
    // The level editor: the gameplay screen in its editor state.
    QMetaObject::invokeMethod(root->object(u"gameplayScreen"_s), "switchToEditor");
    // The root item follows the window, so resizing the view in a row is what brings that row's
    // size to the scene.
    m_view.setResizeMode(QQuickView::SizeRootObjectToView);
    m_view.setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/pages/PopupScene.qml")));
    QVERIFY2(m_view.status() == QQuickView::Ready,
             qPrintable(m_view.errors().isEmpty() ? QString() : m_view.errors().first().toString()));
}

bool TestPopupScreenshots::show(const QString &name)
{
    QVariant shown;
    // If the call fails, shown stays an invalid QVariant and converts to false, so the row fails
    // as it does when the scene refuses the name.
    QMetaObject::invokeMethod(m_view.rootObject(), "prepare", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, name));
    return shown.toBool();
}

void TestPopupScreenshots::everyPopup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("file");
    const QStringList names = {u"PopupNumber"_s, u"PopupCondition"_s, u"PopupVariable"_s, u"PopupVariableValue"_s,
                               u"PopupUse"_s, u"PopupSendStuff"_s, u"PopupEnergy"_s, u"PopupPush"_s, u"PopupSend"_s,
                               u"PopupNote"_s, u"PopupFunction"_s, u"PopupFunctionParameters"_s, u"PopupEvent"_s,
                               u"PopupReceive"_s, u"PopupCollision"_s, u"DeleteCodePopup"_s, u"DeleteEventPopup"_s,
                               u"DeleteFunctionPopup"_s, u"DeleteFunctionPopupError"_s, u"EmptyBlockPopup"_s};
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name << QSize(1024, 768) << 1.0 << u"popup-"_s + name;
    // The factor is not the plain height ratio: 1080 / 768 is 1.40625, which the comparison with
    // 1.4 would reject.
    QTest::newRow("condition at full HD") << u"PopupCondition"_s << QSize(1920, 1080) << 1.4
                                          << u"popup-PopupCondition-1.4"_s;
}

void TestPopupScreenshots::everyPopup()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(double, factor);
    QFETCH(QString, file);
    m_view.resize(size);
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
    auto *layout = qobject_cast<LayoutSystem *>(test::sharedObjects(*m_view.engine())->object(u"zr_layoutSystem"_s));
    // Polled, since the new window size may reach the layout late; preparing the popup earlier
    // could picture it at the previous row's factor.
    QTRY_COMPARE(layout->actualVerticalFactor(), factor);
    QVERIFY2(show(name), qPrintable(name));
    QTest::qWait(400); // let the pictures load
    QVERIFY(!test::writeScreenshot(m_view, file).isEmpty());
}

QTEST_MAIN(TestPopupScreenshots)
#include "test_popupscreenshots.moc"
