/*
 * Turns one action record into a promise of a result record by wrapping a core step, such as a
 * slide or a turn, in a chain of checks. makeAction() marks the hero as running, picks the chain
 * by action name and clears the mark once the chain resolves. Checks built by before() can refuse
 * an action and skip what lies inside them, and those built by after() can replace the answer on
 * its way out. The checks share the hero's state, the grid and the global variables, so their
 * order decides which state each one sees.
 */
#include "characters/heropipeline.h"
#include "engine/recordtypes.h"
#include "engine/resultrecord.h"

#include "board/directions.h"
#include "board/fieldtypes.h"
#include "board/grid.h"
#include "characters/actionsounds.h"
#include "characters/effects.h"
#include "characters/globalvariables.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "characters/winrules.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

HeroPipeline::HeroPipeline(Hero *hero, BoardPanel *panel) : m_hero(hero), m_panel(panel) {}

Scheduler &HeroPipeline::scheduler() const { return m_panel->scheduler(); }
Grid *HeroPipeline::grid() const { return m_panel->grid(); }
HeroEnvironment *HeroPipeline::env() const { return m_panel->environment(); }

// A store set on the hero for the action takes priority, so counts and health land there;
// otherwise the panel's store is used.
GlobalVariables *HeroPipeline::globals() const
{
    if (m_hero && m_hero->m_actionGlobals)
        return m_hero->m_actionGlobals;
    return m_panel->globals();
}

bool HeroPipeline::isServer() const { return env() && env()->isServer(); }
QString HeroPipeline::id() const { return m_hero ? m_hero->id() : QString(); }

// --- records --------------------------------------------------------------------------------

QVariantMap HeroPipeline::record(const QString &type) const
{
    return {{u"type"_s, type}};
}

QVariantMap HeroPipeline::robotRecord(const QString &type) const
{
    return {{u"type"_s, type}, {u"robot"_s, id()}};
}

// The host reports a refused move as MoveError, any other game as WrongAction. stayedPut() knows
// both, so the checks that use it leave either one alone.
QVariantMap HeroPipeline::moveRefusal() const
{
    return robotRecord(isServer() ? recordTypeName(RecordType::MoveError) : recordTypeName(RecordType::WrongAction));
}

QVariantMap HeroPipeline::trapRecord(const QString &trap, bool withPosition) const
{
    return ResultRecord::inTrap(trap, id(), withPosition ? std::optional<int>(cell()) : std::nullopt).toVariant();
}

Promise HeroPipeline::answer(const QVariantMap &record)
{
    return Promise::resolved(scheduler(), record);
}

// Results of a move that left the hero where it stood: nothing on its field may turn them
// into a success.
static bool stayedPut(const QVariantMap &result)
{
    // NoEnergy belongs here because the step energy is checked before the slide starts. Without
    // this test a refused move on a healing or teleport cell would apply that cell again and
    // replace the refusal with a success.
    static const QStringList types = {recordTypeName(RecordType::WrongAction), recordTypeName(RecordType::MoveError), recordTypeName(RecordType::UnvalidMove),
                                      recordTypeName(RecordType::NoEnergy)};
    return types.contains(result.value(u"type"_s).toString());
}

// --- counts ---------------------------------------------------------------------------------

int HeroPipeline::count(const QString &item) const
{
    GlobalVariables *g = globals();
    return g ? g->count(item + u'_' + id()) : 0;
}

int HeroPipeline::raise(const QString &item, int by)
{
    // There is no floor: lower() on a count of 0 passes -1 to the store, so a caller that needs
    // stock must look at count() first. Without a store nothing is saved, yet the new count is
    // still returned.
    const int n = count(item) + by;
    if (GlobalVariables *g = globals())
        g->setGlobalVariable(item + u'_' + id(), n);
    return n;
}

int HeroPipeline::lower(const QString &item)
{
    return raise(item, -1);
}

int HeroPipeline::health() const
{
    GlobalVariables *g = globals();
    const QVariant hp = g ? g->globalVariable(u"hp_"_s + id()) : QVariant();
    // Separates a missing or non-numeric value, which falls back to 20, from a stored 0, which
    // must stay 0 for hpValidation to report it.
    bool ok = false;
    const int n = hp.toInt(&ok);
    // Health is set to the start value at every level load; a hero outside a game has it too.
    return ok ? n : Hero::startHealth;
}

// --- positions ------------------------------------------------------------------------------

