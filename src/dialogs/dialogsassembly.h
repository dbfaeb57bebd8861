#pragma once

#include <QtCore/QString>

#include <functional>

class QObject;

namespace plunio {

class BoardModel;
class CharactersModel;
class GameDialogEnvironment;
class GameDialogs;
class GlobalLevelList;
class QueueEngine;
class Scheduler;
class SettingsModel;
class Style;
class AppTexts;
class PlayerHeroes;
class SoundPlayer;
class TwoPlayerLink;

// What the dialog set reads and plays through in the game. None of it is owned; all of it
// outlives the set.
struct DialogsSources
{
    Scheduler &scheduler;
    const AppTexts &translations;
    const Style &style;
    SoundPlayer &sounds;
    TwoPlayerLink &network;
    PlayerHeroes &webCharacters;
    QueueEngine &engine;
    const BoardModel &board;
    const CharactersModel &characters;
    const GlobalLevelList &levels;
    const SettingsModel &settings;
    // The screen switcher's open level and the client's own hero, asked when a dialog shows
    // (the switcher is made after the set).
    std::function<int()> levelIndex;
    std::function<QString()> ownHero;
};

// The end-of-run dialog set with the environment its dialogs read texts, pictures, sounds and
// the situation from, as the composition root builds it. Both are children of `owner`.
struct DialogsAssembly
{
    DialogsAssembly(QObject &owner, const DialogsSources &sources);

    // Gives the set to `add` under its id, "gameDialogs".
    void publish(const std::function<void(const QString &, QObject *)> &add) const;

    GameDialogEnvironment *environment;
    GameDialogs *dialogs;
};

} // namespace plunio
