#pragma once

#include <QtCore/QObject>

#include <functional>

namespace plunio {

class BlockList;
class BlocksController;
class EditorController;
class ModeBar;
class ProgramStrips;

// The program the code area has open, as one state: in the mode bar's program view
// (ModeBarView::Event) the event of the selection's `selectedEventId`, in its function view
// (ModeBarView::Function) the function of `selectedFunctionId`. The main strip shows that program,
// the mode bar's title names it and new blocks go into it: whoever opens a program says which
// one, and the strip follows, also when the mode bar's view changes by itself (a run's start,
// a return from a list). The lists and previews leave the strips as they set them.
class OpenProgram : public QObject
{
    Q_OBJECT
public:
    // stripsElsewhere: between the programs it opens, the main strip follows something else (a
    // two-player host shows the players' programs); may be empty.
    OpenProgram(EditorController &editor, BlocksController &blocks, ModeBar &modeBar, ProgramStrips &strips,
                std::function<bool()> stripsElsewhere = {}, QObject *parent = nullptr);

    // Opens event row `row` in the program view (the first one for a row that does not exist).
    void openEvent(int row);
    // Opens function row `row` in the function view; nothing for a row that does not exist.
    void openFunction(int row);
    // Opens whichever event or function `list` belongs to (the running display's returns).
    void openList(BlockList *list);

    // The open program's list: the function's in the function view, else the event's; null
    // when it does not exist.
    BlockList *list() const;
    // Whether the open program is a function.
    bool isFunction() const;

private:
    // The main strip shows the open program (in the program and function views): at once when
    // a program is opened, and on a change of the view or of the lists unless the strips
    // follow something else.
    void show();
    void follow();

    EditorController &m_editor;
    BlocksController &m_blocks;
    ModeBar &m_modeBar;
    ProgramStrips &m_strips;
    std::function<bool()> m_stripsElsewhere;
};

} // namespace plunio
