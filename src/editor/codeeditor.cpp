/*
 * Creates the code editor's objects in order of dependency and connects them to the mode bar and
 * the blocks controller. All the wiring happens in the constructor: each object is given
 * references to those made before it, and then the signals are connected. After that, control runs
 * through the signals, while publish hands the finished objects out by id. The objects in the
 * parts are referred to and not owned, so they must outlive this one.
 */
#include "editor/codeeditor.h"

#include "editor/blockfactory.h"
#include "editor/blockpopupglue.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/openprogram.h"
#include "editor/palette.h"
#include "editor/programeditor.h"
#include "editor/programlistglue.h"
#include "editor/programstrips.h"
#include "editor/runningblockdisplay.h"
#include "editor/twoplayerlink.h"
#include "popups/popupstack.h"

#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

namespace plunio {

CodeEditor::CodeEditor(const CodeEditorParts &parts)
    : m_modeBar(parts.modeBar)
{
    // The factory keeps the callback below, so it captures a pointer to the controller and not
    // `parts`, which need not live longer than the constructor call.
    EditorController *editor = &parts.editor;
    m_factory = std::make_unique<BlockFactory>(parts.style, [editor](const QString &name) {
        // The picture address is the second entry of the item's list. An unknown item gives null,
        // which turns into an empty list and then an empty string.
        return editor->getItemData(name).toList().value(1).toString();
    });
    m_strips = std::make_unique<ProgramStrips>();
    // The QPointer turns null when the link is destroyed, so the lambdas that copy it answer false
    // from then on, as they do when there was no link at all.
    QPointer<TwoPlayerLink> network = parts.network;
    // A two-player host's strips show the players' programs, not the one it has open.
    m_open = std::make_unique<OpenProgram>(parts.editor, parts.blocks, parts.modeBar, *m_strips,
                                           [network] { return network && network->isServer(); });
    ProgramEditor::Context context{parts.isEditMode, [network] { return network && network->isClient(); }};
    // From here on the earlier members are dereferenced, so the order of these lines matters. It
    // matches the order of declaration in the class, which also means that users are destroyed
    // before what they use.
    m_program = std::make_unique<ProgramEditor>(parts.engine, parts.editor, parts.blocks, *m_strips, *m_open,
                                                *m_factory, context);
    m_palette = std::make_unique<Palette>(parts.editor, *m_factory, parts.network);
    m_running = std::make_unique<RunningBlockDisplay>(parts.editor, parts.blocks, *m_strips, parts.modeBar, *m_open);
    // The stack must exist before the popup glue and the list glue, which both receive it.
    m_stack = std::make_unique<PopupStack>();
    m_popups = std::make_unique<BlockPopupGlue>(*m_program, parts.editor, parts.blocks, parts.engine, parts.modeBar,
                                                *m_factory, *m_stack);
    m_lists = std::make_unique<ProgramListGlue>(ProgramListGlue::Parts{parts.engine, parts.editor, parts.blocks,
                                                                       parts.modeBar, *m_strips, *m_program,
                                                                       *m_open, parts.tools,
                                                                       parts.restoreStartingProgram, m_stack.get(),
                                                                       m_factory.get()});

    // A block's remove button is answered here, on the engine and on the screen together.
    QObject::connect(&parts.blocks, &BlocksController::removeBlock, m_program.get(),
                     [program = m_program.get()](const QString &id, bool replace) {
                         bool ok = false;
                         // Without the check, text that is not a number would be read as 0 and
                         // block 0 would be asked to go.
                         const int blockId = id.toInt(&ok);
                         if (ok)
                             program->removeBlock(blockId, replace);
                     });
    // The palette follows the mode bar: its category on each change, the function view, heroes.
    ModeBar *bar = &parts.modeBar;
    Palette *palette = m_palette.get();
    QObject::connect(bar, &ModeBar::stateChanged, palette, [bar, palette, network] {
        const bool multi = network && network->multiMode();
        // "function" is chosen on the way back from the function view to the event view, outside
        // multi mode. Any other change gives "move", even entering the function view, which the
        // last argument reports separately.
        palette->followView(bar->lastView() == ModeBarView::Function && bar->view() == ModeBarView::Event && !multi
                                ? u"function"_s
                                : u"move"_s,
                            bar->view() == ModeBarView::Function);
        palette->setCanUserAddHeroBlocks(bar->charactersCategoryEnabled());
    });
    // The previews take the lists away from the strips.
    ProgramStrips *strips = m_strips.get();
    QObject::connect(bar, &ModeBar::stateChanged, strips, [bar, strips] {
        // A return to preview 0 changes nothing here, so this handler does not put the lists back.
        if (bar->preview() != 0) {
            for (int i = 0; i < 3; ++i)
                strips->setStrip(i, nullptr);
        }
    });
    ProgramListGlue *lists = m_lists.get();
    // The list glue is the receiver, so Qt drops these connections when it is destroyed, even
    // though the mode bar lives on.
    QObject::connect(bar, &ModeBar::btnBackClicked, lists, &ProgramListGlue::backToSelectedEvent);
    QObject::connect(bar, &ModeBar::btnAddEventClicked, lists, &ProgramListGlue::addEventClicked);
    QObject::connect(bar, &ModeBar::btnAddFunctionClicked, lists, &ProgramListGlue::addFunctionClicked);
    QObject::connect(bar, &ModeBar::btnRemoveFunctionClicked, lists, &ProgramListGlue::removeFunctionClicked);
    QObject::connect(bar, &ModeBar::btnEditFunctionParams, lists, &ProgramListGlue::editFunctionClicked);
}

// Defined here because the header only declares the member types, and unique_ptr needs the full
// types to delete them.
CodeEditor::~CodeEditor() = default;

// The unique_ptr members keep ownership, so a receiver must not delete these objects or use them
// after this CodeEditor is gone. The block factory and the open program are not handed out here
// and are reached through their accessors.
void CodeEditor::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"programEditor"_s, m_program.get());
    add(u"blockStrips"_s, m_strips.get());
    add(u"blocksPalette"_s, m_palette.get());
    add(u"runningBlocks"_s, m_running.get());
    add(u"blockPopups"_s, m_popups.get());
    add(u"programLists"_s, m_lists.get());
    add(u"popupStack"_s, m_stack.get());
}

} // namespace plunio
