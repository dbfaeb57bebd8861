/*
 * Holds the open popups in one list whose last entry is the top, with at most one entry for each
 * popup. Showing and closing change the list first and then signal, openChanged before opened or
 * closed, so a listener already sees the new state. The second half maps popup values to names
 * through a table indexed by enum position, which ties the table to the order of the enum.
 */
#include "popups/popupstack.h"

#include <iterator>

namespace plunio {

QList<int> PopupStack::openList() const
{
    QList<int> list;
    for (const Entry &e : m_open)
        list.append(int(e.popup));
    return list;
}

qsizetype PopupStack::indexOf(Popup popup) const
{
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open.at(i).popup == popup)
            return i;
    }
    return -1;
}

PopupHeading PopupStack::heading(Popup popup) const
{
    const qsizetype i = indexOf(popup);
    return i < 0 ? PopupHeading() : m_open.at(i).heading;
}

QVariantMap PopupStack::arguments(Popup popup) const
{
    const qsizetype i = indexOf(popup);
    return i < 0 ? QVariantMap() : m_open.at(i).arguments;
}

void PopupStack::show(Popup popup, const PopupHeading &heading, const QVariantMap &arguments)
{
    if (popup == Popup::None)
        return;
    // An open popup is taken out before it is appended again, which keeps its entry unique and
    // lets indexOf stop at the first match. No closed signal is sent for this move.
    const qsizetype i = indexOf(popup);
    if (i >= 0)
        m_open.removeAt(i);
    m_open.append({popup, heading, arguments});
    emit openChanged();
    emit opened(popup, heading, arguments);
}

void PopupStack::close(Popup popup)
{
    const qsizetype i = indexOf(popup);
    if (i < 0)
        return;
    m_open.removeAt(i);
    emit openChanged();
    emit closed(popup);
}

void PopupStack::closeAll()
{
    // The last entry is read anew on each pass, so a listener of closed may itself close others.
    // One that opens a popup there has it closed as well.
    while (!m_open.isEmpty())
        close(m_open.last().popup);
}

namespace {

// Each popup's place in the popup layer and the document it is made from, in the order of
// PopupStack::Popup from Number on.
struct Place {
    QStringView slot;
    QStringView document;
};
// A new popup needs its row at the same position as its enum value; swapped rows would still
// compile.
constexpr Place places[] = {
    {u"popupNumberLoader", u"PopupNumber.qml"},
    {u"popupConditionLoader", u"PopupCondition.qml"},
    {u"popupVariablesLoader", u"PopupVariable.qml"},
    {u"popupVariableBlockLoader", u"PopupVariableValue.qml"},
    {u"popupUseLoader", u"PopupUse.qml"},
    {u"popupSendStuffLoader", u"PopupSendStuff.qml"},
    {u"popupEnergyLoader", u"PopupEnergy.qml"},
    {u"popupPushLoader", u"PopupPush.qml"},
    {u"popupSendLoader", u"PopupSend.qml"},
    {u"popupNoteLoader", u"PopupNote.qml"},
    {u"popupFunctionLoader", u"PopupFunction.qml"},
    {u"popupFunctionsParametersLoader", u"PopupFunctionParameters.qml"},
    {u"popupEventLoader", u"PopupEvent.qml"},
    {u"popupReceiveLoader", u"PopupReceive.qml"},
    {u"popupCollisionLoader", u"PopupCollision.qml"},
    {u"deleteCodePopupLoader", u"DeleteCodePopup.qml"},
    {u"popupDeleteEventLoader", u"DeleteEventPopup.qml"},
    {u"popupDeleteFuncLoader", u"DeleteFunctionPopup.qml"},
    {u"popupDeleteFuncErrorLoader", u"DeleteFunctionPopupError.qml"},
    {u"emptyBlockPopupLoader", u"EmptyBlockPopup.qml"},
};
// None is 0 and Number is 1, so the value of the last popup, EmptyBlock, equals the number of
// rows: 20. A forgotten row stops the build.
static_assert(std::size(places) == std::size_t(PopupStack::Popup::EmptyBlock));

const Place *placeOf(PopupStack::Popup popup)
{
    // Number gives row 0 and EmptyBlock row 19. None gives -1 and so no row, which the callers
    // turn into an empty text.
    const int i = int(popup) - int(PopupStack::Popup::Number);
    return i >= 0 && i < int(std::size(places)) ? &places[i] : nullptr;
}

} // namespace

QString PopupStack::slotName(Popup popup)
{
    const Place *place = placeOf(popup);
    return place ? place->slot.toString() : QString();
}

QString PopupStack::document(Popup popup)
{
    const Place *place = placeOf(popup);
    return place ? place->document.toString() : QString();
}

bool PopupStack::isConfirmation(Popup popup)
{
    // Relies on the enum listing the confirmations last; a block-parameter popup added after
    // DeleteCode would count as one.
    return popup >= Popup::DeleteCode;
}

QList<int> PopupStack::kinds()
{
    QList<int> all;
    // Starting at Number leaves out None. A popup added after EmptyBlock would be missed unless
    // this bound moves too.
    for (int p = int(Popup::Number); p <= int(Popup::EmptyBlock); ++p)
        all.append(p);
    return all;
}

} // namespace plunio
