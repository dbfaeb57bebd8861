#include "testsupport.h"

#include "plunio_qml_plugins.h"
#include "uikit/appfontloader.h"
#include "uikit/layoutsystem.h"
#include "uikit/style.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickView>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;

// Renders a page with every control and every font at both scale steps and writes the
// pictures for a person to look at; checks that the page loads and the step follows the size.
class TestControlsScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void pageAtBothScaleSteps_data();
    void pageAtBothScaleSteps();
};

void TestControlsScreenshot::pageAtBothScaleSteps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("name");
    QTest::newRow("design size") << QSize(1024, 768) << 1.0 << u"uikit-controls-1.0"_s;
    QTest::newRow("full HD") << QSize(1920, 1080) << 1.4 << u"uikit-controls-1.4"_s;
}

void TestControlsScreenshot::pageAtBothScaleSteps()
{
    QFETCH(QSize, size);
    QFETCH(double, factor);
    QFETCH(QString, name);

    LayoutSystem layout;
    AppFontLoader fonts;
    Style style(&layout, &fonts);
    style.setCurrentLanguage(u"pl"_s);

    QQuickView view;
    test::prepareEngine(*view.engine());
    view.rootContext()->setContextProperty(u"zr_layoutSystem"_s, &layout);
    view.rootContext()->setContextProperty(u"zr_style"_s, &style);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(size);
    view.setSource(QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/pages/ControlsPage.qml")));
    QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(layout.actualVerticalFactor(), factor);
    QTest::qWait(400); // let the progress bars finish gliding
    QVERIFY(!test::writeScreenshot(view, name).isEmpty());
}

QTEST_MAIN(TestControlsScreenshot)
#include "test_controlsscreenshot.moc"
