#pragma once

#include "engine/programstore.h"

#include <QtCore/QString>

#include <optional>

namespace plunio {

class IncomingMessage;

// The program a player's frame carries under "data", read: as the frame spells it, and decoded
// into a store or refused with the reason. Reading a large one takes long enough to be done
// away from the window's thread, before the frame is handled.
struct ProgramReading {
    // The document as the frame spells it; "" when it could not be told.
    QString text;
    std::optional<ProgramStore> store;
    // Why the document is no program the engine can hold; "" when store holds it.
    QString why;

    // The reading of the frame's program; a store of nothing and a reason when it has none.
    static ProgramReading of(const IncomingMessage &message);
};

} // namespace plunio
