#include "engine/eventtypes.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using Kind = EventType::Kind;

// The one table of the kinds' prefixes; message and collision carry a detail between prefix
// and hero.
const std::array<std::pair<Kind, const char16_t *>, 4> kPrefixes = {{
    {Kind::Run, u"RUN"},
    {Kind::Message, u"MESSAGE"},
    {Kind::Click, u"CLICK"},
    {Kind::Collision, u"COLLISION"},
}};

bool hasDetail(Kind kind) { return kind == Kind::Message || kind == Kind::Collision; }

} // namespace

QString EventType::toString() const
{
    for (const auto &[k, prefix] : kPrefixes) {
        if (k != kind)
            continue;
        QString text = QString::fromUtf16(prefix) + u'_';
        if (hasDetail(kind))
            text += detail + u'_';
        return text + hero;
    }
    return {};
}

EventType EventType::fromString(const QString &text)
{
    const qsizetype first = text.indexOf(u'_');
    const qsizetype last = text.lastIndexOf(u'_');
    if (first < 0 || last == text.size() - 1)
        return {};
    const QString prefix = text.left(first);
    for (const auto &[k, kindPrefix] : kPrefixes) {
        if (prefix != QStringView(kindPrefix))
            continue;
        if (hasDetail(k) != (last > first))
            return {};
        return {k, hasDetail(k) ? text.mid(first + 1, last - first - 1) : QString(), text.mid(last + 1)};
    }
    return {};
}

} // namespace plunio
