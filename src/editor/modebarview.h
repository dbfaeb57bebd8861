#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>

namespace plunio {

// The six views of the code area that the mode bar switches between.
class ModeBarViews : public QObject
{
    Q_OBJECT
public:
    enum class View {
        // One program (an event's blocks) in the strip, with the palette.
        Event,
        // The list of programs, and its preview of every program's blocks.
        Events,
        EventsPreview,
        // The list of functions, and its preview.
        Functions,
        FunctionsPreview,
        // One function in the strip, with the palette.
        Function,
    };
    Q_ENUM(View)
};
using ModeBarView = ModeBarViews::View;

// "STATE_EVENT", "STATE_EVENTS", "STATE_EVENTS_PREVIEW", "STATE_FUNCTIONS",
// "STATE_FUNCTIONS_PREVIEW", "STATE_FUNCTION": the names the views and the tutorial script read.
QString modeBarViewName(ModeBarView view);
// The view a name spells; nothing for any other text.
std::optional<ModeBarView> modeBarViewOf(QStringView name);
// The views whose strip shows one program or function, which the palette adds to.
bool showsProgram(ModeBarView view);

} // namespace plunio
