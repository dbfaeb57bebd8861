/*
 * Builds the screen switcher and its navigation from the given sources and connects them to the
 * mode bar, the board panel, the dialogs and the translations. The switcher gets its view of the
 * engine and editor as small callbacks, so it asks for their state at the moment it needs it. The
 * code editor is joined later through connectCodeEditor, once it exists.
 */
#include "screens/screensassembly.h"

#include "board/globallevellist.h"
#include "board/instructionmodel.h"
#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programlistglue.h"
#include "editor/runningblockdisplay.h"
#include "popups/popupstack.h"
#include "engine/programstore.h"
#include "engine/queueengine.h"
#include "screens/viewroot.h"
#include "screens/viewrootnavigation.h"
#include "uikit/apptexts.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// No event loop of the program holds a block. Read from the engine's own store: the program
// written out as a document would cost as much as its blocks.
bool programIsEmpty(const QueueEngine &engine)
{
    const ProgramStore &program = engine.program();
    for (const auto &[id, loop] : program.eventLoops()) {
        for (const int main : loop.events) {
            // An id the store does not know counts as empty, and the first block with a filled
            // queue settles the answer.
            const EngineBlock *block = program.block(main);
            if (block && !block->queue.isEmpty())
                return false;
        }
    }
    return true;
}

ViewRootParts viewParts(const ScreensSources &s)
{
    ViewRootParts parts;
    parts.panel = &s.panel;
    parts.levels = &s.levels;
    parts.levelPages = s.instructions.pages();
    parts.network = &s.network;
    parts.picture = s.picture;
    parts.pictureFolder = s.pictureFolder;
    // The callbacks below capture these pointers and not `s`, since they are kept after this call
    // and the sources struct may be gone by then.
    QueueEngine *engine = &s.engine;
    const EditorController *editor = &s.editor;
    parts.startsWithBlocksToComplete = [editor] { return editor->isBasicCodeAtLevel(); };
    parts.hasEmptyBlock = [engine] { return engine->isAnyEmptyBlock(); };
    parts.programIsEmpty = [engine] { return programIsEmpty(*engine); };
    parts.saveLevelProgram = s.saveLevelProgram;
    parts.clearAppState = s.clearAppState;
    return parts;
}

} // namespace

// The navigation is built from *view, and members are initialised in the order the struct declares
// them, so `view` must stay declared before `navigation`.
ScreensAssembly::ScreensAssembly(QObject &owner, const ScreensSources &sources)
    : view(new ViewRoot(sources.texts, sources.dialogs, sources.modeBar, sources.scheduler, sources.appState,
                        sources.progress, viewParts(sources), &owner))
    , navigation(new ViewRootNavigation(*view, sources.scheduler, &owner))
{
    // The lambdas capture these local pointers instead of `this`: the connections belong to the
    // QObjects and can outlive this struct.
    ViewRoot *v = view;
    ViewRootNavigation *nav = navigation;
    ModeBar *bar = &sources.modeBar;

    // The mode bar's repair overlay shows the switcher's repair button and answers it.
    QObject::connect(nav, &ViewRootNavigation::repairButtonVisibleChanged, bar,
                     [bar, nav] { bar->setRepairVisible(nav->repairButtonVisible()); });
    QObject::connect(bar, &ModeBar::accepted, nav, &ViewRootNavigation::repairCodePressed);

    QObject::connect(&sources.panel, &BoardPanel::boardClicked, v, &ViewRoot::boardClicked);

    // What the dialog set asks of the screens.
    QObject::connect(&sources.dialogs, &GameDialogs::cleanCodesFromClientsRequested, v,
                     &ViewRoot::cleanCodesFromClients);
    // A two-player client that lost its host leaves the level for the menu, the lobby reset.
    QObject::connect(&sources.dialogs, &GameDialogs::serverErrorExitRequested, v, [v] {
        // The exit comes first because levelLeft is emitted only while the gameplay screen is
        // visible, and showMainMenu hides that screen.
        v->requestExitLevel();
        v->showMainMenu();
        v->resetMainPanelView();
    });
    QObject::connect(&sources.dialogs, &GameDialogs::codeSendedResetRequested, bar,
                     [bar] { bar->setCodeSended(false); });

    // A new language: the level names and every help page are read again.
    GlobalLevelList *levels = &sources.levels;
    QObject::connect(&sources.translations, &AppTexts::tableChanged, levels, [levels, v] {
        QStringList urls;
        for (const QVariantMap &row : levels->records())
            urls << row.value(u"levelURL"_s).toString();
        // Before a list has been loaded there are no URLs to read again, but the help texts are
        // still renewed. The list's own reset makes the switcher reread a category that came from
        // it.
        if (!urls.isEmpty())
            levels->initFromURLs(urls);
        v->textsChanged();
    });
}

// Call this once per code editor: the connections are not unique, so a second call would deliver
// each event twice.
void ScreensAssembly::connectCodeEditor(const CodeEditor &code) const
{
    ViewRoot *v = view;
    v->setPopupStack(&code.popupStack());
    const ProgramListGlue *lists = &code.lists();
    // The records arrive here through ViewRoot::blockPathMiddleware, which passes each one on as
    // this signal.
    QObject::connect(v, &ViewRoot::blockPathRecord, &code.running(), &RunningBlockDisplay::handle);
    QObject::connect(lists, &ProgramListGlue::eventAdded, v, &ViewRoot::eventAdded);
    QObject::connect(lists, &ProgramListGlue::eventEdited, v, &ViewRoot::eventEdited);
    QObject::connect(lists, &ProgramListGlue::functionAdded, v,
                     [v](const QVariantList &parameters, bool switchState) {
                         emit v->functionAdded(parameters, switchState);
                     });
    QObject::connect(lists, &ProgramListGlue::functionEdited, v,
                     [v](int index, const QVariantList &parameters) { emit v->functionEdited(index, parameters); });
    QObject::connect(lists, &ProgramListGlue::variableAdded, v,
                     [v](const QString &variable) { emit v->variableAdded(variable); });
}

void ScreensAssembly::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"viewRoot"_s, view);
}

} // namespace plunio
