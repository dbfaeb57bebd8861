#pragma once

#include "editor/modebarview.h"

namespace plunio {

// The three states of the gameplay screen: the edit view, the run view and the level editor's.
enum class ScreenState { Gameplay, GameRun, Editor };

// What decides the code area along the bottom of the gameplay screen.
struct CodeAreaInput
{
    ScreenState screen = ScreenState::Gameplay;
    ModeBarView modeBar = ModeBarView::Event;
    // Event lists the editor holds.
    int eventLists = 1;
    // The two-player host shows the main and second strips always and the palette never.
    bool networkHost = false;
};

// Heights in design pixels (multiply by the vertical factor) and the bottom edge of each region,
// measured up from the screen's bottom edge. A hidden region keeps its place in the chain: the
// main strip stands on the palette's top edge even while the palette is hidden.
struct CodeAreaHeights
{
    double palette = 76;
    double mainStrip = 184;
    double secondStrip = 130;
    double thirdStrip = 110;
    double modeBar = 42;
    double lists = 260;

    double secondStripBottom = 0;
    double mainStripBottom = 76;
    double modeBarBottom = 260;

    bool paletteShown = true;
    bool mainStripShown = true;
    bool secondStripShown = false;
    bool thirdStripShown = false;
    bool listsShown = false;

    // From the screen's bottom edge to the mode bar's top edge.
    double total() const { return modeBarBottom + modeBar; }
};

// The height chain of the code area for one combination of screen state, mode bar state and
// number of event lists.
CodeAreaHeights codeAreaHeights(const CodeAreaInput &input);

} // namespace plunio
