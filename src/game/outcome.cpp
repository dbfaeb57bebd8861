/*
 * Turns an outcome into text and back through one shared table, joining a cause that is not empty
 * to the kind's name with a colon.
 */
#include "game/outcome.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

using Kind = Outcome::Kind;

// The one table of the kinds' names.
const std::array<std::pair<Kind, const char16_t *>, 9> kKinds = {{
    {Kind::Win, u"win"},
    {Kind::WinGhost, u"win-ghost"},
    {Kind::Draw, u"draw"},
    {Kind::Lose, u"lose"},
    {Kind::LoseCollect, u"lose-collect"},
    {Kind::LoseGhost, u"lose-ghost"},
    {Kind::WrongCode, u"wrong-code"},
    {Kind::Unfinished, u"unfinished"},
    {Kind::TooLongCode, u"too-long-code"},
}};

} // namespace

QString Outcome::toString() const
{
    for (const auto &[k, name] : kKinds) {
        if (k == kind)
            return cause.isEmpty() ? QString::fromUtf16(name) : QString::fromUtf16(name) + u':' + cause;
    }
    // Kind::None has no row in the table, so it ends up here as an empty string.
    return {};
}

Outcome Outcome::fromString(const QString &text)
{
    // The first colon alone splits the text, so "wrong-code:a:b" gives the cause "a:b".
    const qsizetype colon = text.indexOf(u':');
    const QString name = colon < 0 ? text : text.left(colon);
    for (const auto &[k, kindName] : kKinds) {
        if (name == QStringView(kindName))
            return {k, colon < 0 ? QString() : text.mid(colon + 1)};
    }
    return {};
}

} // namespace plunio
