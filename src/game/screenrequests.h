#pragma once

namespace plunio {

class Game;
class ViewRoot;

// The screen switcher's requests that the game controller answers (a level chosen, Play, the
// editor's additions, the progress reset), and the switcher's level index announced as the
// game's. The connections live as long as both objects.
void connectScreenRequests(ViewRoot &view, Game &game);

} // namespace plunio
