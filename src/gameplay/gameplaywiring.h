#pragma once

namespace plunio {

class BlocksController;
class CodeEditor;
class Game;
struct GameplayAssembly;
class ModeBar;
class ViewRoot;
class ViewRootNavigation;

// What the gameplay screen hears from the game, the mode bar and the screen switcher, and what
// it asks of the mode bar and the program strips. The connections live as long as the objects.
void connectGameplay(const GameplayAssembly &gameplay, Game &game, ModeBar &modeBar, CodeEditor &code,
                     BlocksController &blocks, ViewRoot &view, ViewRootNavigation &navigation);

} // namespace plunio
