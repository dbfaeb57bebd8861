// Outcome rules: what every result record and the program's end mean for the run.
#include "game/outcomerules.h"

#include "board/grid.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "editor/twoplayerlink.h"
#include "engine/heros.h"
#include "engine/recordtypes.h"
#include "game/gamerecords.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;
using Kind = Outcome::Kind;

namespace {

Verdict wrongCode(const QString &cause, const QString &description, const QString &hero)
{
    Verdict v;
    v.outcome = {Kind::WrongCode, cause};
    v.description = description;
    v.hero = hero;
    return v;
}

Verdict ofKind(Kind kind, const QString &cause = {})
{
    Verdict v;
    v.outcome = {kind, cause};
    return v;
}

Verdict won(const QString &winner)
{
    Verdict v = ofKind(Kind::Win);
    v.winner = winner;
    return v;
}

} // namespace

OutcomeRules::OutcomeRules(BoardPanel &panel, const TwoPlayerLink *network)
    : m_panel(panel), m_network(network)
{
}

bool OutcomeRules::isServer() const { return m_network && m_network->isServer(); }

// Without an environment the mode counts as 0, which leaves the program's end to codeEnd alone.
int OutcomeRules::modeNumber() const
{
    const HeroEnvironment *env = m_panel.environment();
    return env ? env->modeNumber() : 0;
}

bool OutcomeRules::onFinish(const Hero *h) const
{
    return h && m_panel.grid()->isEndFieldByIndex(h->currentPosition());
}

// Answers whether the run can go on after a mishap, and may kill the hero on the way, so calling
// it is more than a query. True keeps the run going, false ends it. A board with one hero or none
// gives false at once.
bool OutcomeRules::isAnyChanceToFinishGame(const QString &robot, const QString &action)
{
    const QList<Hero *> heroes = m_panel.getRobots();
    if (heroes.size() <= 1)
        return false;
    const HeroEnvironment *env = m_panel.environment();
    const EndCondition end = env ? env->endCondition() : EndCondition().normalized();
    const QString &state = end.state;
    const int mode = modeNumber();
    const bool teamMode = mode == 3 || mode == 4 || mode == 6;
    const bool all = state == u"all"_s || state == u"all-same-time"_s;
    const bool specific = state == u"specific"_s;
    // Losing this hero puts the end condition out of reach: either all are needed and the mode is
    // no team mode, or this hero is one of those named. hero1 is matched with PLUNIO and hero2
    // with VOVODIVU. The hero is not killed on this road.
    if ((all && !teamMode) || (specific && end.hero1 && robot == Heros::PLUNIO)
        || (specific && end.hero2 && robot == Heros::VOVODIVU))
        return false;
    // Here somebody else can still meet the condition, so the hero may drop out. The state
    // all-same-time in a team mode matches neither test, and the run goes on with nobody killed.
    const bool dies = state == u"any"_s || (state == u"all"_s && teamMode)
                      || (specific && ((robot == Heros::PLUNIO && end.hero2) || (robot == Heros::VOVODIVU && end.hero1)
                                       || (robot == Heros::RAROREDUD && (end.hero1 || end.hero2))));
    if (!dies)
        return true;
    // A failed collect, use or click costs no life. The empty action passed for a failed move does
    // go on to killRobot.
    if (action == u"collect"_s || action == u"use"_s || action == u"click"_s)
        return true;
    m_panel.killRobot(robot, action);
    // One living hero is enough to go on. With the state "any" and two heroes, the first to fall
    // in a trap gives true and the second false.
    for (Hero *h : heroes) {
        if (!h->death())
            return true;
    }
    return false;
}