int HeroPipeline::cell() const
{
    return m_hero ? m_hero->cell() : -1;
}

// Steps are columns and rows with y growing downwards, so up is {0, -1}. An unknown orientation
// gives no step at all.
QPoint HeroPipeline::orientationStep(int orientation)
{
    switch (orientation) {
    case 0: return {1, 0};
    case 1: return {0, 1};
    case 2: return {-1, 0};
    case 3: return {0, -1};
    default: return {0, 0};
    }
}

int HeroPipeline::target() const
{
    // The step starts from cell() and not from currentPosition(), because positionsIndexTrack sets
    // the latter to the target before later checks call target() again. Starting from there would
    // look two fields ahead.
    const QPoint s = orientationStep(m_hero ? m_hero->orientation() : -1);
    return grid() ? grid()->offset(cell(), s.x(), s.y()) : -1;
}

// toMap() on an invalid variant yields an empty map, so a missing level shows up as absent
// parameters and not as an error.
QVariantMap HeroPipeline::params(const QVariantMap &action)
{
    return action.value(u"data"_s).toMap().value(u"data"_s).toMap();
}

int HeroPipeline::actionCell(const QVariantMap &action) const
{
    return grid() ? grid()->neighbour(cell(), params(action).value(u"direction"_s)) : cell();
}

// --- composition ----------------------------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::compose(const QList<Check> &checks, ActionFn core)
{
    // Wrapping from the last check to the first makes the first one outermost. For checks A, B and
    // C the result is A(B(C(core))): before-checks run in the order A, B, C, then comes the core,
    // and after-checks run C, B, A.
    ActionFn fn = std::move(core);
    for (qsizetype i = checks.size() - 1; i >= 0; --i)
        fn = checks.at(i)(fn);
    return fn;
}

// A refusal returns without calling inner, so the core and all checks further inside are skipped.
// After-checks further out still receive the refusal as their result and must cope with it.
HeroPipeline::Check HeroPipeline::before(Test test)
{
    auto s = self();
    return [s, test](ActionFn inner) -> ActionFn {
        return [s, test, inner](const QVariantMap &action, const QVariantMap &context) {
            if (s->m_hero) {
                if (const auto refusal = test(action, context))
                    return s->answer(*refusal);
            }
            return inner(action, context);
        };
    };
}

// The test runs once inner has resolved and returns nothing to keep the result. A replacement
// becomes the input of the next check further out, so when several replace it, the last one to run
// wins.
HeroPipeline::Check HeroPipeline::after(AfterTest test)
{
    auto s = self();
    return [s, test](ActionFn inner) -> ActionFn {
        return [s, test, inner](const QVariantMap &action, const QVariantMap &context) {
            return inner(action, context).then([s, test](const QVariant &value) -> QVariant {
                // The hero can be destroyed while its animation plays, so it is checked again here
                // and not only when the action starts.
                if (!s->m_hero)
                    return value;
                if (const auto replacement = test(value.toMap()))
                    return *replacement;
                return value;
            });
        };
    };
}

// --- entry ----------------------------------------------------------------------------------

