/*
 * Converts event types to and from text, with one prefix table serving both directions. Reading
 * ends the prefix at the first underscore and starts the hero after the last, so a hero id must
 * hold no underscore, while a detail may.
 */
#include "engine/eventtypes.h"

#include "engine/nametable.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The one table of the kinds' prefixes; message and collision carry a detail between prefix
// and hero.
const NameTable<EventType::Kind> &prefixes()
{
    using Kind = EventType::Kind;
    static const NameTable<Kind> table({{Kind::Run, u"RUN"},
                                        {Kind::Message, u"MESSAGE"},
                                        {Kind::Click, u"CLICK"},
                                        {Kind::Collision, u"COLLISION"}},
                                       Kind::Unknown);
    return table;
}

bool hasDetail(EventType::Kind kind)
{
    using enum EventType::Kind;
    return kind == Message || kind == Collision;
}

} // namespace

QString EventType::toString() const
{
    const QString prefix = prefixes().format(kind);
    if (prefix.isEmpty())
        return {};
    return hasDetail(kind) ? prefix + u'_' + detail + u'_' + hero : prefix + u'_' + hero;
}

EventType EventType::fromString(const QString &text)
{
    const qsizetype first = text.indexOf(u'_');
    const qsizetype last = text.lastIndexOf(u'_');
    if (first < 0 || last == text.size() - 1)
        return {};
    const Kind kind = prefixes().parse(QStringView(text).left(first));
    // A middle part must be present exactly when the kind has a detail: RUN_1_main and MESSAGE_b1
    // both give Unknown.
    if (kind == Kind::Unknown || hasDetail(kind) != (last > first))
        return {};
    // In COLLISION_KEY_RED_main first is 9 and last is 17, so the detail is the 7 characters
    // KEY_RED.
    return {kind, hasDetail(kind) ? text.mid(first + 1, last - first - 1) : QString(), text.mid(last + 1)};
}

} // namespace plunio
