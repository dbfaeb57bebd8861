#pragma once

#include "game/verdict.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardPanel;
class Hero;
class TwoPlayerLink;

// The outcome rules: they decide what a run's result records and the program's end mean and
// answer a verdict; they open no dialog (the game's follow-ups do). Only one side effect is
// theirs: a hero whose accident does not end the run dies on the board panel.
class OutcomeRules
{
public:
    // `network` may be null (single player).
    OutcomeRules(BoardPanel &panel, const TwoPlayerLink *network);

    // One record of a run; `active`: the run has no outcome yet; `ticking`: the step timer is on.
    Verdict judge(const QVariantMap &record, bool active, bool ticking);
    // The program's end (no work left, or the step limit used up).
    Verdict codeEnd() const;
    // Whether the run goes on after hero `robot`'s accident with `action` ("WATER", "bomb",
    // "energy", "collect", "use", "click", "" for a failed move); a hero that dies of it is
    // killed on the board panel.
    bool isAnyChanceToFinishGame(const QString &robot, const QString &action);

private:
    Verdict accident(const QString &robot, const QString &cause, const QString &description, bool water);
    Verdict failedHostAction(const QString &type, const QString &robot, bool active);
    Verdict moving(const QVariantMap &record) const;
    bool checkResult(Verdict &verdict) const;
    bool onFinish(const Hero *hero) const;
    bool isServer() const;
    int modeNumber() const;

    BoardPanel &m_panel;
    const TwoPlayerLink *m_network;
};

} // namespace plunio
