#include "tutorial/tipplacement.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

const std::array<std::pair<const char *, TipSide>, 11> kSides = {{
    {"TOP_LEFT", TipSide::TopLeft}, {"TOP_CENTER", TipSide::TopCenter}, {"TOP_RIGHT", TipSide::TopRight},
    {"BOTTOM_LEFT", TipSide::BottomLeft}, {"BOTTOM_CENTER", TipSide::BottomCenter},
    {"BOTTOM_RIGHT", TipSide::BottomRight}, {"LEFT_CENTER", TipSide::LeftCenter},
    {"LEFT_BOTTOM", TipSide::LeftBottom}, {"RIGHT_TOP", TipSide::RightTop},
    {"RIGHT_CENTER", TipSide::RightCenter}, {"RIGHT_BOTTOM", TipSide::RightBottom},
}};

enum class Edge { Top, Bottom, Left, Right };

Edge edgeOf(TipSide side)
{
    switch (side) {
    case TipSide::TopLeft:
    case TipSide::TopCenter:
    case TipSide::TopRight: return Edge::Top;
    case TipSide::BottomLeft:
    case TipSide::BottomCenter:
    case TipSide::BottomRight: return Edge::Bottom;
    case TipSide::LeftCenter:
    case TipSide::LeftBottom: return Edge::Left;
    case TipSide::RightTop:
    case TipSide::RightCenter:
    case TipSide::RightBottom: return Edge::Right;
    }
    return Edge::Top;
}

QList<TipSide> sidesOf(Edge edge)
{
    switch (edge) {
    case Edge::Top: return {TipSide::TopCenter, TipSide::TopLeft, TipSide::TopRight};
    case Edge::Bottom: return {TipSide::BottomCenter, TipSide::BottomLeft, TipSide::BottomRight};
    case Edge::Left: return {TipSide::LeftCenter, TipSide::LeftBottom};
    case Edge::Right: return {TipSide::RightCenter, TipSide::RightTop, TipSide::RightBottom};
    }
    return {};
}

bool aboveOrBelow(Edge edge)
{
    return edge == Edge::Top || edge == Edge::Bottom;
}

// The script's placement first, then the rest of its side, the two sides across, the opposite.
QList<TipSide> placementsFrom(TipSide preferred)
{
    const Edge own = edgeOf(preferred);
    QList<Edge> edges = {own};
    if (aboveOrBelow(own))
        edges << Edge::Right << Edge::Left << (own == Edge::Top ? Edge::Bottom : Edge::Top);
    else
        edges << Edge::Bottom << Edge::Top << (own == Edge::Left ? Edge::Right : Edge::Left);
    QList<TipSide> order = {preferred};
    for (Edge edge : edges) {
        for (TipSide side : sidesOf(edge)) {
            if (side != preferred)
                order << side;
        }
    }
    return order;
}

