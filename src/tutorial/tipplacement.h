#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>

namespace plunio {

// Where the tip bubble sits beside the highlighted hole. The names are the script's.
enum class TipSide {
    TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight,
    LeftCenter, LeftBottom, RightTop, RightCenter, RightBottom,
};

// The side of a placement name ("TOP_LEFT", ...); false when the name is none of the eleven.
bool tipSideFromName(const QString &name, TipSide *side);
QString tipSideName(TipSide side);

// The bubble's rectangle (in the hole's coordinates' frame, i.e. the same frame as `hole`) and
// its arrow: an unturned square of side 20 f, in the bubble's own coordinates, that the view
// turns by 45 degrees around its centre. `side` is the placement it stands in.
struct TipPlacement {
    QRectF bubble;
    QRectF arrow;
    TipSide side = TipSide::TopLeft;
};

// Places a bubble of `bubbleSize` beside `hole` at scale factor f: a gap of 20 f lies between
// them on the facing side, and the arrow sticks out of that side towards the hole.
TipPlacement placeTip(TipSide side, const QRectF &hole, const QSizeF &bubbleSize, double f);

// The top bar's two ends that the mask leaves to the child while a lesson runs (the level-list
// button at the left, the close button at the right), in layout units times f.
constexpr double kTopBarHeight = 42;
constexpr double kLevelListEndWidth = 250;
constexpr double kCloseEndWidth = 42;
// Those two ends in a window of `bounds`.
QList<QRectF> topBarEnds(const QRectF &bounds, double f);

// What a bubble has to fit into, in the hole's frame.
struct TipRoom {
    // The bubble stands wholly inside (the window); an empty rectangle bounds nothing.
    QRectF bounds;
    // What the child must still see and press while the tip shows: a popup's buttons, the heroes
    // on the board, the top bar's ends. A rectangle of no size is a point to leave free.
    QList<QRectF> keepClear;
};

// The script's placement when it stands inside the room and covers neither the hole nor what
// is to be kept clear. Otherwise the first placement that does, in this order: the others on
// the same side of the hole, then those on the two sides across, then the opposite side. A
// bubble that reaches out of the window is slid back along the side it stands on, as far as its
// arrow still meets the hole. When every placement covers something, the one that covers least;
// when none fits the window at all, the script's, pushed inside as far as it goes.
TipPlacement placeTipIn(TipSide side, const QRectF &hole, const QSizeF &bubbleSize, double f,
                        const TipRoom &room);

} // namespace plunio
