#pragma once

#include "engine/outcome.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace plunio {

// What the outcome rules make of one record: the run's outcome (none while it goes on), with
// what its follow-up needs, and a message for a host's clients.
struct Verdict
{
    Outcome outcome;
    // The hero the dialog names or whose field is animated.
    QString hero;
    // The wrong-code dialog's message (the cause, or the record's own description).
    QString description;
    // Win: the winner the dialog is opened with; ghost outcomes: the percentage.
    QString winner;
    int percent = 0;
    // Wrong code: the water animation plays first. Win at the program's end: the finish
    // animation plays first (single-player).
    bool animation = false;
    // Win at the program's end: coins counted and the finishers' flags cleared.
    bool atCodeEnd = false;
    // The inventories are hidden and cleared before the dialog (a step off the board).
    bool resetInventories = false;
    // Unfinished "NOT COLLECT COIN": these heroes forget what they left once the level is retried;
    // a win at the program's end: the heroes whose finish flag is cleared.
    QStringList finishers;
    // A host tells its clients this (after the water animation of `hero` when asked).
    QString announcement;
    bool announceAfterWater = false;
};

} // namespace plunio