// Slides a bubble that reaches out of `bounds` back along the side it stands on; its arrow keeps
// pointing where it did while it can, and must still meet the hole. False when the bubble cannot
// stand inside that way.
bool slideInside(TipPlacement &p, const QRectF &hole, const QRectF &bounds, double f)
{
    const double a = 20 * f;
    const bool horizontally = aboveOrBelow(edgeOf(p.side));
    // Across the side the bubble cannot move: it would close the gap or cover the hole.
    const double acrossFrom = horizontally ? p.bubble.top() : p.bubble.left();
    const double acrossTo = horizontally ? p.bubble.bottom() : p.bubble.right();
    const double roomFrom = horizontally ? bounds.top() : bounds.left();
    const double roomTo = horizontally ? bounds.bottom() : bounds.right();
    if (acrossFrom < roomFrom || acrossTo > roomTo)
        return false;

    const double from = horizontally ? p.bubble.left() : p.bubble.top();
    const double length = horizontally ? p.bubble.width() : p.bubble.height();
    const double alongFrom = horizontally ? bounds.left() : bounds.top();
    const double alongTo = horizontally ? bounds.right() : bounds.bottom();
    if (length > alongTo - alongFrom)
        return false;
    double shift = 0;
    if (from < alongFrom)
        shift = alongFrom - from;
    else if (from + length > alongTo)
        shift = alongTo - (from + length);
    if (shift == 0)
        return true;

    // The arrow stays clear of the bubble's rounded corners.
    const double arrowAt = horizontally ? p.arrow.left() : p.arrow.top();
    const double moved = qBound(a / 2, arrowAt - shift, length - 1.5 * a);
    const double meets = from + shift + moved + a / 2;
    const double holeFrom = horizontally ? hole.left() : hole.top();
    const double holeTo = horizontally ? hole.right() : hole.bottom();
    // A hole of no extent is a point: the arrow has to come within its own size of it.
    const double slack = holeTo > holeFrom ? 0 : a;
    if (meets < holeFrom - slack || meets > holeTo + slack)
        return false;
    if (horizontally) {
        p.bubble.translate(shift, 0);
        p.arrow.moveLeft(moved);
    } else {
        p.bubble.translate(0, shift);
        p.arrow.moveTop(moved);
    }
    return true;
}

// Whether the arrow points into the hole along the side the bubble stands on (a hole of no
// extent: within the arrow's own size of its point).
bool arrowMeetsHole(const TipPlacement &p, const QRectF &hole, double f)
{
    const double a = 20 * f;
    const bool horizontally = aboveOrBelow(edgeOf(p.side));
    const double meets = horizontally ? p.bubble.left() + p.arrow.center().x() : p.bubble.top() + p.arrow.center().y();
    const double holeFrom = horizontally ? hole.left() : hole.top();
    const double holeTo = horizontally ? hole.right() : hole.bottom();
    const double slack = holeTo > holeFrom ? 0 : a;
    return meets >= holeFrom - slack && meets <= holeTo + slack;
}

// What a bubble covers: how many of the areas to keep clear, then how much of them.
struct Cover {
    int things = 0;
    double area = 0;
    bool operator<(const Cover &other) const
    {
        return things != other.things ? things < other.things : area < other.area;
    }
};

Cover coverOf(const QRectF &bubble, const QRectF &hole, const QList<QRectF> &keepClear)
{
    Cover cover;
    const auto add = [&](const QRectF &area) {
        if (area.width() <= 0 || area.height() <= 0) {
            if (bubble.contains(area.topLeft()))
                ++cover.things;
            return;
        }
        const QRectF common = bubble.intersected(area);
        if (common.width() > 0 && common.height() > 0) {
            ++cover.things;
            cover.area += common.width() * common.height();
        }
    };
    add(hole);
    for (const QRectF &area : keepClear)
        add(area);
    return cover;
}

} // namespace

bool tipSideFromName(const QString &name, TipSide *side)
{
    for (const auto &[text, value] : kSides) {
        if (name == QLatin1StringView(text)) {
            if (side)
                *side = value;
            return true;
        }
    }
    return false;
}

QString tipSideName(TipSide side)
{
    for (const auto &[text, value] : kSides) {
        if (value == side)
            return QString::fromLatin1(text);
    }
    return {};
}

QList<QRectF> topBarEnds(const QRectF &bounds, double f)
{
    const double height = kTopBarHeight * f;
    const double close = kCloseEndWidth * f;
    return {QRectF(bounds.left(), bounds.top(), kLevelListEndWidth * f, height),
            QRectF(bounds.right() - close, bounds.top(), close, height)};
}

