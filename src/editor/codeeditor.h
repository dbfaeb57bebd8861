#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>

class QObject;

namespace plunio {

class BlockFactory;
class BlockPopupGlue;
class BlocksController;
class EditorController;
class ModeBar;
class OpenProgram;
class Palette;
class ProgramEditor;
class ProgramListGlue;
class PopupStack;
class ProgramStrips;
class QueueEngine;
class RunningBlockDisplay;
class Style;
class ToolsModel;
class TwoPlayerLink;

// What the code editor is built on.
struct CodeEditorParts {
    QueueEngine &engine;
    EditorController &editor;
    BlocksController &blocks;
    ModeBar &modeBar;
    const Style *style = nullptr;
    ToolsModel *tools = nullptr;
    TwoPlayerLink *network = nullptr;
    // The gameplay screen is in the level editor's state.
    std::function<bool()> isEditMode;
    // Puts the level's starting program back and rebuilds the editor from it.
    std::function<void()> restoreStartingProgram;
};

// The code editor's objects, made once and wired together: the block factory, the three
// strips' lists, the program model, the palette, the running-block display, the popup stack
// and the popup glue. publish() gives them to the views under their ids.
class CodeEditor
{
public:
    explicit CodeEditor(const CodeEditorParts &parts);
    ~CodeEditor();

    BlockFactory &factory() const { return *m_factory; }
    ProgramStrips &strips() const { return *m_strips; }
    OpenProgram &openProgram() const { return *m_open; }
    ProgramEditor &program() const { return *m_program; }
    Palette &palette() const { return *m_palette; }
    RunningBlockDisplay &running() const { return *m_running; }
    BlockPopupGlue &popups() const { return *m_popups; }
    ProgramListGlue &lists() const { return *m_lists; }
    PopupStack &popupStack() const { return *m_stack; }
    ModeBar &modeBar() const { return m_modeBar; }

    // Gives each object to `add` under its id: "programEditor", "blockStrips", "blocksPalette",
    // "runningBlocks", "blockPopups", "programLists", "popupStack".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

private:
    ModeBar &m_modeBar;
    std::unique_ptr<BlockFactory> m_factory;
    std::unique_ptr<ProgramStrips> m_strips;
    std::unique_ptr<OpenProgram> m_open;
    std::unique_ptr<ProgramEditor> m_program;
    std::unique_ptr<Palette> m_palette;
    std::unique_ptr<RunningBlockDisplay> m_running;
    std::unique_ptr<PopupStack> m_stack;
    std::unique_ptr<BlockPopupGlue> m_popups;
    std::unique_ptr<ProgramListGlue> m_lists;
};

} // namespace plunio
