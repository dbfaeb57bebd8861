#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace plunio {

class ProgramStore;

// A player's program on the host acts for the player's hero and for no other. A block acts for
// the hero the last hero block before it named, and for Plunio before any; a called function
// acts for the hero its call hands on.

// Why the program would steer another hero than `hero`: a hero block that names another, or a
// call that does not hand the caller's hero to its function as it is. Empty when it steers no
// other hero.
QString otherHeroSteered(const ProgramStore &program, const QString &hero);

// The program with each event's program that has blocks but does not start with a hero block
// led by one of `hero` (a new block after the program's highest id), so that its blocks act for
// `hero` from the first on; the program itself when every event's program starts with one, or
// when `hero` is Plunio, whom blocks before any hero block act for already.
QJsonObject ledByHero(const QJsonObject &program, const QString &hero);

} // namespace plunio
