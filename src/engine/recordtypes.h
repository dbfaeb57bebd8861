#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace plunio {

// The types of the records that pass the engine's middleware: the heroes' result records and
// the engine's own. Their names are what the records, the tutorial and the host's peers read.
enum class RecordType {
    Unknown,
    // Heroes' results.
    Skipped,
    TooLongCode,
    WrongAction,
    MoveError,
    UnvalidMove,
    WrongCollect,
    WrongUse,
    WrongClick,
    Moved,
    MovedAndHpChanged,
    MovedAndEnergyChanged,
    TurnedLeft,
    TurnedRight,
    Waited,
    InTrap,
    InDarkness,
    Explosion,
    ExplosionSelf,
    NoEnergy,
    NoHp,
    ItemTaken,
    EquipmentUpdated,
    EquipmentTransfer,
    EnergyTransfer,
    TeleporterToggled,
    DoorswitchToggled,
    LightsToggled,
    TrapsToggled,
    TrapOtherPlayer,
    NoAction,
    ForcedError,
    Win,
    WinGhost,
    LoseGhost,
    Draw,
    LoseNoMoney,
    LoseNoSynchro,
    LoseCollect,
    // The engine's records.
    CodeEnded,
    StartFunc,
    EndFunc,
    StartEvent,
    EndEvent,
    // A step the engine could not run ({type, message, loop}); the run fails with it.
    EngineError,
    Accid,
};

// "MOVED", "CODE_ENDED", ...; "" for Unknown.
QString recordTypeName(RecordType type);
// The type a name spells; Unknown for any other text.
RecordType recordTypeFromName(QStringView name);
// The type of a record's "type" field.
RecordType recordTypeOf(const QVariantMap &record);
// A record of just this type.
QVariantMap typedRecord(RecordType type);

} // namespace plunio