Promise HeroPipeline::makeAction(const QVariantMap &action, const QVariantMap &context)
{
    Hero *h = m_hero;
    if (!h)
        return Promise::rejected(scheduler(), u"NO ACTION"_s);
    // Tested before setRunning(), so a skipped task leaves the flag of the action in progress
    // alone.
    if (h->running() || h->death())
        return answer(record(recordTypeName(RecordType::Skipped)));
    // The flag is cleared as it is read: the first task after the finish answers TooLongCode, and
    // the next one runs normally unless the flag was set again.
    if (h->isAtEndField()) {
        h->setIsAtEndField(false);
        return answer(record(recordTypeName(RecordType::TooLongCode)));
    }
    // Set before the chain starts, since its promise resolves on a later pass and a second task
    // could arrive in between.
    h->setRunning(true);

    const QString name = action.value(u"data"_s).toMap().value(u"name"_s).toString();
    static const QHash<QString, int> moves = {
        {u"move-right"_s, Directions::OrientationRight}, {u"move-down"_s, Directions::OrientationDown},
        {u"move-left"_s, Directions::OrientationLeft}, {u"move-up"_s, Directions::OrientationUp}};
    static const QStringList fieldActions = {u"collect"_s, u"drop"_s, u"use"_s, u"push"_s, u"say"_s,
                                             u"click"_s, u"send"_s, u"send-stuff"_s,
                                             u"transfer-energy"_s, u"error"_s};
    ActionFn fn;
    bool field = false;
    if (moves.contains(name)) {
        // The hero turns first because target() reads the orientation when the checks run. It
        // therefore faces the new way even if the move is then refused.
        h->setOrientation(moves.value(name));
        fn = moveChain(moves.value(name), true);
    } else if (name == u"go-straight"_s) {
        fn = moveChain(h->orientation(), false);
    } else if (name == u"turn-left"_s) {
        fn = turn(true);
    } else if (name == u"turn-right"_s) {
        fn = turn(false);
    } else if (name == u"wait"_s) {
        fn = wait();
    } else if (fieldActions.contains(name)) {
        if (name == u"use"_s || name == u"push"_s || name == u"say"_s) {
            // The hero turns towards a named neighbour; UNDER and numbers leave it as it is.
            const QVariant direction = params(action).value(u"direction"_s);
            const QString d = direction.toString();
            if (direction.typeId() == QMetaType::QString && d != Directions::UNDER && Directions::all().contains(d))
                h->setOrientation(Directions::orientationOf(d));
        }
        fn = fieldActionEntry();
        field = true;
    } else {
        // No hero action has this name: the step fails with a record the outcome rules judge.
        return Promise::rejected(scheduler(), robotRecord(recordTypeName(RecordType::WrongAction)));
    }

    // A guarded pointer turns null if the hero is destroyed before the action ends.
    QPointer<Hero> hero = m_hero;
    BoardPanel *panel = m_panel;
    return fn(action, context).then([hero, panel, field](const QVariant &value) -> QVariant {
        if (!hero)
            return value;
        if (field) {
            // A field action can change cells around the other heroes, so their published fields
            // are renewed before this hero becomes free for its next task.
            for (Hero *other : panel->getRobots()) {
                if (other != hero)
                    other->updateFieldsVariable();
            }
        }
        hero->setRunning(false);
        return value;
    });
}

// --- moves ----------------------------------------------------------------------------------

std::optional<QVariantMap> HeroPipeline::caughtByEnemy()
{
    const int index = cell();
    const FieldRecord r = grid()->fieldAt(index);
    // The enemy catches the hero only if its current position is the hero's own cell; an opponent
    // slot that the enemy has left does not count.
    if (index < 0 || (r.type() != T::OPPONENT && r.type() != T::OPPONENT_SLOT) || r.dataCurrentPosition() != index)
        return std::nullopt;
    if (ActionSounds *sounds = m_panel->sounds())
        sounds->trapSoundPlay();
    return trapRecord(u"OPPONENT"_s, false);
}

// Energy is tested before it is spent: 100 pays for ten moves, the tenth leaves 0, and the
// eleventh attempt kills the hero. With 5 left, one more move is still made.
std::optional<QVariantMap> HeroPipeline::spendStepEnergy()
{
    Hero *h = m_hero;
    if (!h->batteryMode())
        return std::nullopt;
    // Energy that is not a multiple of ten may go below 0: that is empty too.
    if (h->energy() <= 0) {
        h->setDeath(true);
        return ResultRecord::noEnergy(id()).toVariant();
    }
    h->setEnergy(h->energy() - Hero::energyPerField);
    return std::nullopt;
}

HeroPipeline::Check HeroPipeline::opponentBefore()
{
    // Asked before the action, so an enemy that has reached the hero's cell stops it from stepping
    // away.
    return before([this](const QVariantMap &, const QVariantMap &) { return caughtByEnemy(); });
}

HeroPipeline::Check HeroPipeline::moveTrapsValidation()
{
    return before([this](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        // Judges the cell the hero stands on before it acts, so a danger that came to a standing
        // hero is noticed at its next move, turn or wait.
        if (!grid()->isDanger(cell()))
            return std::nullopt;
        if (ActionSounds *sounds = m_panel->sounds())
            sounds->trapSoundPlay();
        return trapRecord(u"MOVE_OBSTACLE_COLLISION"_s, true);
    });
}

HeroPipeline::Check HeroPipeline::removingOneStepField()
{
    auto s = self();
    return [s](ActionFn inner) -> ActionFn {
        return [s, inner](const QVariantMap &action, const QVariantMap &context) {
            // Read before inner runs, because after the slide cell() names the new field. The
            // update follows whatever inner answered, as long as the hero still exists.
            const int left = s->cell();
            return inner(action, context).then([s, left](const QVariant &value) -> QVariant {
                if (s->m_hero)
                    s->grid()->updateField(left);
                return value;
            });
        };
    };
}

