/*
 * Wires the dialog set into the game in two steps: first the environment, then the dialogs that
 * read from it. The references in DialogsSources become pointers in two parts structures, and both
 * new objects are handed to the owner as parent. publish() then passes on the finished set.
 */
#include "dialogs/dialogsassembly.h"

#include "dialogs/gamedialogenvironment.h"
#include "dialogs/gamedialogs.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

GameDialogEnvironment *makeEnvironment(QObject &owner, const DialogsSources &s)
{
    GameDialogEnvironmentParts look;
    look.translations = &s.translations;
    look.style = &s.style;
    look.sounds = &s.sounds;
    look.network = &s.network;
    look.levels = &s.levels;
    look.settings = &s.settings;
    // These two functions are stored, not called here, so building works before they have anything
    // to answer.
    look.levelIndex = s.levelIndex;
    look.ownHero = s.ownHero;
    return new GameDialogEnvironment(look, &owner);
}

} // namespace

DialogsAssembly::DialogsAssembly(QObject &owner, const DialogsSources &sources)
    : environment(makeEnvironment(owner, sources))
{
    GameDialogsParts parts;
    parts.network = &sources.network;
    parts.webCharacters = &sources.webCharacters;
    parts.engine = &sources.engine;
    parts.board = &sources.board;
    parts.characters = &sources.characters;
    // The environment must already exist here, which is why the member initialiser makes it.
    parts.environment = environment;
    dialogs = new GameDialogs(sources.scheduler, parts, &owner);
}

void DialogsAssembly::publish(const std::function<void(const QString &, QObject *)> &add) const
{
    add(u"gameDialogs"_s, dialogs);
}

} // namespace plunio
