/*
 * Keeps a level's settings as a flat list of field maps, which views read by role and QML reads
 * through named getters. The constructor fills the list from one table of defaults per kind of
 * entry, and loading and saving take their field lists from the same table. Getters and setters
 * look an entry up by name, whereas loading writes by position, so a file may rename rows or
 * append new ones. A change ends in changed(), which makes views and bindings read again.
 * deserializeLevelValue() checks nothing itself and relies on validateLevelValue() having accepted
 * the value first.
 */
#include "board/settingsmodel.h"

#include "board/fieldrecord.h"
#include "board/settingskeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

namespace Keys = SettingsKeys;

// The fields an entry of this name carries besides its name, as a new level has them.
QVariantMap defaultsOf(const QString &name)
{
    if (name == Keys::endCondition)
        return {{Keys::state, Keys::specific}, {Keys::hero1, Keys::on}, {Keys::hero2, Keys::off}};
    if (name == Keys::clockMode)
        return {{Keys::state, Keys::off}, {Keys::clockCount, 0}};
    if (name == Keys::mode)
        return {{Keys::modeNumber, 0}, {Keys::isCoop, false}};
    // Names not listed above end here too, so an unfamiliar entry from a file carries just a
    // state.
    return {{Keys::state, Keys::off}};
}

// A field added to defaultsOf() is thereby loaded and saved as well, with no second list to keep
// in step. The name is not among the fields, so callers handle it themselves.
QStringList fieldsOf(const QString &name)
{
    return defaultsOf(name).keys();
}

} // namespace

SettingsModel::SettingsModel(QObject *parent) : QAbstractListModel(parent)
{
    for (const QString &name : {Keys::battery, Keys::ghost, Keys::endCondition, Keys::clockMode, Keys::mode}) {
        QVariantMap e = defaultsOf(name);
        e.insert(Keys::name, name);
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
    case NameRole: return e.value(Keys::name);
    case StateRole: return e.value(Keys::state);
    case Hero1Role: return e.value(Keys::hero1);
    case Hero2Role: return e.value(Keys::hero2);
    case ClockCountRole: return e.value(Keys::clockCount);
    case ModeNumberRole: return e.value(Keys::modeNumber);
    case IsCoopRole: return e.value(Keys::isCoop);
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

// Searches from the top, so among duplicate names the first row wins. The result is -1 when the
// name is absent, and callers that index with at() or [] must test for it.
int SettingsModel::find(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_entries.at(i).value(Keys::name).toString() == name)
            return i;
    }
    return -1;
}

void SettingsModel::changed()
{
    // Raised before the signals, so that a handler of either one already reads the new number.
    ++m_revision;
    // An empty list has no last row to name. The signal lists no roles, which tells views to
    // reread all of them.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
    emit settingsChanged();
}

bool SettingsModel::getSettings(const QString &name) const
{
    const int i = find(name);
    // An entry without a state, such as a new "mode", yields an empty text here and so reads as
    // off.
    return i >= 0 && m_entries.at(i).value(Keys::state).toString() == Keys::on;
}

void SettingsModel::setSettings(const QString &name, const QString &state)
{
    const int i = find(name);
    if (i < 0)
        return;
    m_entries[i].insert(Keys::state, state);
    changed();
}

void SettingsModel::setMode(int number)
{
    const int i = find(Keys::mode);
    if (i < 0)
        return;
    m_entries[i].insert(Keys::modeNumber, number);
    changed();
}

int SettingsModel::getModeNumber() const
{
    const int i = find(Keys::mode);
    return i < 0 ? 0 : m_entries.at(i).value(Keys::modeNumber).toInt();
}

bool SettingsModel::isCoop() const
{
    const int i = find(Keys::mode);
    return i >= 0 && m_entries.at(i).value(Keys::isCoop).toBool();
}

void SettingsModel::setClockCount(int number)
{
    const int i = find(Keys::clockMode);
    if (i < 0)
        return;
    m_entries[i].insert(Keys::clockCount, number);
    changed();
}

void SettingsModel::incClockCount()
{
    // Without a "clockMode" entry the getter gives 0 and the setter returns early, so nothing
    // changes and no signal goes out.
    setClockCount(getClockCount() + 1);
}

void SettingsModel::decClockCount()
{
    setClockCount(getClockCount() - 1);
}

int SettingsModel::getClockCount() const
{
    const int i = find(Keys::clockMode);
    return i < 0 ? 0 : m_entries.at(i).value(Keys::clockCount).toInt();
}

void SettingsModel::setEndCondition(const QString &state, const QString &hero1, const QString &hero2)
{
    const int i = find(Keys::endCondition);
    if (i < 0)
        return;
    m_entries[i].insert(Keys::state, state);
    m_entries[i].insert(Keys::hero1, hero1);
    m_entries[i].insert(Keys::hero2, hero2);
    changed();
}