HeroPipeline::Check HeroPipeline::winValidation()
{
    return after([this](const QVariantMap &result) -> std::optional<QVariantMap> {
        // In moveChain() this lies inside teleport, so the win rules see the cell the hero slid
        // onto, before any jump.
        return WinRules::apply(m_hero, m_panel, result);
    });
}

HeroPipeline::ActionFn HeroPipeline::moveChain(int bumpOrientation, bool crack)
{
    Grid *g = grid();
    if (!g) {
        // Without a board the move cannot happen; answering keeps the run from hanging.
        auto s = self();
        return [s](const QVariantMap &, const QVariantMap &) {
            QVariantMap failure = s->robotRecord(recordTypeName(RecordType::WrongAction));
            failure.insert(u"data"_s, u"Grid not exist!"_s);
            return s->answer(failure);
        };
    }
    auto sounds = [this] { return m_panel->sounds(); };
    auto atHero = [this] { return grid()->fieldAt(cell()); };

    const Check positionsIndexTrack = before([this](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        // Both positions are recorded before the later checks can refuse, which is why
        // currentPosition() may name a field the hero never entered. This is the outermost check,
        // so its own refusal of a negative target bypasses all the others and the bump in
        // coreMove().
        m_hero->setPrevPosition(cell());
        const int t = target();
        if (t >= 0) {
            m_hero->setCurrentPosition(t);
            return std::nullopt;
        }
        return robotRecord(isServer() ? recordTypeName(RecordType::MoveError) : recordTypeName(RecordType::UnvalidMove));
    });
    const Check moveObstacle = before([this](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        // The obstacle blocks only while its current position is the target; a slot it has left
        // passes this check.
        const int t = target();
        const FieldRecord r = grid()->fieldAt(t);
        if ((r.type() == T::MOVE_OBSTACLE || r.type() == T::MOVE_OBSTACLE_SLOT) && r.dataCurrentPosition() == t)
            return moveRefusal();
        return std::nullopt;
    });
    const Check removeMoveField = before([this](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        // Resets the speed and ends the previous ride, so it must come before moveField, which
        // sets a longer slide and starts a new ride. A robotSpeed of 400 gives a slide of 200 ms
        // here.
        m_hero->m_speedFollowsStep = false;
        m_hero->setSpeed((env() ? env()->robotSpeed() : 400) / 2);
        m_hero->refresh();
        return std::nullopt;
    });
    const Check moveField = before([this](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        const int t = target();
        const FieldRecord r = grid()->fieldAt(t);
        if (r.type() != T::MOVE_FIELD && r.type() != T::MOVE_FIELD_SLOT)
            return std::nullopt;
        // A platform field can be entered only while the platform is there. With a robotSpeed of
        // 400 the slide onto it takes 300 ms instead of 200.
        if (r.dataCurrentPosition() != t)
            return moveRefusal();
        m_hero->setSpeed((env() ? env()->robotSpeed() : 400) * 3 / 4);
        m_hero->followPlatform();
        return std::nullopt;
    });
    const Check hpValidation = after([this](const QVariantMap &) -> std::optional<QVariantMap> {
        // Listed before hpUpdate and therefore run after it: with 5 health and a cell worth -5,
        // the new total of 0 turns the result into the no-health record.
        if (health() > 0)
            return std::nullopt;
        return ResultRecord::noHealth().toVariant();
    });
    const Check hpUpdate = after([this](const QVariantMap &result) -> std::optional<QVariantMap> {
        if (stayedPut(result) || !grid()->shouldUpadateHp(cell()))
            return std::nullopt;
        // The result carries the new total, not the change.
        const int hp = health() + grid()->getHp(cell());
        if (GlobalVariables *g = globals())
            g->setGlobalVariable(u"hp_"_s + id(), hp);
        return QVariantMap{{u"type"_s, recordTypeName(RecordType::MovedAndHpChanged)}, {u"data"_s, hp}};
    });
    const Check energyUpdate = after([this](const QVariantMap &result) -> std::optional<QVariantMap> {
        if (stayedPut(result) || !m_hero->batteryMode() || !grid()->shouldUpadateEnergy(cell()))
            return std::nullopt;
        const int amount = grid()->getEnergy(cell());
        const int e = m_hero->energy() + amount;
        // Gains stop at maxEnergy and losses at 0: 190 plus 30 gives 200, and 10 minus 30 gives 0.
        m_hero->setEnergy(amount >= 0 ? qMin(e, m_hero->maxEnergy()) : qMax(e, 0));
        return record(recordTypeName(RecordType::MovedAndEnergyChanged));
    });
    const Check collisionDetect = after([this](const QVariantMap &) -> std::optional<QVariantMap> {
        // Runs after teleport, so it reports the cell the hero ended on. It leaves the result as
        // it is.
        if (env())
            env()->sendCollisionMessage(id(), grid()->getField(cell()));
        return std::nullopt;
    });
    const Check invisibility = before([this, sounds, atHero](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        const FieldRecord r = atHero();
        // As a before-check this judges the cell being left: the snakes strike when the hero tries
        // to move off without a working INVISIBILITY effect, not when it arrives.
        if (r.type() != T::SNAKES || r.dataEffect() != u"INVISIBILITY"_s
            || m_hero->effects()->isWorking(u"INVISIBILITY"_s))
            return std::nullopt;
        if (ActionSounds *s = sounds())
            s->trapSoundPlay();
        return trapRecord(u"SNAKES"_s, true);
    });
    const Check teleport = after([this, sounds](const QVariantMap &result) -> std::optional<QVariantMap> {
        if (stayedPut(result) || !grid()->isTeleport(cell()))
            return std::nullopt;
        // A negative index means there is no exit, and the result stays. After a jump the fields
        // are published again, because saveFields has already run for the entrance cell.
        const int out = grid()->getTeleportPositionIndex(cell());
        if (out < 0)
            return std::nullopt;
        m_hero->putOn(out);
        m_hero->setCurrentPosition(out);
        m_hero->updateFieldsVariable();
        if (ActionSounds *s = sounds())
            s->teleportSoundPlay();
        emit m_hero->moveMaked();
        return QVariantMap{{u"type"_s, recordTypeName(RecordType::Moved)}, {u"data"_s, out}};
    });
    const Check obstacleValidation = before([this](const QVariantMap &, const QVariantMap &) -> std::optional<QVariantMap> {
        // Lies inside teleport, energyUpdate and hpUpdate, so its refusal passes through them and
        // relies on stayedPut() to get out unchanged.
        if (grid()->canEntry(target()))
            return std::nullopt;
        return moveRefusal();
    });
    const Check light = after([this](const QVariantMap &) -> std::optional<QVariantMap> {
        // Looks one row above the hero. It runs after safe, so darkness replaces a death record
        // made there.
        const int above = grid()->offset(cell(), 0, -1);
        const FieldRecord r = grid()->fieldAt(above);
        if (!grid()->isLightTurnOff(above) && r.type() != u"LIGHT_TOP_OFF"_s)
            return std::nullopt;
        return ResultRecord::inDarkness(cell()).toVariant();
    });
    const Check safe = after([this, sounds, atHero](const QVariantMap &) -> std::optional<QVariantMap> {
        // A DEATH field with an empty death type has no effect here.
        const FieldRecord r = atHero();
        if (r.type() != T::DEATH || r.dataDeathType().isEmpty())
            return std::nullopt;
        if (ActionSounds *s = sounds())
            s->trapSoundPlay();
        return trapRecord(r.dataDeathType(), true);
    });
    const Check effectsClear = after([this](const QVariantMap &) -> std::optional<QVariantMap> {
        // effectsDecrement lies further inside and has already run, so clearing works on the
        // decremented effects.
        m_hero->effects()->clearEffects();
        return std::nullopt;
    });
    const Check effectsDecrement = after([this](const QVariantMap &) -> std::optional<QVariantMap> {
        m_hero->effects()->decrementEffects();
        return std::nullopt;
    });
    const Check saveFields = after([this](const QVariantMap &) -> std::optional<QVariantMap> {
        // Runs after bomb, so a bomb that has just gone off is already removed from the grid when
        // the fields are published.
        m_hero->updateFieldsVariable();
        return std::nullopt;
    });
    const Check trap = after([this, sounds, atHero](const QVariantMap &) -> std::optional<QVariantMap> {
        const FieldRecord r = atHero();
        // A TRAP field acts only while its toggle state is on, a TRAP_OFF field whatever its
        // state. The foreground name then decides between the two death reasons.
        if (!((r.type() == T::TRAP && r.dataToggleState()) || r.type() == u"TRAP_OFF"_s))
            return std::nullopt;
        if (ActionSounds *s = sounds())
            s->trapLaserSoundPlay();
        return trapRecord(r.foreground().contains(u"horizontal"_s) ? u"HOLE_h"_s : u"HOLE_v"_s, true);
    });
    const Check bomb = after([this, sounds](const QVariantMap &) -> std::optional<QVariantMap> {
        if (!grid()->isBombAtField(cell()))
            return std::nullopt;
        // Removed before the answer goes out, so the same bomb does not explode again for the next
        // hero on this cell.
        grid()->removeBomb(cell());
        if (ActionSounds *s = sounds())
            s->bombSoundPlay();
        return ResultRecord::explosion(RecordType::Explosion, cell(), id()).toVariant();
    });

    auto s = self();
    // Before-checks run down this list and after-checks run up it. After a slide the order is
    // bomb, trap, saveFields, effectsDecrement, effectsClear, safe, light, the win rules,
    // teleport, collisionDetect, energyUpdate, hpUpdate, hpValidation and last the one-step field
    // that was left. Moving an entry changes both the cell and the result it sees, and which
    // refusals reach it.
    return compose({positionsIndexTrack, opponentBefore(), moveObstacle, removeMoveField, moveField,
                    removingOneStepField(), hpValidation, hpUpdate, energyUpdate, collisionDetect,
                    invisibility, teleport, obstacleValidation, winValidation(), light, safe,
                    effectsClear, effectsDecrement, saveFields, moveTrapsValidation(), trap, bomb},
                   [s, bumpOrientation, crack](const QVariantMap &, const QVariantMap &) {
                       return s->coreMove(bumpOrientation, crack);
                   });
}

