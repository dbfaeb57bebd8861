/*
 * Holds the palette's categories with their block flags as booleans, and turns the flags into
 * comma-separated text for files and views. Queries and toggles find a category by name; for an
 * unknown one, queries answer false or an empty list and toggles do nothing. A successful toggle
 * ends in changed(), so bindings read again. Loading works by position instead: it resets the
 * model, then overwrites the rows the file lists. It does no type checks of its own, so
 * validateLevelValue() must have accepted the value before.
 */
#include "board/toolsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

} // namespace

// The flags on, off, on give "1,0,1". No flags give an empty text, which flagsOf() turns back into
// no flags.
QString ToolsModel::Category::blocksActive() const
{
    QStringList flags;
    for (bool on : blocks)
        flags << (on ? u"1"_s : u"0"_s);
    return flags.join(u',');
}

QList<bool> ToolsModel::Category::flagsOf(const QString &text)
{
    QList<bool> flags;
    // Splitting an empty text would yield one empty entry, and so one flag that is off instead of
    // none.
    if (text.isEmpty())
        return flags;
    // "1,,0" gives on, off, off.
    for (const QString &flag : text.split(u','))
        flags.append(!flag.isEmpty() && flag != u"0"_s);
    return flags;
}

ToolsModel::ToolsModel(QObject *parent) : QAbstractListModel(parent)
{
    const auto zeros = [](int n) { return QList<bool>(n, false); };
    // The row order matters, since a file's entries are matched to rows by position. The fourth
    // value is the number of flags that loading pads a row to; it stays with the row and is not
    // read from the file. Block flags start off here, whereas reset() turns them on.
    m_categories = {
        {u"hero"_s, true, zeros(3), 3, false},
        {u"move"_s, true, zeros(4), 4, false},
        {u"action"_s, true, zeros(10), 10, false},
        {u"loop"_s, true, zeros(2), 2, false},
        {u"condition"_s, true, zeros(2), 2, false},
        {u"variable"_s, true, {}, 0, false},
        {u"function"_s, true, {}, 0, false},
        {u"event"_s, false, {}, 0, false},
    };
}

int ToolsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ToolsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Category &c = m_categories.at(index.row());
    switch (role) {
    case NameRole: return c.name;
    case ActiveRole: return c.active;
    case BlocksActiveRole: return c.blocksActive();
    case BlocksCountRole: return c.blocksCount;
    case ParamsInFRole: return c.paramsInF;
    default: return {};
    }
}

QHash<int, QByteArray> ToolsModel::roleNames() const
{
    return {{NameRole, "name"}, {ActiveRole, "active"}, {BlocksActiveRole, "blocksActive"},
            {BlocksCountRole, "blocksCount"}, {ParamsInFRole, "paramsInF"}};
}

int ToolsModel::find(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_categories.at(i).name == name)
            return i;
    }
    return -1;
}

void ToolsModel::changed()
{
    // Raised before the signals, so that their handlers already read the new number.
    ++m_revision;
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
    emit toolsChanged();
}

bool ToolsModel::getActive(const QString &name) const
{
    const int i = find(name);
    return i >= 0 && m_categories.at(i).active;
}

// An unknown category gives an empty list, while a known one without flags gives a single false,
// so a caller can tell the two apart.
QVariantList ToolsModel::getActiveBlocks(const QString &name) const
{
    QVariantList out;
    const int i = find(name);
    if (i < 0)
        return out;
    // A category without flags reads as one block that is off, as the palette has it.
    const QList<bool> &flags = m_categories.at(i).blocks;
    if (flags.isEmpty())
        out.append(false);
    for (bool on : flags)
        out.append(on);
    return out;
}

void ToolsModel::changeBlockVisibility(const QString &category, int index)
{
    const int i = find(category);
    if (i < 0)
        return;
    QList<bool> &flags = m_categories[i].blocks;
    // A category without flags has no valid index, so the call does nothing there, even though
    // getActiveBlocks() reports one block for it.
    if (index < 0 || index >= flags.size())
        return;
    flags[index] = !flags.at(index);
    changed();
}

void ToolsModel::changeCategoryVisibility(const QString &category)
{
    const int i = find(category);
    if (i < 0)
        return;
    m_categories[i].active = !m_categories.at(i).active;
    changed();
}

bool ToolsModel::isParamsInFunctionIsAvailable() const
{
    const int i = find(u"function"_s);
    return i >= 0 && m_categories.at(i).paramsInF;
}

