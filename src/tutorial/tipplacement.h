#pragma once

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

// The bubble's rectangle (in the hole's coordinates' frame, i.e. the same frame as `hole`) and
// its arrow: an unturned square of side 20 f, in the bubble's own coordinates, that the view
// turns by 45 degrees around its centre.
struct TipPlacement {
    QRectF bubble;
    QRectF arrow;
};

// Places a bubble of `bubbleSize` beside `hole` at scale factor f: a gap of 20 f lies between
// them on the facing side, and the arrow sticks out of that side towards the hole.
TipPlacement placeTip(TipSide side, const QRectF &hole, const QSizeF &bubbleSize, double f);

} // namespace plunio
