#include "editor/modebarview.h"

#include <QtCore/QLatin1StringView>

namespace plunio {

namespace {

struct ViewName {
    ModeBarView view;
    const char *name;
};

const ViewName kNames[] = {
    {ModeBarView::Event, "STATE_EVENT"},
    {ModeBarView::Events, "STATE_EVENTS"},
    {ModeBarView::EventsPreview, "STATE_EVENTS_PREVIEW"},
    {ModeBarView::Functions, "STATE_FUNCTIONS"},
    {ModeBarView::FunctionsPreview, "STATE_FUNCTIONS_PREVIEW"},
    {ModeBarView::Function, "STATE_FUNCTION"},
};

} // namespace

QString modeBarViewName(ModeBarView view)
{
    for (const ViewName &n : kNames) {
        if (n.view == view)
            return QString::fromLatin1(n.name);
    }
    return {};
}

std::optional<ModeBarView> modeBarViewOf(QStringView name)
{
    for (const ViewName &n : kNames) {
        if (name == QLatin1StringView(n.name))
            return n.view;
    }
    return std::nullopt;
}

bool showsProgram(ModeBarView view)
{
    return view == ModeBarView::Event || view == ModeBarView::Function;
}

} // namespace plunio
