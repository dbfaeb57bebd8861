#pragma once

#include "engine/heros.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

// Small readers of the records the game controller passes around, shared by its files.
namespace plunio::gamerecords {

inline const QStringList kHeroIds = Heros::all();

inline QString typeOf(const QVariantMap &record) { return record.value(QStringLiteral("type")).toString(); }

// The hero a record names: `robot`, else `data.robot`, else main.
inline QString robotOf(const QVariantMap &record)
{
    QString robot = record.value(QStringLiteral("robot")).toString();
    if (robot.isEmpty())
        robot = record.value(QStringLiteral("data")).toMap().value(QStringLiteral("robot")).toString();
    return robot.isEmpty() ? QStringLiteral("main") : robot;
}

inline int percentOf(const QVariantMap &record)
{
    return qRound(record.value(QStringLiteral("data")).toMap().value(QStringLiteral("percent")).toDouble());
}

inline QString compact(const QJsonObject &document)
{
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

// A text as it stands; any other value as compact JSON; nothing for no value.
inline QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (!value.isValid() || value.isNull())
        return {};
    return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
}

} // namespace plunio::gamerecords
