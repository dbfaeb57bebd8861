#include "board/settingsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const QString kName = u"name"_s;
const QString kState = u"state"_s;
const QString kHero1 = u"hero1"_s;
const QString kHero2 = u"hero2"_s;
const QString kClockCount = u"clockCount"_s;
const QString kModeNumber = u"modeNumber"_s;
const QString kIsCoop = u"isCoop"_s;
const QString kEndCondition = u"endCondition"_s;
const QString kClockMode = u"clockMode"_s;
const QString kMode = u"mode"_s;

// The fields an entry of this name carries besides its name, as a new level has them.
QVariantMap defaultsOf(const QString &name)
{
    if (name == kEndCondition)
        return {{kState, u"specific"_s}, {kHero1, u"on"_s}, {kHero2, u"off"_s}};
    if (name == kClockMode)
        return {{kState, u"off"_s}, {kClockCount, 0}};
    if (name == kMode)
        return {{kModeNumber, 0}, {kIsCoop, false}};
    return {{kState, u"off"_s}};
}

QStringList fieldsOf(const QString &name)
{
    return defaultsOf(name).keys();
}

} // namespace

SettingsModel::SettingsModel(QObject *parent) : QAbstractListModel(parent)
{
    for (const QString &name : {u"battery"_s, u"ghost"_s, kEndCondition, kClockMode, kMode}) {
        QVariantMap e = defaultsOf(name);
        e.insert(kName, name);
        m_entries.append(e);
    }
}

int SettingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const QVariantMap &e = m_entries.at(index.row());
    switch (role) {
    case NameRole: return e.value(kName);
    case StateRole: return e.value(kState);
    case Hero1Role: return e.value(kHero1);
    case Hero2Role: return e.value(kHero2);
    case ClockCountRole: return e.value(kClockCount);
    case ModeNumberRole: return e.value(kModeNumber);
    case IsCoopRole: return e.value(kIsCoop);
    case EntryRole: return e;
    default: return {};
    }
}

QHash<int, QByteArray> SettingsModel::roleNames() const
{
    return {{NameRole, "name"}, {StateRole, "state"}, {Hero1Role, "hero1"}, {Hero2Role, "hero2"},
            {ClockCountRole, "clockCount"}, {ModeNumberRole, "modeNumber"},
            {IsCoopRole, "isCoop"}, {EntryRole, "entry"}};
}

int SettingsModel::find(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries.at(i).value(kName).toString() == name)
            return i;
    }
    return -1;
}

void SettingsModel::changed()
{
    ++m_revision;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
    emit settingsChanged();
}

bool SettingsModel::getSettings(const QString &name) const
{
    const int i = find(name);
    return i >= 0 && m_entries.at(i).value(kState).toString() == u"on"_s;
}

void SettingsModel::setSettings(const QString &name, const QString &state)
{
    const int i = find(name);
    if (i < 0)
        return;
    m_entries[i].insert(kState, state);
    changed();
}

void SettingsModel::setMode(int number)
{
    const int i = find(kMode);
    if (i < 0)
        return;
    m_entries[i].insert(kModeNumber, number);
    changed();
}

int SettingsModel::getModeNumber() const
{
    const int i = find(kMode);
    return i < 0 ? 0 : m_entries.at(i).value(kModeNumber).toInt();
}

bool SettingsModel::isCoop() const
{
    const int i = find(kMode);
    return i >= 0 && m_entries.at(i).value(kIsCoop).toBool();
}

void SettingsModel::setClockCount(int number)
{
    const int i = find(kClockMode);
    if (i < 0)
        return;
    m_entries[i].insert(kClockCount, number);
    changed();
}

void SettingsModel::incClockCount()
{
    setClockCount(getClockCount() + 1);
}

void SettingsModel::decClockCount()
{
    setClockCount(getClockCount() - 1);
}

int SettingsModel::getClockCount() const
{
    const int i = find(kClockMode);
    return i < 0 ? 0 : m_entries.at(i).value(kClockCount).toInt();
}

void SettingsModel::setEndCondition(const QString &state, const QString &hero1, const QString &hero2)
{
    const int i = find(kEndCondition);
    if (i < 0)
        return;
    m_entries[i].insert(kState, state);
    m_entries[i].insert(kHero1, hero1);
    m_entries[i].insert(kHero2, hero2);
    changed();
}

QVariantMap SettingsModel::getEndCondition() const
{
    const QVariantMap e = m_entries.value(find(kEndCondition));
    const QString state = e.value(kState).toString();
    bool hero1 = e.value(kHero1).toString() == u"on"_s;
    bool hero2 = e.value(kHero2).toString() == u"on"_s;
    if (state == u"any"_s)
        hero1 = hero2 = false;
    else if (state == u"all"_s || state == u"all-same-time"_s)
        hero1 = hero2 = true;
    return {{kState, state}, {kHero1, hero1}, {kHero2, hero2}};
}

void SettingsModel::reset()
{
    for (QVariantMap &e : m_entries)
        e.insert(defaultsOf(e.value(kName).toString()));
    changed();
}

QVariantList SettingsModel::serialize() const
{
    return serializeLevelValue().toArray().toVariantList();
}

void SettingsModel::deserialize(const QVariantList &settings)
{
    loadLevelValue(QJsonArray::fromVariantList(settings));
}

QString SettingsModel::validateLevelValue(const QJsonValue &value) const
{
    if (!value.isArray())
        return u"settings is not a list"_s;
    const QJsonArray list = value.toArray();
    if (list.size() > 64)
        return u"settings has too many entries"_s;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (!list.at(k).isObject())
            return u"settings entry %1 is not an object"_s.arg(k);
        const QJsonObject o = list.at(k).toObject();
        if (!o.value(kName).isString())
            return u"settings entry %1 has no name"_s.arg(k);
        for (const QString &key : {kState, kHero1, kHero2}) {
            if (o.contains(key) && !o.value(key).isString())
                return u"settings entry %1: %2 is not a text"_s.arg(k).arg(key);
        }
        for (const QString &key : {kClockCount, kModeNumber}) {
            if (o.contains(key) && !o.value(key).isDouble())
                return u"settings entry %1: %2 is not a number"_s.arg(k).arg(key);
        }
        if (o.contains(kIsCoop) && !o.value(kIsCoop).isBool())
            return u"settings entry %1: isCoop is not a boolean"_s.arg(k);
    }
    return {};
}

void SettingsModel::deserializeLevelValue(const QJsonValue &value)
{
    const QJsonArray list = value.toArray();
    const int before = count();
    beginResetModel();
    reset();
    for (qsizetype k = 0; k < list.size(); ++k) {
        const QJsonObject o = list.at(k).toObject();
        if (k >= m_entries.size())
            m_entries.append(QVariantMap());
        QVariantMap &e = m_entries[k];
        const QString name = o.value(kName).toString();
        e.insert(kName, name);
        for (const QString &key : fieldsOf(name)) {
            if (o.contains(key))
                e.insert(key, o.value(key).toVariant());
        }
    }
    endResetModel();
    if (before != count())
        emit countChanged();
    changed();
}

QJsonValue SettingsModel::serializeLevelValue() const
{
    QJsonArray out;
    for (const QVariantMap &e : m_entries) {
        const QString name = e.value(kName).toString();
        QJsonObject o{{kName, name}};
        for (const QString &key : fieldsOf(name))
            o.insert(key, QJsonValue::fromVariant(e.value(key)));
        out.append(o);
    }
    return out;
}

} // namespace plunio