// The active argument holds back the accident records, so an inactive run kills no more heroes,
// and ticking holds back a draw. Win, loss and wrong-action records give a verdict regardless, and
// follow lets the run state refuse it.
Verdict OutcomeRules::judge(const QVariantMap &record, bool active, bool ticking)
{
    const RecordType type = recordTypeOf(record);
    const QVariantMap data = record.value(u"data"_s).toMap();
    const QString robot = robotOf(record);
    switch (type) {
    case RecordType::InTrap: {
        const QString cause = data.value(u"trap"_s).toString();
        return active ? accident(robot, cause, cause, cause == u"WATER"_s) : Verdict();
    }
    case RecordType::Explosion:
    case RecordType::ExplosionSelf:
        return active ? accident(robot, u"bomb"_s, recordTypeName(type), false) : Verdict();
    case RecordType::NoEnergy:
        return active ? accident(robot, u"energy"_s, recordTypeName(type), false) : Verdict();
    case RecordType::InDarkness:
        return ofKind(Kind::Unfinished, outcomeCauseName(OutcomeCause::Darkness));
    case RecordType::Win:
        return won(data.value(u"winner"_s).toString());
    case RecordType::ForcedError:
        return wrongCode(recordTypeName(type), textOf(record.value(u"data"_s)), Heros::PLUNIO);
    case RecordType::WinGhost: {
        Verdict v = ofKind(Kind::WinGhost);
        v.percent = percentOf(record);
        return v;
    }
    case RecordType::Draw:
        // Only while the run is on; a second draw finds the outcome taken.
        return ticking ? ofKind(Kind::Draw) : Verdict();
    // Records and kinds do not pair up by name here: a LoseCollect record gives Kind::Lose, while
    // Kind::LoseCollect comes from LoseNoMoney.
    case RecordType::LoseNoSynchro:
    case RecordType::LoseCollect:
        return ofKind(Kind::Lose);
    case RecordType::LoseNoMoney:
        return ofKind(Kind::LoseCollect);
    case RecordType::LoseGhost: {
        Verdict v = ofKind(Kind::LoseGhost);
        v.percent = percentOf(record);
        return v;
    }
    case RecordType::WrongAction:
        return wrongCode(recordTypeName(type), recordTypeName(type), robot);
    case RecordType::TooLongCode:
        return ofKind(Kind::TooLongCode);
    case RecordType::NoHp: {
        const QString description = textOf(record.value(u"data"_s));
        return wrongCode(recordTypeName(type), description.isEmpty() ? recordTypeName(type) : description, robot);
    }
    case RecordType::WrongCollect:
    case RecordType::WrongUse:
    case RecordType::WrongClick:
    case RecordType::MoveError:
        // failedHostAction uses the link without a null check, so this test has to stay in front
        // of it.
        if (!isServer())
            return {};
        return failedHostAction(recordTypeName(type), robot, active);
    case RecordType::UnvalidMove:
    case RecordType::CodeEnded:
        return moving(record);
    default:
        return {};
    }
}

// The chance is asked first because that call also settles whether the hero dies. With one hero on
// the board, WATER gives a wrong-code outcome described as "WATER", animated if the hero is found.
// While others can still finish, a host gets an announcement or, in mode 3, possibly a win.
Verdict OutcomeRules::accident(const QString &robot, const QString &cause, const QString &description, bool water)
{
    if (!isAnyChanceToFinishGame(robot, cause)) {
        Verdict v = wrongCode(description, description, robot);
        v.animation = water && m_panel.getCharacter(robot);
        return v;
    }
    // The run goes on; only a host has something to say about it.
    Verdict v;
    if (!isServer())
        return v;
    if (cause == u"energy"_s) {
        if (modeNumber() == 3) {
            // Resources: the other hero standing on the finish wins when one runs dry.
            if (robot == Heros::VOVODIVU && onFinish(m_panel.getCharacter(Heros::PLUNIO)))
                return won(Heros::PLUNIO);
            if (robot == Heros::PLUNIO && onFinish(m_panel.getCharacter(Heros::VOVODIVU)))
                return won(Heros::VOVODIVU);
        }
        v.announcement = m_network->getNoEnergyMessage(robot);
    } else if (cause == u"bomb"_s) {
        v.announcement = m_network->getExplosionMessage(description, robot);
    } else {
        v.announcement = m_network->getTrapMessage(robot);
        // The hero is set below so that announce knows whose water animation to wait for.
        v.announceAfterWater = water && m_panel.getCharacter(robot);
        v.hero = robot;
    }
    return v;
}

Verdict OutcomeRules::failedHostAction(const QString &type, const QString &robot, bool active)
{
    const RecordType t = recordTypeFromName(type);
    const bool move = t == RecordType::MoveError;
    const QString cause = t == RecordType::WrongCollect ? u"collect"_s
                          : t == RecordType::WrongUse   ? u"use"_s
                          : t == RecordType::WrongClick ? u"click"_s
                                                        : QString();
    const QString message = move                    ? m_network->getMoveErrorMessage(robot)
                            : cause == u"collect"_s ? m_network->getCollectErrorMessage(robot)
                            : cause == u"use"_s     ? m_network->getUseErrorMessage(robot)
                                                    : m_network->getClickErrorMessage(robot);
    Verdict v;
    // An inactive run skips the call and the kill it may make. When no chance is left, the failure
    // is rewritten as a record for moving: UnvalidMove for a failed move, CodeEnded for the rest.
    // A failed collect is thus judged like the program's end and can even come out as a win.
    if (active && !isAnyChanceToFinishGame(robot, cause)) {
        QVariantMap end = typedRecord(move ? RecordType::UnvalidMove : RecordType::CodeEnded);
        if (move)
            end.insert(u"robot"_s, robot);
        v = moving(end);
    }
    // Set after moving has replaced the whole verdict, or the message would be lost.
    v.announcement = message;
    v.announceAfterWater = false;
    return v;
}

