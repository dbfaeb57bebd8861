/*
 * Reads a player's frame into its program's text and decoded store, or stops with a reason when
 * "data" is no object.
 */
#include "network/programreading.h"

#include "network/incomingmessage.h"

using namespace Qt::StringLiterals;

namespace plunio {

ProgramReading ProgramReading::of(const IncomingMessage &message)
{
    ProgramReading reading;
    const std::optional<QJsonObject> document = message.object(u"data"_s);
    if (!document) {
        reading.why = u"the frame holds no program document"_s;
        return reading;
    }
    // Taken before decoding, so a refused document still has its text.
    reading.text = message.valueText(u"data"_s);
    reading.store = ProgramStore::fromJson(*document, &reading.why);
    return reading;
}

} // namespace plunio
