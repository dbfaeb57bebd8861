#pragma once

#include "engine/promise.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace plunio {

class GlobalVariables;
class Grid;
class BoardPanel;
class Hero;
class HeroEnvironment;

// The action pipeline of one hero: the ordered chain of checks composed around each core
// action. A check wraps an action function: a before-check answers at once or calls the
// inner function; an after-check calls the inner function and may replace its result. The
// first check of a list is the outermost, so before-checks run in list order, then the core,
// then the after-checks in reverse list order.
//
// One pipeline is made per action and kept alive by its own continuations; every continuation
// checks that the hero still exists (a level load destroys heroes mid-action).
class HeroPipeline : public std::enable_shared_from_this<HeroPipeline>
{
public:
    using ActionFn = std::function<Promise(const QVariantMap &action, const QVariantMap &context)>;
    using Check = std::function<ActionFn(ActionFn)>;
    using Test = std::function<std::optional<QVariantMap>(const QVariantMap &action, const QVariantMap &context)>;
    using AfterTest = std::function<std::optional<QVariantMap>(const QVariantMap &result)>;

    HeroPipeline(Hero *hero, BoardPanel *panel);

    // The hero's entry for one action record (see Hero::makeAction).
    Promise makeAction(const QVariantMap &action, const QVariantMap &context);

    static ActionFn compose(const QList<Check> &checks, ActionFn core);

private:
    std::shared_ptr<HeroPipeline> self() { return shared_from_this(); }
    Scheduler &scheduler() const;
    Grid *grid() const;
    HeroEnvironment *env() const;
    GlobalVariables *globals() const;
    bool isServer() const;
    QString id() const;

    // Records.
    QVariantMap record(const QString &type) const;
    QVariantMap robotRecord(const QString &type) const;
    QVariantMap moveRefusal() const;
    QVariantMap trapRecord(const QString &trap, bool withPosition) const;
    Promise answer(const QVariantMap &record);

    // Counts (engine globals <ITEM>_<hero>).
    int count(const QString &item) const;
    int raise(const QString &item, int by);
    int lower(const QString &item);
    int health() const;

    // The cell the hero stands on, and the one in front of it (-1 past the board's edge).
    int cell() const;
    int target() const;
    // One cell towards `orientation` (0 right, 1 down, 2 left, 3 up); no step for any other.
    static QPoint orientationStep(int orientation);
    // The cell an action's direction names: a neighbour, or the hero's own cell.
    int actionCell(const QVariantMap &action) const;
    static QVariantMap params(const QVariantMap &action);

    Check before(Test test);
    Check after(AfterTest test);

    // Moves, turns and wait.
    ActionFn moveChain(int bumpOrientation, bool crack);
    Promise coreMove(int bumpOrientation, bool crack);
    ActionFn turn(bool left);
    ActionFn wait();
    // An enemy standing on the hero's cell catches it, whatever the hero was about to do.
    std::optional<QVariantMap> caughtByEnemy();
    // A step in battery mode costs energy; an empty battery kills the hero (NO_ENERGY).
    std::optional<QVariantMap> spendStepEnergy();
    Check opponentBefore();
    Check moveTrapsValidation();
    Check removingOneStepField();
    Check winValidation();

    // Field actions.
    ActionFn fieldActionEntry();
    ActionFn fieldAction(const QString &name);
    ActionFn collect();
    ActionFn use();
    ActionFn click();
    ActionFn send();
    ActionFn push();
    ActionFn say();
    ActionFn sendStuff();
    ActionFn transfer();
    ActionFn drop();
    Promise useCore(const QVariantMap &action);
    Promise stepAfterPush(int orientation);

    QPointer<Hero> m_hero;
    BoardPanel *m_panel;
};

} // namespace plunio
