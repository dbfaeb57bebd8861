#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>

namespace plunio {

// What places the middle band of the gameplay screen: the window, the scale factor, the code
// area's height (from the screen's bottom edge to the mode bar's top, in pixels), the width
// the visible inventory panels need left of the board and the width a panel right of the board
// needs up to the window's right edge (the level editor's settings; 0: none).
struct BoardGeometryInput
{
    QSizeF window{1024, 768};
    double vf = 1;
    double codeAreaHeight = 302;
    double inventoryWidth = 0;
    double rightPanelWidth = 0;
};

// The middle band, the board area and the run controls, in the screen's pixels.
struct BoardGeometry
{
    QRectF band;
    QRectF board;
    QRectF playButton;
    QRectF speedSwitch;
    // Gap between the board area's right edge and the Play button.
    double playGap = 0;
    // The board area was made smaller than the height rule gives, so that the Play button and
    // the inventory panels stay inside the window.
    bool clamped = false;
};

// The board area is as high as the band (0.9 of it on windows at most 1024 wide) and twice as
// wide, centred in the band; the Play button stands right of it, bottom-aligned, with the speed
// switch on top. On windows narrower than twice the band's height (5:4, 4:3) that rule would
// push the Play button off the window, so the width is clamped to what leaves room on both
// sides for the run controls and the inventory panels, and the height follows (half the width).
// A panel right of the board that would not fit takes its room from the board's right side:
// the board keeps its left edge and gives up width (and height, half of it), centred in the
// band's height.
BoardGeometry boardGeometry(const BoardGeometryInput &input);

} // namespace plunio
