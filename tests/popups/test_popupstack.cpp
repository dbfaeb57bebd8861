// Which popups are open: the last one opened on top, each with its heading and arguments, and
// the answers that close them.
#include "popups/popupmodels.h"
#include "popups/popupstack.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace plunio;
using namespace Qt::StringLiterals;
using P = PopupStack::Popup;

// Each test builds its own stack, so none depends on another's order. A QSignalSpy records only
// what is emitted after it is made, so where it stands among the calls decides the expected
// counts.
class TestPopupStack : public QObject
{
    Q_OBJECT

private slots:
    void lastOpenedIsOnTop();
    void reopeningMovesToTheTopWithTheNewHeading();
    void closingWhatIsNotOpenChangesNothing();
    void closeAllClosesTheTopFirst();
    void everyPopupHasItsPlace();
};

void TestPopupStack::lastOpenedIsOnTop()
{
    PopupStack stack;
    QSignalSpy changed(&stack, &PopupStack::openChanged);
    QVERIFY(!stack.anyOpen());
    QCOMPARE(stack.top(), P::None);

    stack.show(P::Event, {}, {{u"edit"_s, false}});
    stack.show(P::DeleteCode);
    QCOMPARE(stack.openList(), (QList<int>{int(P::Event), int(P::DeleteCode)}));
    QCOMPARE(stack.top(), P::DeleteCode);
    QVERIFY(stack.anyOpen());
    // The arguments belong to the popup, not to the top place: Event still has its own with
    // DeleteCode above it.
    QCOMPARE(stack.arguments(P::Event).value(u"edit"_s), QVariant(false));

    stack.close(P::DeleteCode);
    QCOMPARE(stack.top(), P::Event);
    stack.close(P::Event);
    QVERIFY(!stack.anyOpen());
    // One signal for each change: two shows and two closes.
    QCOMPARE(changed.count(), 4);

    // Nothing is opened for no popup.
    stack.show(P::None);
    QVERIFY(!stack.anyOpen());
}

void TestPopupStack::reopeningMovesToTheTopWithTheNewHeading()
{
    PopupStack stack;
    PopupHeading wait;
    wait.headerKey = u"app.popups.waitPopup.headerText"_s;
    PopupHeading loop;
    loop.headerKey = u"app.popups.loopsPopup.headerText"_s;
    stack.show(P::Number, wait);
    stack.show(P::Condition);
    // Made after the first two shows, so the single signal expected below is the reopening.
    QSignalSpy opened(&stack, &PopupStack::opened);
    stack.show(P::Number, loop);
    // A popup is listed once: showing Number again turns Number, Condition into Condition, Number
    // instead of adding a third entry.
    QCOMPARE(stack.openList(), (QList<int>{int(P::Condition), int(P::Number)}));
    QCOMPARE(stack.heading(P::Number), loop);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(1).value<PopupHeading>(), loop);
}

void TestPopupStack::closingWhatIsNotOpenChangesNothing()
{
    PopupStack stack;
    stack.show(P::Use);
    QSignalSpy changed(&stack, &PopupStack::openChanged);
    QSignalSpy closed(&stack, &PopupStack::closed);
    // Two cases that must stay silent: a real popup that is not open, and None, which is no popup
    // at all.
    stack.close(P::Push);
    stack.dismiss(P::None);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(closed.count(), 0);
    // Asking for the heading of a popup that is not open gives a default one.
    QCOMPARE(stack.heading(P::Push), PopupHeading());
    QCOMPARE(stack.top(), P::Use);
}

void TestPopupStack::closeAllClosesTheTopFirst()
{
    PopupStack stack;
    stack.show(P::FunctionParameters);
    stack.show(P::Receive);
    stack.show(P::EmptyBlock);
    QSignalSpy closed(&stack, &PopupStack::closed);
    stack.closeAll();
    QVERIFY(!stack.anyOpen());
    QCOMPARE(closed.count(), 3);
    // The signal's first argument is the popup. Opened as FunctionParameters, Receive, EmptyBlock,
    // they close in reverse, so index 0 is the last opened and index 2 the first.
    QCOMPARE(closed.at(0).at(0).value<P>(), P::EmptyBlock);
    QCOMPARE(closed.at(2).at(0).value<P>(), P::FunctionParameters);
}

void TestPopupStack::everyPopupHasItsPlace()
{
    // The popup layer's places are named once each; the tutorial and the screens use the names.
    QSet<QString> names;
    // Walks the enum by number, so its values must run without gaps from Number to EmptyBlock. A
    // popup added after EmptyBlock would not be visited.
    for (int p = int(P::Number); p <= int(P::EmptyBlock); ++p) {
        const QString name = PopupStack::slotName(P(p));
        QVERIFY2(name.endsWith(u"Loader"_s), qPrintable(name));
        names.insert(name);
    }
    // The set drops duplicates, so two popups sharing a name would leave it short. With Number at
    // 1, the value of EmptyBlock is also the number of popups.
    QCOMPARE(names.size(), int(P::EmptyBlock));
    QCOMPARE(PopupStack::slotName(P::None), QString());
    // The layer makes each from a document of its own; a block-parameter popup is made with its
    // entry rules, a confirmation with none (it has no place for them).
    const PopupModels models(nullptr);
    QSet<QString> documents;
    QCOMPARE(PopupStack::kinds().size(), int(P::EmptyBlock));
    for (const int p : PopupStack::kinds()) {
        documents.insert(PopupStack::document(P(p)));
        QVERIFY2(PopupStack::document(P(p)).endsWith(u".qml"_s), qPrintable(PopupStack::slotName(P(p))));
        // Checks both directions at once: a confirmation with rules fails, and so does a
        // block-parameter popup without them.
        QCOMPARE(models.rulesOf(P(p)) == nullptr, PopupStack::isConfirmation(P(p)));
    }
    // Same reasoning as for the names: a document used by two popups would make the set smaller.
    QCOMPARE(documents.size(), int(P::EmptyBlock));
    QCOMPARE(PopupStack::document(P::None), QString());
    QVERIFY(!models.rulesOf(P::None));
    // This name does not follow from the enumerator, so it is pinned here literally.
    QCOMPARE(PopupStack::slotName(P::VariableValue), u"popupVariableBlockLoader"_s);
}

// Runs on a QCoreApplication without a GUI, as the stack and the models are used here without a
// window.
QTEST_GUILESS_MAIN(TestPopupStack)
#include "test_popupstack.moc"