TipPlacement placeTip(TipSide side, const QRectF &hole, const QSizeF &size, double f)
{
    const double a = 20 * f;
    // The small offsets that join the arrow's border to the bubble's are not scaled.
    const double inside = a / 2 - 3;
    const double outside = a / 2 + 3;
    const double w = size.width();
    const double h = size.height();

    double x = 0;
    double y = 0;
    // The arrow's top-left corner in the bubble's coordinates.
    double ax = 0;
    double ay = 0;
    const double centreX = hole.center().x() - w / 2;
    const double centreY = hole.center().y() - h / 2;
    switch (side) {
    case TipSide::TopCenter:
    case TipSide::TopLeft:
    case TipSide::TopRight:
        y = hole.top() - a - h;
        ay = h + inside - a;
        x = side == TipSide::TopCenter ? centreX : side == TipSide::TopLeft ? hole.left() + a : hole.right() - a - w;
        ax = side == TipSide::TopCenter ? (w - a) / 2 : side == TipSide::TopLeft ? 1.5 * a : w - 1.5 * a - a;
        break;
    case TipSide::BottomCenter:
    case TipSide::BottomLeft:
    case TipSide::BottomRight:
        y = hole.bottom() + a;
        ay = -inside;
        // Bottom left reaches to the left of the hole, bottom right to its right.
        x = side == TipSide::BottomCenter ? centreX : side == TipSide::BottomLeft ? hole.right() + a - w : hole.left() - a;
        ax = side == TipSide::BottomCenter ? (w - a) / 2 : side == TipSide::BottomLeft ? w - 1.5 * a - a : 1.5 * a;
        break;
    case TipSide::LeftCenter:
        x = hole.left() - a - w;
        y = centreY;
        ax = w - outside;
        ay = (h - a) / 2;
        break;
    case TipSide::LeftBottom:
        x = hole.left() - a - w;
        y = hole.bottom() - a - h;
        ax = w - inside;
        ay = h - outside - a;
        break;
    case TipSide::RightCenter:
    case TipSide::RightBottom:
    case TipSide::RightTop:
        x = hole.right() + a;
        ax = outside - a;
        if (side == TipSide::RightCenter) {
            y = centreY;
            ay = (h - a) / 2;
        } else if (side == TipSide::RightBottom) {
            y = hole.bottom() - a - h;
            ay = h - outside - a;
        } else {
            y = hole.top() + a;
            ay = outside;
        }
        break;
    }
    return {QRectF(x, y, w, h), QRectF(ax, ay, a, a), side};
}

TipPlacement placeTipIn(TipSide side, const QRectF &hole, const QSizeF &size, double f, const TipRoom &room)
{
    const bool bounded = room.bounds.width() > 0 && room.bounds.height() > 0;
    std::optional<TipPlacement> best;
    // Another placement that covers nothing but whose arrow misses the hole (a hole smaller than
    // a corner placement's reach): taken only when no later one points at the hole.
    std::optional<TipPlacement> clearBeside;
    Cover bestCover{std::numeric_limits<int>::max(), 0};
    for (TipSide candidate : placementsFrom(side)) {
        TipPlacement p = placeTip(candidate, hole, size, f);
        if (bounded && !slideInside(p, hole, room.bounds, f))
            continue;
        const Cover cover = coverOf(p.bubble, hole, room.keepClear);
        if (cover.things == 0) {
            if (candidate == side || arrowMeetsHole(p, hole, f))
                return p;
            if (!clearBeside)
                clearBeside = p;
            continue;
        }
        if (cover < bestCover) {
            best = p;
            bestCover = cover;
        }
    }
    if (clearBeside)
        return *clearBeside;
    if (best)
        return *best;
    // Nothing fits the window: the script's placement, as far inside as it goes.
    TipPlacement p = placeTip(side, hole, size, f);
    if (bounded) {
        const double x = qMax(room.bounds.left(), qMin(p.bubble.left(), room.bounds.right() - p.bubble.width()));
        const double y = qMax(room.bounds.top(), qMin(p.bubble.top(), room.bounds.bottom() - p.bubble.height()));
        p.bubble.moveTo(x, y);
    }
    return p;
}

} // namespace plunio
