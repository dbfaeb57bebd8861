/*
 * Holds one fixed row per view with what the mode bar shows and does in it, so a view's behaviour
 * is changed by editing data, not branches. modeBarState hands out a reference into this table; it
 * stays valid until the program ends, because the static list is built once and never changed.
 */
#include "editor/modebarstates.h"

#include <QtCore/QList>

using namespace Qt::StringLiterals;

namespace plunio {

// The rows are filled by position, in the order of ModeBarState's fields, so a field added, moved
// or removed there has to change in all six rows. `{}` for a view is its zero value, Event: backTo
// and previewTo mean nothing unless backArrow or previewButton is true.
const ModeBarState &modeBarState(ModeBarView view)
{
    // In the order of the views; `{}` where a button is not shown.
    static const QList<ModeBarState> states = {
        {ModeBarView::Event, u"strLeftTextEventState"_s, true, false, u"color2"_s, true, true,
         true, ModeBarView::Events, false, false, false, {}, true, true, false,
         u"btnSwitchStateToFunction"_s, ModeBarView::Functions, false, false,
         u"color1"_s, u"color2"_s, {}, false, 0},
        {ModeBarView::Events, u"strLeftTextEventsState"_s, false, false, u"color1"_s, false, true,
         false, {}, true, true, true, ModeBarView::EventsPreview, false, false, false,
         u"btnSwitchStateToFunction"_s, ModeBarView::Functions, false, false,
         u"color1"_s, {}, u"color2"_s, false, 0},
        {ModeBarView::EventsPreview, u"strLeftTextEventsState"_s, false, false, u"color1"_s, false, true,
         false, {}, false, false, false, {}, false, false, false,
         u"btnSwitchStateToEvents"_s, ModeBarView::Events, false, true,
         u"color1"_s, u"color2"_s, {}, true, 1},
        {ModeBarView::Functions, u"strLeftTextFunctionsState"_s, false, false, u"color6"_s, false, false,
         false, {}, true, false, true, ModeBarView::FunctionsPreview, false, false, false,
         u"btnSwitchStateToEvent"_s, ModeBarView::Event, true, false,
         u"color10"_s, {}, u"color21"_s, false, 0},
        {ModeBarView::FunctionsPreview, u"strLeftTextFunctionsState"_s, false, false, u"color6"_s, false, true,
         false, {}, true, false, false, {}, false, false, false,
         u"btnSwitchStateToFunctions"_s, ModeBarView::Functions, true, false,
         u"color1"_s, u"color21"_s, {}, true, 2},
        {ModeBarView::Function, u"strLeftTextFunctionState"_s, false, true, u"color6"_s, true, false,
         true, ModeBarView::Functions, false, false, false, {}, false, true, true,
         u"btnSwitchStateToEvent"_s, ModeBarView::Event, true, false,
         u"color10"_s, u"color21"_s, {}, false, 0},
    };
    for (const ModeBarState &state : states) {
        if (state.view == view)
            return state;
    }
    // A value that is none of the six views gets the Event row, so the caller has a valid
    // reference in any case.
    return states.first();
}

} // namespace plunio
