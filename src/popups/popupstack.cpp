#include "popups/popupstack.h"

using namespace Qt::StringLiterals;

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
    while (!m_open.isEmpty())
        close(m_open.last().popup);
}

QString PopupStack::slotName(Popup popup)
{
    switch (popup) {
    case Popup::None: break;
    case Popup::Number: return u"popupNumberLoader"_s;
    case Popup::Condition: return u"popupConditionLoader"_s;
    case Popup::Variable: return u"popupVariablesLoader"_s;
    case Popup::VariableValue: return u"popupVariableBlockLoader"_s;
    case Popup::Use: return u"popupUseLoader"_s;
    case Popup::SendStuff: return u"popupSendStuffLoader"_s;
    case Popup::Energy: return u"popupEnergyLoader"_s;
    case Popup::Push: return u"popupPushLoader"_s;
    case Popup::Send: return u"popupSendLoader"_s;
    case Popup::Note: return u"popupNoteLoader"_s;
    case Popup::FunctionCall: return u"popupFunctionLoader"_s;
    case Popup::FunctionParameters: return u"popupFunctionsParametersLoader"_s;
    case Popup::Event: return u"popupEventLoader"_s;
    case Popup::Receive: return u"popupReceiveLoader"_s;
    case Popup::Collision: return u"popupCollisionLoader"_s;
    case Popup::DeleteCode: return u"deleteCodePopupLoader"_s;
    case Popup::DeleteEvent: return u"popupDeleteEventLoader"_s;
    case Popup::DeleteFunction: return u"popupDeleteFuncLoader"_s;
    case Popup::DeleteFunctionError: return u"popupDeleteFuncErrorLoader"_s;
    case Popup::EmptyBlock: return u"emptyBlockPopupLoader"_s;
    }
    return {};
}

} // namespace plunio
