#include "shell/appstate.h"

#include "uikit/appstatekeys.h"

using namespace Qt::StringLiterals;

namespace plunio {

AppState::AppState(QObject *parent)
    : QObject(parent)
{
}

QVariantMap AppState::startRecord() const
{
    return {{AppStateKeys::showFirstStep, true},
            {AppStateKeys::showAppDownload, true},
            {AppStateKeys::doneLevelsArray, QVariantList()},
            {AppStateKeys::playerCodes, QVariantList()}};
}

QVariantMap AppState::initialRecord() const
{
    return m_initial.isEmpty() ? startRecord() : m_initial;
}

void AppState::setRecord(const QVariant &record)
{
    // Scripts assign whole records; a JS value arrives wrapped and is unwrapped here.
    const QVariant plain = record.canConvert<QVariantMap>() && record.typeId() != QMetaType::QVariantMap
        ? QVariant(record.toMap())
        : record;
    // The root window and this object mirror each other: an unchanged record ends the echo.
    if (plain == m_record && plain.typeId() == m_record.typeId())
        return;
    m_record = plain;
    emit recordChanged();
}

QVariant AppState::field(const QString &name) const
{
    if (m_record.typeId() != QMetaType::QVariantMap)
        return {};
    return m_record.toMap().value(name);
}

} // namespace plunio