QVariantMap SettingsModel::getEndCondition() const
{
    // find() may give -1, for which QList::value() returns an empty map; the answer is then an
    // empty state with both heroes false.
    const QVariantMap e = m_entries.value(find(Keys::endCondition));
    const QString state = e.value(Keys::state).toString();
    bool hero1 = e.value(Keys::hero1).toString() == Keys::on;
    bool hero2 = e.value(Keys::hero2).toString() == Keys::on;
    // The state outranks the stored heroes: with "any" and hero1 stored as "on", both come back
    // false. Only the local copies change, so the stored values reappear once the state is
    // "specific" again.
    if (state == Keys::any)
        hero1 = hero2 = false;
    else if (state == Keys::all || state == Keys::allSameTime)
        hero1 = hero2 = true;
    return {{Keys::state, state}, {Keys::hero1, hero1}, {Keys::hero2, hero2}};
}

void SettingsModel::reset()
{
    // Inserting a map overwrites the fields it holds and leaves the others, so the name survives.
    // Rows appended by an earlier file stay in the list.
    for (QVariantMap &e : m_entries)
        e.insert(defaultsOf(e.value(Keys::name).toString()));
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

// Returns the first fault found, or an empty text when the value can be loaded. Entry numbers in
// the messages count from 0. The name is the one required field; the others may be absent.
QString SettingsModel::validateLevelValue(const QJsonValue &value) const
{
    if (!value.isArray())
        return u"settings is not a list"_s;
    const QJsonArray list = value.toArray();
    // A list of 64 entries passes, one of 65 does not.
    if (list.size() > 64)
        return u"settings has too many entries"_s;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (!list.at(k).isObject())
            return u"settings entry %1 is not an object"_s.arg(k);
        const QJsonObject o = list.at(k).toObject();
        if (!o.value(Keys::name).isString())
            return u"settings entry %1 has no name"_s.arg(k);
        for (const QString &key : {Keys::state, Keys::hero1, Keys::hero2}) {
            // contains() separates an absent field, which is fine, from one present as null, which
            // is refused because null is not a text.
            if (o.contains(key) && !o.value(key).isString())
                return u"settings entry %1: %2 is not a text"_s.arg(k).arg(key);
        }
        for (const QString &key : {Keys::clockCount, Keys::modeNumber}) {
            if (o.contains(key) && !o.value(key).isDouble())
                return u"settings entry %1: %2 is not a number"_s.arg(k).arg(key);
        }
        // A step limit counts steps; a mode names one of the two-player missions, or none.
        const QJsonValue count = o.value(Keys::clockCount);
        if (o.contains(Keys::clockCount) && !(FieldRecord::isWholeNumber(count) && count.toDouble() >= 0))
            return u"settings entry %1: clockCount %2 is not a whole number of steps"_s.arg(k).arg(count.toDouble());
        const QJsonValue mode = o.value(Keys::modeNumber);
        // With missions at 6, a modeNumber of 6 passes, while 7 in entry 4 gives "settings entry
        // 4: modeNumber 7 names no mode (0 to 6)".
        if (o.contains(Keys::modeNumber)
            && !(FieldRecord::isWholeNumber(mode) && mode.toDouble() >= 0 && mode.toDouble() <= Keys::missions))
            return u"settings entry %1: modeNumber %2 names no mode (0 to %3)"_s.arg(k).arg(mode.toDouble()).arg(Keys::missions);
        if (o.contains(Keys::isCoop) && !o.value(Keys::isCoop).isBool())
            return u"settings entry %1: isCoop is not a boolean"_s.arg(k);
    }
    return {};
}

// Entry k of the file lands on row k, whatever its name. Rows beyond the end of a shorter list
// stay as reset() left them, and an empty list amounts to a plain reset.
void SettingsModel::deserializeLevelValue(const QJsonValue &value)
{
    const QJsonArray list = value.toArray();
    const int before = count();
    beginResetModel();
    reset();
    for (qsizetype k = 0; k < list.size(); ++k) {
        const QJsonObject o = list.at(k).toObject();
        // k grows by one per turn, so a single append makes row k exist. With the five rows of a
        // new model this starts at k = 5.
        if (k >= m_entries.size())
            m_entries.append(QVariantMap());
        QVariantMap &e = m_entries[k];
        const QString name = o.value(Keys::name).toString();
        e.insert(Keys::name, name);
        // Only fields of the entry's own kind are taken: a clockCount inside "battery" is ignored.
        // A field the file leaves out keeps what the row already holds.
        for (const QString &key : fieldsOf(name)) {
            if (o.contains(key))
                e.insert(key, o.value(key).toVariant());
        }
    }
    endResetModel();
    // Rows are added here but not removed, so the count differs only if the file listed more than
    // the model held, for example 7 against 5. Listeners are told after the reset has ended and
    // see the finished list.
    if (before != count())
        emit countChanged();
    changed();
}

QJsonValue SettingsModel::serializeLevelValue() const
{
    QJsonArray out;
    for (const QVariantMap &e : m_entries) {
        const QString name = e.value(Keys::name).toString();
        QJsonObject o{{Keys::name, name}};
        // Fields outside the entry's kind are not written, such as a state that setSettings() put
        // on "mode".
        for (const QString &key : fieldsOf(name))
            o.insert(key, QJsonValue::fromVariant(e.value(key)));
        out.append(o);
    }
    return out;
}

} // namespace plunio
