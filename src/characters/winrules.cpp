/*
 * Turns the state of the board after an action into a win, draw or loss result, or into nothing
 * when the game goes on. WinRules::apply reads the mode, the end condition and both heroes from
 * the panel, then tries its rules from top to bottom and returns at the first match, so their
 * order is part of the logic. Mode 6 compares scores from ghostScore, while mode 0 leaves through
 * singlePlayerFlags, which changes heroes and gives no result. A rule that doesn't match falls
 * through to the later ones.
 */
#include "characters/winrules.h"
#include "engine/recordtypes.h"
#include "engine/resultrecord.h"

#include "board/fieldtypes.h"
#include "board/grid.h"
#include "characters/boardpanel.h"
#include "characters/ghost.h"
#include "characters/globalvariables.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "engine/heros.h"

using namespace Qt::StringLiterals;

namespace plunio {

// A null ghost counts as an empty path. A null hero matches nothing, so any non-empty ghost path
// then scores -100. With 4 ghost fields of which the hero's path holds 3, v is 3, n is 1 and the
// score is (3 - 1) / 4 x 100 = 50.
double WinRules::ghostScore(const Hero *hero, const Ghost *ghost)
{
    const QList<int> fields = ghost ? ghost->fields() : QList<int>();
    const int l = int(fields.size());
    if (l == 0)
        return 100.0;
    int v = 0;
    // The loop runs over the ghost's fields, so a field listed twice there counts twice, while
    // extra fields or a different order in the hero's path change nothing.
    for (int f : fields) {
        if (hero && hero->path().contains(f))
            ++v;
    }
    const int n = l - v;
    return double(v - n) / l * 100.0;
}

static QVariantMap win(const QString &winner)
{
    return ResultRecord::win(winner).toVariant();
}

static QVariantMap draw()
{
    return ResultRecord::draw().toVariant();
}

static QVariantMap noWinner(RecordType type)
{
    return ResultRecord::noWinner(type).toVariant();
}

void WinRules::singlePlayerFlags(Hero *actor, BoardPanel *panel, const EndCondition &ec, bool allGathered)
{
    const QStringList finishers = ec.finishers();
    if (finishers.isEmpty())
        return;
    // While something is left to gather, the actor is marked even if it isn't a finisher, and no
    // arrival is recorded.
    if (!allGathered) {
        actor->setNotCollectAll(true);
        return;
    }
    Grid *grid = panel->grid();
    // With one finisher only its own arrival counts; with more, the action that gathers the last
    // thing also finishes those already waiting on the finish.
    const bool several = finishers.size() > 1;
    for (const QString &id : finishers) {
        // A finisher that isn't on the board gives null here and is skipped.
        Hero *x = panel->getCharacter(id);
        if (x && (x == actor || several) && grid->getType(x->cell()) == FieldTypes::END)
            x->setIsAtEndField(true);
    }
}

std::optional<QVariantMap> WinRules::apply(Hero *actor, BoardPanel *panel, const QVariantMap &result)
{
    Q_UNUSED(result);
    if (!actor || !panel || !panel->grid())
        return std::nullopt;
    Grid *grid = panel->grid();
    HeroEnvironment *env = panel->environment();
    // Without an environment the mode falls back to 0, so the call ends in the single-player
    // branch.
    const EndCondition ec = env ? env->endCondition() : EndCondition().normalized();
    const int mode = env ? env->modeNumber() : 0;
    Hero *m = panel->getCharacter(Heros::PLUNIO);
    Hero *b = panel->getCharacter(Heros::VOVODIVU);
    const QString h = actor->id();

    // An absent hero is at no finish and not dead.
    auto atOwnFinish = [grid](const Hero *x) {
        return x && grid->isEndFieldByIndex(x->currentPosition(), x->id());
    };
    auto atCommonFinish = [grid](const Hero *x) {
        return x && grid->isEndFieldByIndex(x->currentPosition(), QString());
    };
    auto dead = [](const Hero *x) { return x && x->death(); };
    const bool allGathered = grid->checkWin();
    // The hero that just acted must itself be named by the end condition and stand on its own
    // finish; the other hero's arrival doesn't satisfy this.
    const bool actorMustFinish = (h == Heros::PLUNIO && ec.hero1 && atOwnFinish(m))
                                 || (h == Heros::VOVODIVU && ec.hero2 && atOwnFinish(b));

    // A. Ghost mode.
    if (mode == 6) {
        auto score = [panel](const Hero *x) { return x ? ghostScore(x, panel->getGhost(x->id())) : 0.0; };
        if (ec.state == u"specific"_s && actorMustFinish) {
            double total = 0;
            int heroes = 0;
            for (const Hero *x : {m, b}) {
                if (x) {
                    total += score(x);
                    ++heroes;
                }
            }
            // Averages over the heroes present: scores of 100 and 50 give 75, which loses, since
            // only an average above 99.9 wins.
            const double p = heroes ? total / heroes : 0.0;
            return (p > 99.9 ? ResultRecord::winGhost(p) : ResultRecord::loseGhost(p)).toVariant();
        }
        if (ec.state == u"all"_s && atCommonFinish(m) && atCommonFinish(b)) {
            const double sm = score(m);
            const double sb = score(b);
            if (sm > sb)
                return win(Heros::PLUNIO);
            if (sb > sm)
                return win(Heros::VOVODIVU);
            return draw();
        }
    }

    // B. Building (fish) and C. resources.
    if (ec.state == u"specific"_s && mode == 4 && grid->checkWin(u"FISH"_s) && actorMustFinish)
        return win(u"all"_s);
    // Arriving early in mode 3 answers at once with a loss. In mode 4 an arrival without the fish
    // matches no rule at all and the game goes on.
    if (ec.state == u"specific"_s && mode == 3 && actorMustFinish)
        return allGathered ? win(u"all"_s) : noWinner(RecordType::LoseNoMoney);

    // D. Single player: flags only; the program's end judges them against the end condition.
    if (mode == 0) {
        singlePlayerFlags(actor, panel, ec, allGathered);
        // Returning here keeps mode 0 away from the end-condition rules below.
        return std::nullopt;
    }

    if (ec.state == u"all"_s) {
        if (mode == 3 || mode == 4) {
            if (mode == 3) {
                if (atCommonFinish(m) && dead(b))
                    return win(Heros::PLUNIO);
                if (atCommonFinish(b) && dead(m))
                    return win(Heros::VOVODIVU);
                if (dead(m) && dead(b))
                    return draw();
            }
            // The finish tests come first because they also prove m and b non-null before energy()
            // is called. Higher count wins, so 5 against 3 decides and 4 against 4 draws; without
            // globals both counts are 0.
            if (atCommonFinish(m) && atCommonFinish(b) && m->energy() > 0 && b->energy() > 0) {
                const QString item = mode == 3 ? u"PLANT_"_s : u"FISH_"_s;
                GlobalVariables *g = panel->globals();
                const int cm = g ? g->count(item + Heros::PLUNIO) : 0;
                const int cb = g ? g->count(item + Heros::VOVODIVU) : 0;
                if (cm > cb)
                    return win(Heros::PLUNIO);
                if (cb > cm)
                    return win(Heros::VOVODIVU);
                return draw();
            }
        }
        if (atCommonFinish(m) && atCommonFinish(b) && allGathered)
            return win(u"all"_s);
    } else if (ec.state == u"all-same-time"_s) {
        const bool mf = atOwnFinish(m);
        const bool bf = atOwnFinish(b);
        if (mf && bf && allGathered)
            return win(u"all"_s);
        // Exactly one hero on its finish with everything gathered is a loss; with neither there,
        // no result is given.
        if (mf != bf && allGathered)
            return noWinner(RecordType::LoseNoSynchro);
    } else if (ec.state == u"any"_s) {
        // Must precede the test of the actor alone, which would otherwise give it the win when
        // both have arrived.
        if (atOwnFinish(m) && atOwnFinish(b) && allGathered)
            return draw();
        if (atOwnFinish(actor) && allGathered)
            return win(h);
    } else if (ec.state == u"specific"_s && mode == 5) {
        // Either named hero on its own finish is enough here, whichever hero acted and whatever is
        // left to gather.
        if (atOwnFinish(m) && ec.hero1)
            return win(u"all"_s);
        if (atOwnFinish(b) && ec.hero2)
            return win(u"all"_s);
    }
    return std::nullopt;
}

} // namespace plunio
