/*
 * Computes the band between top bar and code area, fits the 2:1 board into it and hangs the run
 * controls on the board's right edge. The order matters: the height rule comes first, then the
 * clamp to both sides, then the cut for a right panel, and the controls read the final board.
 */
#include "gameplay/boardgeometry.h"

#include <algorithm>

namespace plunio {

namespace {
constexpr double kTopBar = 42;
constexpr double kBandMargin = 12;
constexpr double kPlaySize = 88;
constexpr double kSwitchHeight = 44;
// Room kept between the run controls or the inventories and the window's edge.
constexpr double kEdgeMargin = 8;
} // namespace

BoardGeometry boardGeometry(const BoardGeometryInput &input)
{
    BoardGeometry g;
    const double vf = input.vf;
    const double width = input.window.width();
    const double height = input.window.height();

    const double bandTop = (kTopBar + kBandMargin) * vf;
    const double bandBottom = height - input.codeAreaHeight - kBandMargin * vf;
    g.band = QRectF(0, bandTop, width, std::max(0.0, bandBottom - bandTop));

    double boardHeight = width <= 1024 ? g.band.height() * 0.9 : g.band.height();
    double boardWidth = 2 * boardHeight;

    g.playGap = (width > 1024 ? 35 : 15) * vf;
    // The board is centred, so the wider need of the two sides is kept free on both. At 1024x768
    // with the defaults the band is 400 high and the board 720x360; the sides take 103 + 8 = 111
    // each, which leaves 802, so nothing is clamped.
    const double sideRoom = std::max(g.playGap + kPlaySize * vf, input.inventoryWidth) + kEdgeMargin * vf;
    const double widest = std::max(0.0, width - 2 * sideRoom);
    if (boardWidth > widest) {
        boardWidth = widest;
        boardHeight = boardWidth / 2;
        g.clamped = true;
    }
    const double left = g.band.x() + (g.band.width() - boardWidth) / 2;
    // Measured from the left edge already fixed, so this cut moves only the right edge; it does
    // not set g.clamped.
    const double roomRight = width - input.rightPanelWidth - left;
    if (input.rightPanelWidth > 0 && boardWidth > roomRight) {
        boardWidth = std::max(0.0, roomRight);
        boardHeight = boardWidth / 2;
    }
    g.board = QRectF(left, g.band.y() + (g.band.height() - boardHeight) / 2, boardWidth, boardHeight);

    const double play = kPlaySize * vf;
    g.playButton = QRectF(g.board.right() + g.playGap, g.board.bottom() - play, play, play);
    g.speedSwitch = QRectF(g.playButton.x(), g.playButton.y() - kSwitchHeight * vf, play, kSwitchHeight * vf);
    return g;
}

} // namespace plunio
