/*
 * Turns the outcome of a run into text and back through two name tables, one for the kinds and one
 * for the causes the rules name. Both tables are function-local statics, built on first use and
 * read in both directions, so changing a spelling in a row changes reading and writing together.
 * The cause inside an Outcome stays free text and is not checked against the second table.
 */
#include "engine/outcome.h"

#include "engine/nametable.h"

namespace plunio {

namespace {

// The one table of the kinds' names.
const NameTable<Outcome::Kind> &kinds()
{
    using Kind = Outcome::Kind;
    // None has no row, so it formats as an empty text; as the fallback it marks a text that names
    // no kind.
    static const NameTable<Kind> table({{Kind::Win, u"win"},
                                        {Kind::WinGhost, u"win-ghost"},
                                        {Kind::Draw, u"draw"},
                                        {Kind::Lose, u"lose"},
                                        {Kind::LoseCollect, u"lose-collect"},
                                        {Kind::LoseGhost, u"lose-ghost"},
                                        {Kind::WrongCode, u"wrong-code"},
                                        {Kind::Unfinished, u"unfinished"},
                                        {Kind::TooLongCode, u"too-long-code"}},
                                       Kind::None);
    return table;
}

const NameTable<OutcomeCause> &causes()
{
    static const NameTable<OutcomeCause> table({{OutcomeCause::CodeEnd, u"CODE END"},
                                                {OutcomeCause::CoinsLeft, u"NOT COLLECT COIN"},
                                                {OutcomeCause::Darkness, u"DARKENSS"},
                                                {OutcomeCause::StepTimeout, u"STEP_TIMEOUT"}},
                                               OutcomeCause::Other);
    return table;
}

} // namespace

QString Outcome::toString() const
{
    const QString name = kinds().format(kind);
    if (name.isEmpty() || cause.isEmpty())
        return name;
    return name + u':' + cause;
}

Outcome Outcome::fromString(const QString &text)
{
    // Only the first colon splits. In "unfinished:CODE END" it is at 10, so the kind is the first
    // 10 characters and the cause starts at 11, with later colons kept in it.
    const qsizetype colon = text.indexOf(u':');
    const Kind kind = kinds().parse(colon < 0 ? QStringView(text) : QStringView(text).left(colon));
    if (kind == Kind::None)
        return {};
    return {kind, colon < 0 ? QString() : text.mid(colon + 1)};
}

QString outcomeCauseName(OutcomeCause cause)
{
    return causes().format(cause);
}

OutcomeCause outcomeCauseOf(QStringView cause)
{
    return causes().parse(cause);
}

} // namespace plunio
