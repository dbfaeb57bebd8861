/*
 * Joins the view's signals to the game's slots, so that neither class has to know the other's
 * handlers. Requests with matching arguments go straight through, and those carrying loose
 * variants are converted on the way.
 */
#include "game/screenrequests.h"

#include "game/game.h"
#include "screens/viewroot.h"

namespace plunio {

void connectScreenRequests(ViewRoot &view, Game &game)
{
    Game *g = &game;
    // Signal to signal: the game repeats the view's change as its own.
    QObject::connect(&view, &ViewRoot::levelIndexChanged, g, &Game::levelIndexChanged);
    QObject::connect(&view, &ViewRoot::levelSelected, g, &Game::levelSelected);
    QObject::connect(&view, &ViewRoot::runClicked, g, &Game::runClicked);
    QObject::connect(&view, &ViewRoot::runFromEditorClicked, g, &Game::runFromEditorClicked);
    QObject::connect(&view, &ViewRoot::editLevel, g, &Game::editLevel);
    QObject::connect(&view, &ViewRoot::editorClicked, g, &Game::editorClicked);
    QObject::connect(&view, &ViewRoot::boardClicked, g, &Game::boardClicked);
    // The view sends variants where the game takes lists or maps, hence the lambdas; a variant
    // that holds no list arrives as an empty one. Passing g as the context object drops the
    // connection when the game is destroyed, so the captured pointer is not used afterwards.
    QObject::connect(&view, &ViewRoot::functionEdited, g,
                     [g](int index, const QVariant &parameters) { g->functionEdited(index, parameters.toList()); });
    QObject::connect(&view, &ViewRoot::blockAdded, g, [g](const QVariant &block) { g->blockAdded(block.toMap()); });
    QObject::connect(&view, &ViewRoot::functionAdded, g, [g](const QVariant &parameters, bool switchState) {
        g->functionAdded(parameters.toList(), switchState);
    });
    QObject::connect(&view, &ViewRoot::eventAdded, g, [g](const QVariant &action) { g->eventAdded(action.toMap()); });
    QObject::connect(&view, &ViewRoot::eventEdited, g,
                     [g](const QVariant &action, int index) { g->eventEdited(action.toMap(), index); });
    // A level under the exit confirmation or the level list waits; one left ends its run.
    QObject::connect(&view, &ViewRoot::levelCoveredChanged, g, [g, v = &view] { g->setLevelCovered(v->levelCovered()); });
    QObject::connect(&view, &ViewRoot::levelLeft, g, &Game::levelLeft);
    // The progress reset forgets the game's finished levels and coins too.
    QObject::connect(&view, &ViewRoot::progressReset, g, &Game::resetProgress);
}

} // namespace plunio
