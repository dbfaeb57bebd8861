#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class AppsModel;

// The player's command line on a developer's machine: "--config NAME" (one of the shipped
// configuration records), "--type N" (the edition type, a row of the package table) and
// "--debug". A set-up that cannot work is refused with a reason rather than started: an
// unknown record or type, or a two-player host whose edition no client accepts (a client
// offers only the ids of the two-player editions, so it would be turned away without a word).
struct PlayerOptions
{
    // The edition the player gives the parameter set unless told otherwise: the edition whose
    // levels ship with the game.
    static constexpr int kDefaultEditionType = 27;

    // The chosen configuration record's name; empty when none was chosen.
    QString configurationName;
    int editionType = kDefaultEditionType;
    bool debug = false;
    // Why the options were refused; empty when they are usable.
    QString error;

    static PlayerOptions parse(const QStringList &arguments, const AppsModel &apps);

    // The shipped configuration record of that name ({isInteractive, isServer}); invalid for
    // any other name.
    static QVariant configurationRecord(const QString &name);
    static QStringList configurationNames();
};

} // namespace plunio
