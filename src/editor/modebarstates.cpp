#include "editor/modebarstates.h"

#include <QtCore/QList>

using namespace Qt::StringLiterals;

namespace plunio {

const ModeBarState *modeBarState(const QString &name)
{
    static const QList<ModeBarState> states = {
        {u"STATE_EVENT"_s, u"strLeftTextEventState"_s, true, false, u"color2"_s, true, true,
         true, u"STATE_EVENTS"_s, false, false, false, {}, true, true, false,
         u"btnSwitchStateToFunction"_s, u"STATE_FUNCTIONS"_s, false, false,
         u"color1"_s, u"color2"_s, {}, false, 0},
        {u"STATE_EVENTS"_s, u"strLeftTextEventsState"_s, false, false, u"color1"_s, false, true,
         false, {}, true, true, true, u"STATE_EVENTS_PREVIEW"_s, false, false, false,
         u"btnSwitchStateToFunction"_s, u"STATE_FUNCTIONS"_s, false, false,
         u"color1"_s, {}, u"color2"_s, false, 0},
        {u"STATE_EVENTS_PREVIEW"_s, u"strLeftTextEventsState"_s, false, false, u"color1"_s, false, true,
         false, {}, false, false, false, {}, false, false, false,
         u"btnSwitchStateToEvents"_s, u"STATE_EVENTS"_s, false, true,
         u"color1"_s, u"color2"_s, {}, true, 1},
        {u"STATE_FUNCTIONS"_s, u"strLeftTextFunctionsState"_s, false, false, u"color6"_s, false, false,
         false, {}, true, false, true, u"STATE_FUNCTIONS_PREVIEW"_s, false, false, false,
         u"btnSwitchStateToEvent"_s, u"STATE_EVENT"_s, true, false,
         u"color10"_s, {}, u"color21"_s, false, 0},
        {u"STATE_FUNCTIONS_PREVIEW"_s, u"strLeftTextFunctionsState"_s, false, false, u"color6"_s, false, true,
         false, {}, true, false, false, {}, false, false, false,
         u"btnSwitchStateToFunctions"_s, u"STATE_FUNCTIONS"_s, true, false,
         u"color1"_s, u"color21"_s, {}, true, 2},
        {u"STATE_FUNCTION"_s, u"strLeftTextFunctionState"_s, false, true, u"color6"_s, true, false,
         true, u"STATE_FUNCTIONS"_s, false, false, false, {}, false, true, true,
         u"btnSwitchStateToEvent"_s, u"STATE_EVENT"_s, true, false,
         u"color10"_s, u"color21"_s, {}, false, 0},
    };
    for (const ModeBarState &state : states) {
        if (state.name == name)
            return &state;
    }
    return nullptr;
}

} // namespace plunio