void ToolsModel::changeParamsInFunctionAvailable()
{
    const int i = find(u"function"_s);
    if (i < 0)
        return;
    m_categories[i].paramsInF = !m_categories.at(i).paramsInF;
    changed();
}

bool ToolsModel::isBombAvailable() const
{
    const int i = find(u"action"_s);
    if (i < 0)
        return false;
    const QList<bool> &flags = m_categories.at(i).blocks;
    // Index 7 needs at least eight flags. Padding follows the row and not the name, so an "action"
    // that a file lists on a row with a smaller block count can hold fewer. Whether the category
    // itself is active is not considered.
    return flags.size() > 7 && flags.at(7);
}

// Names, block counts and rows appended by an earlier file are kept. "variable", which starts
// without flags, reads "1" afterwards.
void ToolsModel::reset()
{
    for (Category &c : m_categories) {
        c.active = false;
        // A category without flags is given its one block, on.
        c.blocks = QList<bool>(qMax(1, int(c.blocks.size())), true);
        c.paramsInF = false;
    }
    changed();
}

QVariantList ToolsModel::serialize() const
{
    return serializeLevelValue().toArray().toVariantList();
}

void ToolsModel::deserialize(const QVariantList &tools)
{
    loadLevelValue(QJsonArray::fromVariantList(tools));
}

QString ToolsModel::validateLevelValue(const QJsonValue &value) const
{
    if (!value.isArray())
        return u"availableTools is not a list"_s;
    const QJsonArray list = value.toArray();
    if (list.size() > 64)
        return u"availableTools has too many categories"_s;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (!list.at(k).isObject())
            return u"availableTools entry %1 is not an object"_s.arg(k);
        const QJsonObject o = list.at(k).toObject();
        // Takes the type test as a member pointer, so one check serves texts and booleans. An
        // absent key is undefined and passes, to be loaded as an empty text or false; a null is
        // present and fails.
        const auto wrong = [&o](const QString &key, bool (QJsonValue::*is)() const) {
            const QJsonValue v = o.value(key);
            return !v.isUndefined() && !(v.*is)();
        };
        if (wrong(u"name"_s, &QJsonValue::isString) || wrong(u"active"_s, &QJsonValue::isBool)
            || wrong(u"blocksActive"_s, &QJsonValue::isString)
            || wrong(u"paramsInF"_s, &QJsonValue::isBool))
            return u"availableTools entry %1 has a value of the wrong type"_s.arg(k);
    }
    return {};
}

void ToolsModel::deserializeLevelValue(const QJsonValue &value)
{
    const QJsonArray list = value.toArray();
    beginResetModel();
    // Clears the previous level's values first: a row the file does not list ends up inactive with
    // its blocks on.
    reset();
    for (qsizetype k = 0; k < list.size(); ++k) {
        const QJsonObject o = list.at(k).toObject();
        // An appended row has a block count of 0, so its flags are taken as listed, without
        // padding.
        if (k >= m_categories.size())
            m_categories.append(Category{QString(), false, {}, 0, false});
        Category &c = m_categories[k];
        // A category's blocks that the file does not name are off.
        QList<bool> blocks = Category::flagsOf(o.value(u"blocksActive"_s).toString());
        // On the first row, which has 3 blocks, the text "1" becomes "1,0,0". A longer text is not
        // cut: "1,1,1,1" keeps four flags.
        while (blocks.size() < c.blocksCount)
            blocks.append(false);
        c.name = o.value(u"name"_s).toString();
        c.active = o.value(u"active"_s).toBool();
        c.blocks = blocks;
        // Other categories keep the false that reset() gave them, even if the file sets the key.
        if (c.name == u"function"_s)
            c.paramsInF = o.value(u"paramsInF"_s).toBool();
    }
    endResetModel();
    // Sent after every load, also when the number of categories is unchanged.
    emit countChanged();
    changed();
}

QJsonValue ToolsModel::serializeLevelValue() const
{
    QJsonArray out;
    for (const Category &c : m_categories) {
        QJsonObject o{{u"name"_s, c.name}, {u"active"_s, c.active}, {u"blocksActive"_s, c.blocksActive()}};
        // Written for this category alone, matching what loading reads. The block count is not
        // saved, as it belongs to the row.
        if (c.name == u"function"_s)
            o.insert(u"paramsInF"_s, c.paramsInF);
        out.append(o);
    }
    return out;
}

} // namespace plunio
