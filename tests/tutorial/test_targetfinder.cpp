// How the tutorial finds its elements in a real scene: their highlight (published point or own
// place, the larger of size and natural size), the last match winning, and scripted presses
// reaching an element through the attached Tutorial type.
#include "testsupport.h"

#include "quicktargetfinder.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

class TestTargetFinder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void highlights_data();
    void highlights();
    void lastMatchWinsAndHiddenOnesCount();
    void scriptedPressesReachTheElement();

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_scene;
    std::unique_ptr<QuickTargetFinder> m_finder;
};

void TestTargetFinder::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    test::prepareEngine(*m_engine);
    QString errors;
    m_scene.reset(qobject_cast<QQuickItem *>(test::createFromUrl(
        *m_engine, QUrl::fromLocalFile(QStringLiteral(PLUNIO_TEST_DIR "/qml/TargetScene.qml")), &errors)));
    QVERIFY2(m_scene, qPrintable(errors));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(800, 600);
    m_scene->setParentItem(m_window->contentItem());
    m_finder = std::make_unique<QuickTargetFinder>(m_window->contentItem(), m_scene.get());
    // The list makes its rows when it is laid out.
    QTRY_VERIFY(m_finder->findItem(u"eventListObject2"_s));
}

void TestTargetFinder::cleanup()
{
    m_finder.reset();
    m_scene.reset();
    m_window.reset();
    m_engine.reset();
}

void TestTargetFinder::highlights_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("highlight");
    // A row offers no point of its own: it is highlighted where it stands, its offset in the
    // list counted once.
    QTest::newRow("the first row of the event list") << u"eventListObject0"_s << QRectF(30, 200, 300, 42);
    QTest::newRow("the third row of the event list") << u"eventListObject2"_s << QRectF(30, 284, 300, 42);
    QTest::newRow("a marker with its published point and natural width") << u"marker"_s << QRectF(640, 90, 120, 30);
}

void TestTargetFinder::highlights()
{
    QFETCH(QString, name);
    QFETCH(QRectF, highlight);
    const std::unique_ptr<TutorialTarget> target = m_finder->find(name);
    QVERIFY(target);
    QCOMPARE(target->highlight(), highlight);
}

void TestTargetFinder::lastMatchWinsAndHiddenOnesCount()
{
    QQuickItem *found = m_finder->findItem(u"thrice"_s);
    QVERIFY(found);
    QCOMPARE(found->x(), 500.0);
    QVERIFY(!found->isVisible());
    QVERIFY(!m_finder->find(u"nothing of that name"_s));
    QVERIFY(!m_finder->find(QString()));
}

void TestTargetFinder::scriptedPressesReachTheElement()
{
    const std::unique_ptr<TutorialTarget> target = m_finder->find(u"answering"_s);
    QVERIFY(target);
    target->perform(TargetAction::Click, 0);
    target->perform(TargetAction::SelectBookmarks, 3);
    QCOMPARE(m_scene->property("clicks").toInt(), 1);
    QCOMPARE(m_scene->property("bookmark").toInt(), 3);
    // An element that answers no scripted press is left alone.
    m_finder->find(u"marker"_s)->perform(TargetAction::Click, 0);
    QCOMPARE(m_scene->property("clicks").toInt(), 1);
}

QTEST_MAIN(TestTargetFinder)
#include "test_targetfinder.moc"
