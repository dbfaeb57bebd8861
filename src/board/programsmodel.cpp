/*
 * Keeps a level's list of programs as model rows and turns it to and from JSON. Loading goes
 * through validateLevelValue() before the rows are replaced, and saving goes through writeList(),
 * which writes a fixed set of fields. The static helpers take the list's name or kind as an
 * argument, so another list can use the same checks and format.
 */
#include "board/programsmodel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

ProgramsModel::ProgramsModel(QObject *parent) : ProgramsModel(entryFields(false), parent) {}

ProgramsModel::ProgramsModel(QStringList roles, QObject *parent) : RecordListModel(std::move(roles), parent) {}

QStringList ProgramsModel::entryFields(bool functions)
{
    return functions ? QStringList{u"_id"_s, u"name"_s, u"parameters"_s, u"code"_s}
                     : QStringList{u"_id"_s, u"name"_s, u"code"_s};
}

QStringList ProgramsModel::codeFields()
{
    return {u"_id"_s, u"name"_s, u"type"_s, u"icon"_s, u"_data"_s, u"containerId"_s};
}

void ProgramsModel::deserialize(const QVariantList &list)
{
    // The result is dropped: a list that fails the check leaves the present rows as they are.
    loadLevelValue(QJsonArray::fromVariantList(list));
}

// Stops at the first fault and names the entry counted from 0, as in "programsQueue entry 2: code
// is not a list". An entry without a "code" key passes.
QString ProgramsModel::validateList(const QJsonValue &value, const QString &what)
{
    if (!value.isArray())
        return u"%1 is not a list"_s.arg(what);
    const QJsonArray list = value.toArray();
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (!list.at(k).isObject())
            return u"%1 entry %2 is not an object"_s.arg(what).arg(k);
        const QJsonValue code = list.at(k).toObject().value(u"code"_s);
        if (!code.isUndefined() && !code.isArray())
            return u"%1 entry %2: code is not a list"_s.arg(what).arg(k);
    }
    return {};
}

QString ProgramsModel::validateLevelValue(const QJsonValue &value) const
{
    return validateList(value, u"programsQueue"_s);
}

void ProgramsModel::deserializeLevelValue(const QJsonValue &value)
{
    QList<QVariantMap> records;
    for (const QJsonValue &v : value.toArray())
        records.append(v.toObject().toVariantMap());
    setRecords(records);
}

// Only the listed fields are written, so an extra key that came in with a loaded row stays in the
// model but does not reach the file.
QJsonArray ProgramsModel::writeList(const QList<QVariantMap> &records, bool functions)
{
    QJsonArray out;
    for (const QVariantMap &r : records) {
        QJsonObject o;
        for (const QString &field : entryFields(functions)) {
            if (field != u"code"_s)
                o.insert(field, QJsonValue::fromVariant(r.value(field)));
        }
        QJsonArray code;
        // A row with no code gives an empty list here, so "code" is written for each entry all the
        // same.
        for (const QVariant &c : r.value(u"code"_s).toList()) {
            const QVariantMap block = c.toMap();
            QJsonObject b;
            for (const QString &field : codeFields())
                b.insert(field, QJsonValue::fromVariant(block.value(field)));
            code.append(b);
        }
        o.insert(u"code"_s, code);
        out.append(o);
    }
    return out;
}

QJsonValue ProgramsModel::serializeLevelValue() const
{
    return writeList(records(), false);
}

} // namespace plunio
