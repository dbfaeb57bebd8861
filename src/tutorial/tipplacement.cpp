#include "tutorial/tipplacement.h"

#include <array>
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
    return {QRectF(x, y, w, h), QRectF(ax, ay, a, a)};
}

} // namespace plunio
