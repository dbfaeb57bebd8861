/*
 * Keeps the editor-side program as plain data: one record per event or function row in two list
 * models, with the rows' block lists in two parallel lists and the variable names in a third. Row
 * i of a model and entry i of its block list belong together, so the append methods add to both
 * and clearRows empties both. Variables pass to and from the level file as records with a
 * modelName.
 */
#include "game/editorcontroller.h"

#include "board/recordlistmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

EditorController::EditorController(QObject *parent)
    : QObject(parent)
    , m_events(new RecordListModel({u"mId"_s, u"mAction"_s, u"mEnvelope"_s, u"mItem"_s, u"mHero"_s}, this))
    , m_functions(new RecordListModel({u"mId"_s, u"mName"_s, u"mSubname"_s, u"mParameters"_s}, this))
{
}

EditorController::~EditorController() = default;

void EditorController::setDeveloperMode(bool on)
{
    if (on == m_isDeveloperMode)
        return;
    m_isDeveloperMode = on;
    emit isDeveloperModeChanged();
}

void EditorController::setRobotSpeed(int ms)
{
    // Zero and negative intervals are ignored and the old speed stays; other values are taken even
    // when availableRobotSpeeds does not list them.
    if (ms <= 0 || ms == m_robotSpeed)
        return;
    m_robotSpeed = ms;
    emit robotSpeedChanged();
}

QVariantMap EditorController::availableRobotSpeeds() const
{
    return {{u"normal"_s, 400}, {u"fast"_s, 200}};
}

void EditorController::setBasicCodeAtLevel(bool on)
{
    if (on == m_isBasicCodeAtLevel)
        return;
    m_isBasicCodeAtLevel = on;
    emit isBasicCodeAtLevelChanged();
}

void EditorController::setItems(const QStringList &usable, const QStringList &condition)
{
    m_usableItems = usable;
    m_conditionItems = condition;
    emit itemsChanged();
}

QObject *EditorController::modelEventsObject() const { return m_events; }
QObject *EditorController::modelFunctionsObject() const { return m_functions; }

void EditorController::setEventBlocks(int row, const QVariantList &blocks)
{
    // The list must already hold the row: appendEvent comes first, and an index outside the list
    // is dropped without a signal.
    if (row < 0 || row >= m_eventBlocks.size())
        return;
    m_eventBlocks[row] = blocks;
    emit blocksChanged();
}

void EditorController::setFunctionBlocks(int row, const QVariantList &blocks)
{
    if (row < 0 || row >= m_functionBlocks.size())
        return;
    m_functionBlocks[row] = blocks;
    emit blocksChanged();
}

QStringList EditorController::availableVariablesToAdd() const
{
    // With variables a and c the result starts with b, d, e; once all 26 letters are taken it is
    // empty.
    QStringList free;
    for (char c = 'a'; c <= 'z'; ++c) {
        const QString letter(QChar::fromLatin1(c));
        if (!m_variables.contains(letter))
            free << letter;
    }
    return free;
}

void EditorController::appendVariable(const QString &variable)
{
    m_variables.append(variable);
    emit variablesChanged();
}

static QString joinedNames(const QVariantList &parameters)
{
    QStringList names;
    for (const QVariant &p : parameters) {
        const QVariantMap record = p.toMap();
        // A parameter may be plain text or a record with a name: text turns into an empty map and
        // is taken as it is. The parameters a and {name: b} give "a b".
        names << (record.isEmpty() ? p.toString() : record.value(u"name"_s).toString());
    }
    return names.join(u' ');
}

QString EditorController::appendFunction(int id, const QVariantList &parameters, const QString &name)
{
    QString subname = name;
    if (subname.isEmpty()) {
        // "F" and the row count + 1, moved on past names already in use.
        int n = m_functions->count() + 1;
        // With rows F1 and F3, n starts at 3, F3 is taken and the new name is F4; the gap at F2 is
        // not filled. A name passed in by the caller is not checked here.
        while (isFunctionWithName(u"F"_s + QString::number(n)))
            ++n;
        subname = u"F"_s + QString::number(n);
    }
    // The block list goes in before the row, so code reacting to the new row already finds its
    // entry.
    m_functionBlocks.append(QVariantList());
    m_functions->append({{u"mId"_s, id}, {u"mName"_s, u"Funkcja"_s}, {u"mSubname"_s, subname},
                         {u"mParameters"_s, joinedNames(parameters)}});
    return subname;
}

void EditorController::appendEvent(int id, const QString &action, const QString &envelope,
                                   const QString &item, const QString &hero)
{
    m_eventBlocks.append(QVariantList());
    m_events->append({{u"mId"_s, id}, {u"mAction"_s, action}, {u"mEnvelope"_s, envelope},
                      {u"mItem"_s, item}, {u"mHero"_s, hero}});
}

bool EditorController::isFunctionWithName(const QString &name) const
{
    for (const QVariantMap &row : m_functions->records()) {
        if (row.value(u"mSubname"_s).toString() == name)
            return true;
    }
    return false;
}

QVariantMap EditorController::getFunctionById(int id) const
{
    for (const QVariantMap &row : m_functions->records()) {
        if (row.value(u"mId"_s).toInt() == id)
            return row;
    }
    return {};
}

void EditorController::clearRows()
{
    m_events->clear();
    m_functions->clear();
    m_eventBlocks.clear();
    m_functionBlocks.clear();
    emit blocksChanged();
}

void EditorController::clearProgram()
{
    clearRows();
    setVariables({});
}

QVariantList EditorController::serialize() const
{
    QVariantList list;
    for (const QString &name : m_variables)
        list << QVariantMap{{u"modelName"_s, name}};
    return list;
}

void EditorController::deserialize(const QVariant &variables)
{
    QStringList names;
    for (const QVariant &entry : variables.toList()) {
        // Entries without a modelName are skipped; duplicates are kept in file order.
        const QString name = entry.toMap().value(u"modelName"_s).toString();
        if (!name.isEmpty())
            names << name;
    }
    setVariables(names);
}

void EditorController::setVariables(const QStringList &names)
{
    m_variables = names;
    emit variablesChanged();
}

QString EditorController::validateLevelValue(const QJsonValue &value) const
{
    // Null passes as well as a missing key, but deserializeLevelValue acts only on arrays, so both
    // leave the list unchanged. An empty array does replace it and clears the variables.
    if (value.isUndefined() || value.isNull() || value.isArray())
        return {};
    return u"variables must be a list"_s;
}

void EditorController::deserializeLevelValue(const QJsonValue &value)
{
    // A file without the key leaves the list as the level load left it.
    if (value.isArray())
        deserialize(value.toArray().toVariantList());
}

QJsonValue EditorController::serializeLevelValue() const
{
    return QJsonArray::fromVariantList(serialize());
}

} // namespace plunio
