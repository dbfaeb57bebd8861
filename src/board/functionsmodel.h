#pragma once

#include "board/programsmodel.h"

namespace plunio {

// The legacy function list of a level (level key "functionsQueue"): entries
// {_id, name, parameters, code}, kept and written back; nothing else reads them.
class FunctionsModel : public ProgramsModel
{
    Q_OBJECT
public:
    explicit FunctionsModel(QObject *parent = nullptr);

    QString validateLevelValue(const QJsonValue &value) const override;
    QJsonValue serializeLevelValue() const override;
};

} // namespace plunio
