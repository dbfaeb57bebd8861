/*
 * Derives which regions of the code area show, then their heights, then their bottoms from the
 * lowest region up; each step reads the results of the one before.
 */
#include "gameplay/codearea.h"

namespace plunio {

CodeAreaHeights codeAreaHeights(const CodeAreaInput &input)
{
    CodeAreaHeights h;
    const bool run = input.screen == ScreenState::GameRun;
    const bool program = showsProgram(input.modeBar);

    h.secondStripShown = input.networkHost || (run && input.eventLists > 1);
    h.thirdStripShown = run && input.eventLists > 2;
    h.paletteShown = program && !input.networkHost && !(run && h.secondStripShown);
    h.mainStripShown = input.networkHost || run || h.paletteShown;
    h.listsShown = !program;

    h.secondStrip = h.thirdStripShown ? 110 : 130;
    // The events preview takes its full height even when further strips show.
    if (input.modeBar == ModeBarView::EventsPreview)
        h.mainStrip = 330;
    else if (h.secondStripShown)
        h.mainStrip = h.thirdStripShown ? 110 : 130;
    else
        h.mainStrip = 184;
    h.lists = h.mainStrip + h.palette;

    h.secondStripBottom = h.thirdStripShown ? h.thirdStrip : 0;
    // A run with three lists stacks 110 + 110, so the main strip starts at 220 and the mode bar at
    // 330.
    h.mainStripBottom = h.secondStripShown ? h.secondStripBottom + h.secondStrip : h.palette;
    h.modeBarBottom = h.mainStripBottom + h.mainStrip;
    return h;
}

} // namespace plunio
