#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class AppsModel;
class LevelCatalog;

// The player's command line on a developer's machine: "--config NAME" (one of the shipped
// configuration records), "--type N" (the edition type, a row of the package table), each also
// as "--config=NAME" and "--type=N", and "--debug" and "--runTests". A set-up that cannot work is
// refused with a reason rather than started: an option this launcher does not use or no
// launcher knows, an unknown record or type, an edition without levels, or a two-player host
// whose edition no client accepts (a client offers only the ids of the two-player editions, so
// it would be turned away without a word).
struct PlayerOptions
{
    // The edition the player gives the parameter set unless told otherwise: the edition whose
    // levels ship with the game.
    static constexpr int kDefaultEditionType = 27;

    // What a launcher takes besides "--debug" and "--runTests"; `fixed` says, for a refusal,
    // what the launcher plays instead of what it does not take.
    struct Accepts {
        bool configuration = true;
        bool editionType = true;
        QString fixed;
    };

    // The chosen configuration record's name; empty when none was chosen.
    QString configurationName;
    int editionType = kDefaultEditionType;
    bool debug = false;
    bool runTests = false;
    // Why the options were refused; empty when they are usable.
    QString error;

    // `arguments` starts with the program. `levels` tells which editions have levels.
    static PlayerOptions parse(const QStringList &arguments, const AppsModel &apps, const LevelCatalog &levels,
                               const Accepts &accepts);
    // The same for a launcher that takes both options.
    static PlayerOptions parse(const QStringList &arguments, const AppsModel &apps, const LevelCatalog &levels);

    // The shipped configuration record of that name ({isInteractive, isServer}); invalid for
    // any other name.
    static QVariant configurationRecord(const QString &name);
    static QStringList configurationNames();
};

} // namespace plunio
