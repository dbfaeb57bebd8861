/*
 * Translates the six views to and from their text names through one shared table, and tells which
 * views have a single program or function in the strip.
 */
#include "editor/modebarview.h"

#include "engine/nametable.h"

namespace plunio {

namespace {

using V = ModeBarView;

const NameTable<ModeBarView> &names()
{
    static const NameTable<ModeBarView> table({
        {V::Event, u"STATE_EVENT"},
        {V::Events, u"STATE_EVENTS"},
        {V::EventsPreview, u"STATE_EVENTS_PREVIEW"},
        {V::Functions, u"STATE_FUNCTIONS"},
        {V::FunctionsPreview, u"STATE_FUNCTIONS_PREVIEW"},
        {V::Function, u"STATE_FUNCTION"},
    }, V::Event);
    return table;
}

} // namespace

QString modeBarViewName(ModeBarView view)
{
    return names().format(view);
}

std::optional<ModeBarView> modeBarViewOf(QStringView name)
{
    // The table falls back to a view; only a name that spells it counts.
    const ModeBarView view = names().parse(name);
    // An unknown text such as "STATE_X" parses to Event, whose name "STATE_EVENT" differs from it,
    // so it is rejected here.
    if (names().format(view) != name)
        return std::nullopt;
    return view;
}

bool showsProgram(ModeBarView view)
{
    return view == ModeBarView::Event || view == ModeBarView::Function;
}

} // namespace plunio
