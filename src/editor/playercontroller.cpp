/*
 * Converts the inventory pointer to QObject here, where EquipmentModel is complete.
 */
#include "editor/playercontroller.h"

#include "characters/equipmentmodel.h"

namespace plunio {

QObject *PlayerController::invertoryObject() const
{
    return m_inventory;
}

} // namespace plunio
