/*
 * Turns record types into their text names and back through one table that both directions share,
 * so the two cannot drift apart. recordTypeOf() and typedRecord() build on the same pair of
 * functions for the "type" entry of a record map. A type added to the enum needs a row in the
 * table as well.
 */
#include "engine/recordtypes.h"

#include "engine/nametable.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using T = RecordType;

// The one table of the record types' names.
const NameTable<RecordType> &names()
{
    // Built on the first call and then shared; the language makes this initialization happen once
    // even with several threads. Unknown has no row and is handed over separately, after the list.
    static const NameTable<RecordType> table({
        {T::Skipped, u"SKIPPED"},
        {T::TooLongCode, u"TOO_LONG_CODE"},
        {T::WrongAction, u"WRONG_ACTION"},
        {T::MoveError, u"MOVE_ERROR"},
        {T::UnvalidMove, u"UNVALID_MOVE"},
        {T::WrongCollect, u"WRONG_COLLECT"},
        {T::WrongUse, u"WRONG_USE"},
        {T::WrongClick, u"WRONG_CLICK"},
        {T::Moved, u"MOVED"},
        {T::MovedAndHpChanged, u"MOVED_AND_HP_CHANGED"},
        {T::MovedAndEnergyChanged, u"MOVED_AND_ENERGY_CHANGED"},
        {T::TurnedLeft, u"TURNED_LEFT"},
        {T::TurnedRight, u"TURNED_RIGHT"},
        {T::Waited, u"WAITED"},
        {T::InTrap, u"IN_TRAP"},
        {T::InDarkness, u"IN_DARKNESS"},
        {T::Explosion, u"EXPLOSION"},
        {T::ExplosionSelf, u"EXPLOSION_SELF"},
        {T::NoEnergy, u"NO_ENERGY"},
        {T::NoHp, u"NO_HP"},
        {T::ItemTaken, u"ITEM_TAKEN"},
        {T::EquipmentUpdated, u"EQUIPMENT_UPDATED"},
        {T::EquipmentTransfer, u"EQUIPMENT_TRANSFER"},
        {T::EnergyTransfer, u"ENERGY_TRANSFER"},
        {T::TeleporterToggled, u"TELEPORTER_TOGGLED"},
        {T::DoorswitchToggled, u"DOORSWITCH_TOGGLED"},
        {T::LightsToggled, u"LIGHTS_TOGGLED"},
        {T::TrapsToggled, u"TRAPS_TOGGLED"},
        {T::TrapOtherPlayer, u"TRAP_OTHER_PLAYER"},
        {T::NoAction, u"NO_ACTION"},
        {T::ForcedError, u"FORCED_ERROR"},
        {T::Win, u"WIN"},
        {T::WinGhost, u"WIN_GHOST"},
        {T::LoseGhost, u"LOSE_GHOST"},
        {T::Draw, u"DRAW"},
        {T::LoseNoMoney, u"LOSE_NO_MONEY"},
        {T::LoseNoSynchro, u"LOSE_NO_SYNCHRO"},
        {T::LoseCollect, u"LOSE_COLLECT"},
        {T::CodeEnded, u"CODE_ENDED"},
        {T::StartFunc, u"START_FUNC"},
        {T::EndFunc, u"END_FUNC"},
        {T::StartEvent, u"START_EVENT"},
        {T::EndEvent, u"END_EVENT"},
        {T::EngineError, u"ENGINE_ERROR"},
        {T::Accid, u"ACCID"},
    }, RecordType::Unknown);
    return table;
}

} // namespace

QString recordTypeName(RecordType type)
{
    return names().format(type);
}

RecordType recordTypeFromName(QStringView name)
{
    return names().parse(name);
}

RecordType recordTypeOf(const QVariantMap &record)
{
    // A record without a "type" gives an invalid QVariant, whose toString() is empty; no row has
    // an empty name, so the answer is Unknown. The temporary string lives until the call returns,
    // so the view of it stays valid.
    return recordTypeFromName(record.value(u"type"_s).toString());
}

QVariantMap typedRecord(RecordType type)
{
    // The inner braces are one key and its value: RecordType::Win gives {type: "WIN"}, which
    // recordTypeOf() reads back as Win.
    return {{u"type"_s, recordTypeName(type)}};
}

} // namespace plunio
