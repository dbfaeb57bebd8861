/*
 * Translates one fixed name into another, with an empty string as the answer for names it doesn't
 * know.
 */
#include "board/boardlookups.h"

#include "board/equipment.h"
#include "board/gameobjects.h"

#include <QtCore/QHash>

namespace plunio::BoardLookups {

QString mapObstacleByDataKey(const QString &dataKey)
{
    // Built on the first call and kept for later ones.
    static const QHash<QString, QString> table = {
        {Equipment::KNIFE, GameObjects::LIANAS},
        {Equipment::BUCKET, GameObjects::FIRE},
        {Equipment::BRANCH, GameObjects::TRAP},
        {Equipment::PICK, GameObjects::BIGROCK},
        {Equipment::ELIXIR_BROWN, GameObjects::SNAKE_BROWN},
        {Equipment::ELIXIR_BLUE, GameObjects::SNAKE_BLUE},
        {Equipment::ELIXIR_GREEN, GameObjects::SNAKE_GREEN},
        {Equipment::FIGURINE, GameObjects::GATE},
    };
    // An unknown key yields an empty string, which the board's conditionItems takes as the sign to
    // use the item's own name.
    return table.value(dataKey);
}

QString mapNpcByNote(const QString &note)
{
    if (note == Equipment::NOTE_1)
        return GameObjects::NPC_1;
    if (note == Equipment::NOTE_2)
        return GameObjects::NPC_2;
    return {};
}

} // namespace plunio::BoardLookups
