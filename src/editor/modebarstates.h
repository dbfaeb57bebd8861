#pragma once

#include "editor/modebarview.h"

#include <QtCore/QString>

namespace plunio {

// What each of the mode bar's six states shows and what its buttons do.
struct ModeBarState
{
    ModeBarView view;
    QString titleKey;          // translation key of the title (under app.toolbars.navigationCenter.)
    bool titleWithEvent;       // the title is followed by the program number
    bool titleWithFunction;    // the title is followed by the function's name
    QString background;        // style colour slot
    bool paletteShown;         // the palette and the main strip are shown (else the lists)
    bool heroesAllowed;        // the palette's hero category can be used
    bool backArrow;            // shown (subject to its own condition in the event and function views)
    ModeBarView backTo;        // view the back arrow switches to (where it is shown)
    bool addButton;            // the add button is shown
    bool addIsEvent;           // it adds a program (else a function)
    bool previewButton;
    ModeBarView previewTo;     // (where the preview button is shown)
    bool startGroup;           // "Run by:" and the start option
    bool placementGroup;       // where the next block goes
    bool functionControls;     // delete button, parameters text, edit-parameters button
    QString switchTextKey;     // the switch button's text key
    ModeBarView switchTo;      // the view its click switches to
    bool switchRaisesBack;     // its click then raises btnBackClicked
    bool switchAlwaysShown;    // shown even when the level has no function category
    QString paletteBackground; // colour slot of the palette's category column
    QString stripBackground;   // colour slot of the main strip ("" leaves it)
    QString listsBackground;   // colour slot of the list area ("" leaves it)
    bool stripsEmptied;        // the three strips give up their lists (the previews)
    int preview;               // 0 none, 1 the program preview, 2 the function preview
};

// The row of the table of the six views.
const ModeBarState &modeBarState(ModeBarView view);

} // namespace plunio
