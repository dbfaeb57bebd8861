/*
 * Reuses the ProgramsModel list code, passing the same true to entryFields when set up and to
 * writeList when saving.
 */
#include "board/functionsmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

FunctionsModel::FunctionsModel(QObject *parent) : ProgramsModel(entryFields(true), parent) {}

QString FunctionsModel::validateLevelValue(const QJsonValue &value) const
{
    return validateList(value, u"functionsQueue"_s);
}

QJsonValue FunctionsModel::serializeLevelValue() const
{
    return writeList(records(), true);
}

} // namespace plunio