Promise HeroPipeline::coreMove(int bumpOrientation, bool crack)
{
    Hero *h = m_hero;
    const int t = target();
    if (grid()->isField(t)) {
        // Paid only once the target is known to be a field, so a bump costs no energy. An empty
        // hero answers here without sliding.
        if (const auto empty = spendStepEnergy())
            return answer(*empty);
        auto s = self();
        return h->moveTo(t).then([s, t, crack](const QVariant &) -> QVariant {
            // Cracks the field the hero stands on when the slide has ended, while the answer names
            // t, the field it aimed at; a platform ride can make the two differ. The flag is false
            // for go-straight, which leaves the field uncracked.
            if (s->m_hero && crack && s->grid()->isOneStepField(s->cell()))
                s->grid()->updateOneStepField(s->cell());
            return QVariantMap{{u"type"_s, recordTypeName(RecordType::Moved)}, {u"data"_s, t}};
        });
    }
    // The host answers at once and plays no bump frames.
    if (isServer())
        return answer(robotRecord(recordTypeName(RecordType::MoveError)));
    auto s = self();
    return h->edgeCollision(bumpOrientation).then([s, t](const QVariant &) -> QVariant {
        return QVariantMap{{u"type"_s, recordTypeName(RecordType::UnvalidMove)}, {u"data"_s, t}, {u"robot"_s, s->id()}};
    });
}

HeroPipeline::ActionFn HeroPipeline::turn(bool left)
{
    auto s = self();
    // A turn stays on its cell, so only the two checks that judge the present cell are needed.
    return compose({opponentBefore(), moveTrapsValidation()},
                   [s, left](const QVariantMap &, const QVariantMap &) {
                       Hero *h = s->m_hero;
                       // Adding 3 goes one step back without a negative number: a left turn from 0
                       // (right) gives 3 (up), whereas -1 % 4 would stay -1 in C++.
                       h->setOrientation(left ? (h->orientation() + 3) % 4 : (h->orientation() + 1) % 4);
                       return s->answer(s->record(left ? recordTypeName(RecordType::TurnedLeft) : recordTypeName(RecordType::TurnedRight)));
                   });
}

HeroPipeline::ActionFn HeroPipeline::wait()
{
    auto s = self();
    return compose({opponentBefore(), moveTrapsValidation()},
                   [s](const QVariantMap &, const QVariantMap &) {
                       // The hero does not move, but the board around it may have changed, so its
                       // fields are published again for the steps that follow.
                       s->m_hero->updateFieldsVariable();
                       return s->answer(s->record(recordTypeName(RecordType::Waited)));
                   });
}

} // namespace plunio
