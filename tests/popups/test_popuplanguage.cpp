// The popups over the real game while the language changes: a popup open then reads the new
// language at once, its title drawn anew. No screen of the game leads to the language choice
// while a popup covers it; the language changes under an open popup when the hosting player
// switches it, through the window's own setLanguage, which the language screen's buttons call.
#include "gamewindow.h"

using namespace Qt::StringLiterals;

class TestPopupLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_game.reset(); }
    void anOpenPopupReadsTheNewLanguage();

private:
    GameWindow &game() { return *m_game; }
    void setLanguage(const QString &code)
    {
        QMetaObject::invokeMethod(&game().window(), "setLanguage", Q_ARG(QVariant, code));
        QTRY_COMPARE(game().window().property("currentLanguage").toString(), code);
        plunio::test::waitForFrame(game().window());
    }
    // The title's drawn pixels.
    QImage drawn(QQuickItem *item)
    {
        const qreal ratio = game().window().devicePixelRatio();
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return game().window().grabWindow().copy(QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
    }
    std::unique_ptr<GameWindow> m_game;
};

void TestPopupLanguage::anOpenPopupReadsTheNewLanguage()
{
    struct Road {
        int level;
        QStringList presses; // each "name" or "name@within"
        QString popup;
        QString title;
        QString shot; // drawn after the switch
    };
    const QList<Road> roads = {
        // A step's count, opened from the block on the strip.
        {6, {u"blockMoveRightButton"_s, u"blockInPath0"_s, u"valueBox@blockInPath0"_s}, u"loopPopup"_s,
         u"popupTitle"_s, u"popup-title-after-language-switch"_s},
        // The delete-code confirmation.
        {6, {u"blockMoveRightButton"_s, u"deleteCodeButton"_s}, u"deleteCodePopup"_s, u"confirmationTitle"_s,
         u"popup-language-delete-code"_s},
        // A new function's parameters.
        {261, {u"functionCategoryButton"_s, u"addFunctionButton"_s}, u"functionParametersPopup"_s,
         u"popupTitle"_s, u"popup-language-function-parameters"_s},
    };
    for (const Road &road : roads) {
        m_game = std::make_unique<GameWindow>();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(game().press(u"btnStart"_s));
        QVERIFY(game().turnLevelListTo(road.level));
        game().openListedLevel(road.level);
        if (QTest::currentTestFailed())
            return;
        for (const QString &press : road.presses) {
            const QStringList parts = press.split(u'@');
            QVERIFY(game().press(parts.at(0), parts.value(1)));
        }
        QQuickItem *title = game().item(road.title, road.popup);
        QVERIFY2(title, qPrintable(road.popup));
        QVERIFY2(plunio::test::whyNotSeen(game().window(), title).isEmpty(), qPrintable(road.popup));
        const QString polish = title->property("text").toString();
        QVERIFY2(!polish.isEmpty(), qPrintable(road.popup));
        const QImage polishPixels = drawn(title);
        // The top bar's level name, its category included, behind the popup.
        QQuickItem *levelName = game().item(u"textCenter"_s);
        QVERIFY(levelName);
        const QString polishLevel = levelName->property("text").toString();
        const QString polishCategory = game().view().categoryName();
        QVERIFY2(!polishCategory.isEmpty() && polishLevel.contains(polishCategory), qPrintable(polishLevel));

        setLanguage(u"en"_s);
        // The same popup, still open, reads English.
        QCOMPARE(game().item(road.title, road.popup), title);
        const QString english = title->property("text").toString();
        QVERIFY2(english != polish, qPrintable(road.popup + u": still "_s + polish));
        QVERIFY2(!english.isEmpty(), qPrintable(road.popup));
        QVERIFY2(drawn(title) != polishPixels, qPrintable(road.popup));
        const QString englishLevel = levelName->property("text").toString();
        QVERIFY2(!englishLevel.contains(polishCategory), qPrintable(u"top bar still "_s + englishLevel));
        QVERIFY(!game().shot(road.shot).isEmpty());

        // Back to Polish, and the title with it.
        setLanguage(u"pl"_s);
        QCOMPARE(title->property("text").toString(), polish);
        QCOMPARE(levelName->property("text").toString(), polishLevel);
    }
}

QTEST_MAIN(TestPopupLanguage)
#include "test_popuplanguage.moc"
