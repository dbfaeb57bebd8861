#include "dialogs/gamedialogs.h"

#include <QtCore/QVariant>

using namespace Qt::StringLiterals;

namespace plunio {

GameDialogs::GameDialogs(QObject *parent)
    : QObject(parent)
{
    for (const QString &name : reservedObjectNames()) {
        auto *placeholder = new QObject(this);
        placeholder->setObjectName(name);
        placeholder->setProperty("visible", false);
    }
}

QStringList GameDialogs::reservedObjectNames()
{
    return {u"winPopup"_s, u"winPopupGhost"_s, u"drawPopup"_s, u"errorPopup"_s};
}

QObject *GameDialogs::dialog(const QString &objectName) const
{
    return findChild<QObject *>(objectName, Qt::FindDirectChildrenOnly);
}

void GameDialogs::resetViews()
{
    for (QObject *child : children())
        child->setProperty("visible", false);
    ++m_resetCount;
    emit viewsReset();
}

} // namespace plunio
