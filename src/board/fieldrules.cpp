/*
 * Returns the first non-empty answer in a fixed chain; an obstacle whose lookup comes back empty
 * falls through to its plain type.
 */
#include "board/fieldrules.h"

#include "board/boardlookups.h"
#include "board/fieldtypes.h"

namespace plunio::FieldRules {

QString fieldValue(const FieldRecord &field)
{
    const QString type = field.type();
    // Tested first, so a figure that carries an item still answers with its own type.
    if (type == FieldTypes::NPC_1 || type == FieldTypes::NPC_2)
        return type;
    if (!field.item().isEmpty())
        return field.item();
    if (!field.dataDeathType().isEmpty())
        return field.dataDeathType();
    if (type == FieldTypes::OBSTACLE) {
        const QString obstacle = BoardLookups::mapObstacleByDataKey(field.dataKey());
        if (!obstacle.isEmpty())
            return obstacle;
    }
    return type;
}

} // namespace plunio::FieldRules