Verdict OutcomeRules::moving(const QVariantMap &record) const
{
    const RecordType type = recordTypeOf(record);
    if (type == RecordType::UnvalidMove) {
        Verdict v = wrongCode(recordTypeName(type), recordTypeName(type), robotOf(record));
        v.resetInventories = true;
        return v;
    }
    if (type != RecordType::CodeEnded)
        return {};
    // checkResult writes to v only when it returns true, so after a false the judging passes on to
    // codeEnd.
    Verdict v;
    if (modeNumber() > 0 && checkResult(v))
        return v;
    return codeEnd();
}

bool OutcomeRules::checkResult(Verdict &verdict) const
{
    const int mode = modeNumber();
    if (mode != 3 && mode != 4 && mode != 6)
        return false;
    // Rivals: the one who made it to the finish wins. Together, one hero on the finish is no win
    // of its own; the pair's win comes from the mission's own rule, and the end of the program
    // without it leaves the level unfinished.
    const HeroEnvironment *env = m_panel.environment();
    if (env && env->coop())
        return false;
    // PLUNIO is looked at first, so if both heroes stand on the finish alive, the win is PLUNIO's.
    for (const QString &id : {Heros::PLUNIO, Heros::VOVODIVU}) {
        Hero *h = m_panel.getCharacter(id);
        if (h && !h->death() && onFinish(h)) {
            verdict = won(id);
            return true;
        }
    }
    return false;
}

Verdict OutcomeRules::codeEnd() const
{
    // The end condition names the heroes whose finish the program's end judges: one of them
    // for "any", every one of them otherwise (b1 alone when only the second hero must finish).
    const HeroEnvironment *env = m_panel.environment();
    const EndCondition end = env ? env->endCondition() : EndCondition().normalized();
    QList<Hero *> finishers;
    // A missing hero rules out the win for the state "specific" alone; otherwise the heroes found
    // on the board are judged without it.
    bool everyOne = true;
    for (const QString &id : end.finishers()) {
        Hero *h = m_panel.getCharacter(id);
        if (h)
            finishers << h;
        else if (end.state == u"specific"_s)
            everyOne = false; // a named hero that is not on the board cannot finish
    }
    // Standing on the end field is not enough: finished also needs isAtEndField, and leftSomething
    // needs notCollectAll. A hero there with neither flag set counts for nothing.
    const auto finished = [this](const Hero *h) { return onFinish(h) && h->isAtEndField(); };
    const auto leftSomething = [this](const Hero *h) { return onFinish(h) && h->notCollectAll(); };
    QList<Hero *> winners;
    QList<Hero *> leftBehind;
    if (end.anyFinisherWins()) {
        for (Hero *h : finishers) {
            if (finished(h))
                winners << h;
            else if (leftSomething(h))
                leftBehind << h;
        }
        // One hero is kept, the first in the order of finishers, and a winner outranks a hero who
        // left something behind.
        if (!winners.isEmpty())
            winners = {winners.first()};
        else if (!leftBehind.isEmpty())
            leftBehind = {leftBehind.first()};
    } else if (everyOne && !finishers.isEmpty()) {
        // The condition above rules out an empty list because all_of is true for one. If one hero
        // has finished and the other stands on the end field with something left, allThere holds
        // and just the second goes into leftBehind. If the other is elsewhere, both lists stay
        // empty and the cause is CodeEnd.
        const bool allFinished = std::all_of(finishers.begin(), finishers.end(), finished);
        const bool allThere = std::all_of(finishers.begin(), finishers.end(),
                                          [&](const Hero *h) { return finished(h) || leftSomething(h); });
        if (allFinished) {
            winners = finishers;
        } else if (allThere) {
            for (Hero *h : finishers) {
                if (leftSomething(h))
                    leftBehind << h;
            }
        }
    }
    if (!winners.isEmpty()) {
        Verdict v = won(QString());
        v.atCodeEnd = true;
        // The first winner gives the field to animate, while finishers lists the heroes whose
        // end-field flag codeEndWin clears.
        v.hero = winners.first()->id();
        v.animation = !(m_network && m_network->multiMode()) && modeNumber() == 0;
        for (const Hero *h : std::as_const(winners))
            v.finishers << h->id();
        return v;
    }
    if (!leftBehind.isEmpty()) {
        Verdict v = ofKind(Kind::Unfinished, outcomeCauseName(OutcomeCause::CoinsLeft));
        v.hero = leftBehind.first()->id();
        // In this verdict finishers holds the heroes whose notCollectAll is cleared at the retry.
        for (const Hero *h : std::as_const(leftBehind))
            v.finishers << h->id();
        return v;
    }
    return ofKind(Kind::Unfinished, outcomeCauseName(OutcomeCause::CodeEnd));
}

} // namespace plunio
