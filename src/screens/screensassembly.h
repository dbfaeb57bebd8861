#pragma once

#include "screens/helpcenter.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

class QObject;

namespace plunio {

class AppStateRecord;
class AppTexts;
class BoardPanel;
class CodeEditor;
class EditorController;
class GameDialogs;
class GlobalLevelList;
class InstructionModel;
class ModeBar;
class Progress;
class QueueEngine;
class Scheduler;
class TextLookup;
class ViewRoot;
class ViewRootNavigation;
class TwoPlayerLink;

// What the screen switcher reads and answers in the game. None of it is owned; all of it
// outlives the switcher.
struct ScreensSources
{
    Scheduler &scheduler;
    const TextLookup &texts;
    const AppTexts &translations;
    AppStateRecord &appState;
    // The child's progress, which the level list shows.
    Progress &progress;
    GameDialogs &dialogs;
    QueueEngine &engine;
    const EditorController &editor;
    ModeBar &modeBar;
    // The board panel that holds the heroes; a click on it is the switcher's board click.
    BoardPanel &panel;
    GlobalLevelList &levels;
    const InstructionModel &instructions;
    TwoPlayerLink &network;
    // A style picture's URL by its path below the style's images ("popups.first_steps_1").
    HelpCenter::PictureLookup picture;
    // Where the level help's board picture is written; empty: the user's cache folder.
    QString pictureFolder;
    // Keeping the child's program of a level and the host's reset (see ViewRootParts); empty:
    // nothing is kept.
    std::function<void()> saveLevelProgram;
    std::function<void()> clearAppState;
};

// The screen switcher (`viewRoot`) and the game's navigation through it, as the composition
// root builds them, wired to the dialog set, the mode bar and the board: what the switcher
// hears and what it asks of them. Both are children of `owner`.
struct ScreensAssembly
{
    ScreensAssembly(QObject &owner, const ScreensSources &sources);

    // The code editor's glue hands its answers to the game controller as the switcher's
    // requests, and its running-block display hears every record the switcher is given during a
    // run. The code editor is made after the switcher, whose edit mode it reads.
    void connectCodeEditor(const CodeEditor &code) const;

    // Gives the switcher to `add` under its id, "viewRoot".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

    ViewRoot *view;
    ViewRootNavigation *navigation;
};

} // namespace plunio
