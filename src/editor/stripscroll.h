#pragma once

#include <algorithm>
#include <vector>

namespace plunio {

// Where a program strip scrolls so that one block is seen: the block with `before` room on its
// left and `after` on its right inside the view, the view moved as little as that needs (a block
// already in view leaves it where it is). `lead` puts a block cut on the right at the view's
// left, `before` from its edge, as a run does to show the blocks that follow. Positions are in
// the strip's content; the answer lies between its start and its end.
inline double stripScrollToShow(double contentX, double viewWidth, double contentWidth, double left, double width,
                                double before, double after, bool lead)
{
    const double end = std::max(0.0, contentWidth - viewWidth);
    const bool cutLeft = left - before < contentX;
    const bool cutRight = left + width + after > contentX + viewWidth;
    double target = contentX;
    if (cutLeft || (cutRight && lead))
        target = left - before;
    else if (cutRight)
        target = left + width + after - viewWidth;
    return std::clamp(target, 0.0, end);
}

// How wide a program strip's content is drawn: the row with `margin` after it, made wider when
// needed so that the strip scrolled to its end starts `gap` before a block (of `lefts`, the
// blocks' left edges in the row) and never shows a block cut at its left edge.
inline double stripContentWidth(double rowWidth, double margin, double viewWidth, const std::vector<double> &lefts,
                                double gap)
{
    const double width = rowWidth + margin;
    const double end = width - viewWidth;
    if (end <= 0)
        return width;
    double aligned = -1;
    for (double left : lefts) {
        const double start = left - gap;
        if (start >= end && (aligned < 0 || start < aligned))
            aligned = start;
    }
    return aligned < 0 ? width : aligned + viewWidth;
}

} // namespace plunio
