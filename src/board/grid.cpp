/*
 * Answers rule questions about cells from the BoardModel's records and hands each change on to
 * FieldChanges, so Grid keeps no copy of the board. Most questions go through recordAt or typeIn,
 * which deal with an index off the board, and steps to other cells go through offset. Questions
 * and changes are separate calls: push and pushNpc test only the board's edge themselves, while
 * isPushable and canMoveNpc hold the rules about types. Ticks go to the MovingThings, if one is
 * set, and its position reports are passed on as a signal of Grid.
 */
#include "board/grid.h"

#include "board/boardmodel.h"
#include "board/directions.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"
#include "board/movingthings.h"
#include "engine/heros.h"
#include "engine/scheduler.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace plunio {

namespace K = FieldKeys;
namespace T = FieldTypes;

Grid::Grid(BoardModel *model, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_model(model), m_scheduler(scheduler), m_changes(*model, scheduler)
{
    Q_ASSERT(model);
    connect(model, &BoardModel::columnsChanged, this, &Grid::sizeChanged);
    connect(model, &BoardModel::rowsChanged, this, &Grid::sizeChanged);
    // The setters return early on an unchanged value, so the starting 200 and 700 must be handed
    // over here; setting 200 later would not reach m_changes.
    m_changes.setFrameDuration(m_frameMs);
    m_changes.setSlideDuration(m_slideMs);
}

int Grid::columns() const { return m_model->columns(); }
int Grid::rows() const { return m_model->rows(); }
int Grid::count() const { return m_model->count(); }

void Grid::setGhostMode(bool on)
{
    // The mode only alters how isTeleport and isEndFieldByIndex read a record; no record is
    // changed by switching it.
    if (on == m_ghostMode)
        return;
    m_ghostMode = on;
    emit ghostModeChanged();
}

void Grid::setAnimationFieldDuration(int ms)
{
    // Zero is accepted; a negative value is ignored and the former duration stays.
    if (ms == m_frameMs || ms < 0)
        return;
    m_frameMs = ms;
    m_changes.setFrameDuration(ms);
    emit animationFieldDurationChanged();
}

void Grid::setScene(BoardScene *scene)
{
    // Kept only so that scene() can return it; the work with the scene is done by m_changes.
    m_scene = scene;
    m_changes.setScene(scene);
}

void Grid::setItemSlideDuration(int ms)
{
    if (ms == m_slideMs || ms < 0)
        return;
    m_slideMs = ms;
    m_changes.setSlideDuration(ms);
    emit itemSlideDurationChanged();
}

// --- cells ----------------------------------------------------------------------------------

int Grid::neighbour(int index, const QVariant &direction) const
{
    if (!m_model->contains(index))
        return -1;
    if (direction.typeId() != QMetaType::QString)
        return index;
    const QString d = direction.toString();
    if (d == Directions::RIGHT)
        return offset(index, 1, 0);
    if (d == Directions::LEFT)
        return offset(index, -1, 0);
    if (d == Directions::DOWN)
        return offset(index, 0, 1);
    if (d == Directions::UP)
        return offset(index, 0, -1);
    return index;
}

// Walks one cell at a time, columns first, so that the edge is tested at every step. With 5
// columns, cell 7 with dx 1 and dy -1 goes to 8 and then to 3. Plain addition would take cell 4
// with dx 1 to cell 5, at the start of the next row.
int Grid::offset(int index, int dx, int dy) const
{
    const int c = columns();
    const int n = count();
    for (int k = 0; k < std::abs(dx) && index >= 0; ++k)
        index = Helpers::neighbourIndex(index, dx > 0 ? Helpers::Side::Right : Helpers::Side::Left, c, n);
    for (int k = 0; k < std::abs(dy) && index >= 0; ++k)
        index = Helpers::neighbourIndex(index, dy > 0 ? Helpers::Side::Bottom : Helpers::Side::Top, c, n);
    // Also covers a walk of no steps, where the index given has not been tested yet.
    return m_model->contains(index) ? index : -1;
}

int Grid::getTeleportPositionIndex(int index) const
{
    if (!m_model->contains(index))
        return -1;
    // The exit comes from the level data, so it is checked against the board as well. Whether the
    // cell is an active teleport is not asked here; isTeleport answers that.
    const int out = recordAt(index).dataOutIndex();
    return m_model->contains(out) ? out : -1;
}

// --- lookups --------------------------------------------------------------------------------

FieldRecord Grid::recordAt(int index) const
{
    // The empty record lets questions such as getTrap, getHp and isDanger compare types without
    // each needing its own answer for a missing cell.
    return m_model->contains(index) ? m_model->at(index) : FieldRecord();
}

FieldRecord Grid::fieldAt(int index) const
{
    return recordAt(index);
}

QVariantMap Grid::getField(int index) const
{
    if (!m_model->contains(index))
        return {};
    QVariantMap copy = recordAt(index).values();
    // Added to the copy only; the board's record stays as it was. getFieldByIndex returns the
    // values without this key.
    copy.insert(K::index, index);
    return copy;
}

QVariantMap Grid::getFieldByIndex(int index) const
{
    return m_model->contains(index) ? recordAt(index).values() : QVariantMap();
}

bool Grid::typeIn(int index, const QStringList &types) const
{
    // The board test comes first, so a missing cell is in no list of types.
    return m_model->contains(index) && types.contains(recordAt(index).type());
}

QString Grid::getType(int index) const { return recordAt(index).type(); }
QString Grid::getItem(int index) const { return recordAt(index).item(); }

// Returns nullopt past the edge, so a caller can tell "no cell" from a cell whose record is empty,
// which recordAt does not show.
static std::optional<FieldRecord> neighbourRecord(const BoardModel &model, int index, Helpers::Side side)
{
    const int n = Helpers::neighbourIndex(index, side, model.columns(), model.count());
    if (n < 0)
        return std::nullopt;
    return model.at(n);
}

std::optional<FieldRecord> Grid::getFieldAtRightByIndex(int index) const
{
    return neighbourRecord(*m_model, index, Helpers::Side::Right);
}
std::optional<FieldRecord> Grid::getFieldAtLeftByIndex(int index) const
{
    return neighbourRecord(*m_model, index, Helpers::Side::Left);
}
std::optional<FieldRecord> Grid::getFieldAtDownByIndex(int index) const
{
    return neighbourRecord(*m_model, index, Helpers::Side::Bottom);
}
std::optional<FieldRecord> Grid::getFieldAtUpByIndex(int index) const
{
    return neighbourRecord(*m_model, index, Helpers::Side::Top);
}

// --- questions ------------------------------------------------------------------------------

bool Grid::isField(int index) const
{
    if (!m_model->contains(index))
        return false;
    const QString type = recordAt(index).type();
    // Such cells take up an index on the board but do not count as fields.
    return type != T::INVISIBLE && type != T::MOVE_FIELD_INVALID;
}

bool Grid::canEntry(int index) const
{
    if (!m_model->contains(index))
        return false;
    // A list of what blocks: a type that is not named here can be entered, so a new solid type
    // must be added. Only the type counts, not the toggle state, so a BULB blocks whether lit or
    // not. Danger is a separate question; DEATH and TRAP cells can be entered.
    static const QStringList blocking = {T::OBSTACLE, T::PUSH, T::SWITCH_DOOR, T::SAY_DOOR, T::NPC,
                                         T::TOGGLE_ELEMENT, T::BULB, T::TORCH, T::FUSE_WIRE};
    return !blocking.contains(recordAt(index).type());
}

bool Grid::isCollectable(int index) const { return typeIn(index, {T::GATHER}); }
bool Grid::isEmptyField(int index) const { return typeIn(index, {T::EMPTY}); }

bool Grid::isUseable(int index) const
{
    // Tells only that the type takes an item; which item fits is for canUsedWith to answer.
    return typeIn(index, {T::CONTAINER, T::OBSTACLE, T::DEATH, T::DAMAGED_WIRE, T::FUSE,
                          T::DAMAGED_FUSE_WIRE});
}

bool Grid::canUsedWith(int index, const QString &item) const
{
    // The empty item is refused first, since it would otherwise equal the empty key of a cell that
    // has none.
    return m_model->contains(index) && !item.isEmpty() && recordAt(index).dataKey() == item;
}

bool Grid::isClickable(int index) const
{
    // The same four types that give the "PRESS" tooltip in FieldTooltips::click.
    return typeIn(index, {T::TELEPORT_BUTTON, T::LIGHTS_BUTTON, T::DOOR_BUTTON, T::TRAPS_BUTTON});
}

bool Grid::isPushable(int index, int dx, int dy) const
{
    if (dx == 0 && dy == 0)
        return false;
    // The index is the pusher's cell, not the box's. With 5 columns, a hero on 6 pushing right
    // needs a box on 7 and floor on 8; both cells must be on the board.
    const int box = offset(index, dx, dy);
    const int beyond = offset(index, 2 * dx, 2 * dy);
    if (box < 0 || beyond < 0)
        return false;
    return getType(box) == T::PUSH && getType(beyond) == T::EMPTY;
}

bool Grid::canMoveNpc(int index, int dx, int dy) const
{
    if ((dx == 0 && dy == 0) || !m_model->contains(index))
        return false;
    const int next = offset(index, dx, dy);
    // Here the index is the figure's own cell, unlike in isPushable, so only one further cell is
    // looked at, and it must be EMPTY.
    return next >= 0 && typeIn(index, {T::NPC_1, T::NPC_2}) && getType(next) == T::EMPTY;
}

bool Grid::isTeleport(int index) const
{
    if (!m_model->contains(index))
        return false;
    const FieldRecord r = recordAt(index);
    // A teleport that is switched off is no teleport, whether or not a ghost has marked it.
    if (!r.dataToggleState())
        return false;
    if (r.type() == T::TELEPORT)
        return true;
    return m_ghostMode && r.type() == T::GHOST && r.typeBeforeGhost() == T::TELEPORT;
}

bool Grid::isEndField(int index) const { return typeIn(index, {T::END}); }

bool Grid::isEndFieldByIndex(int index, const QString &hero) const
{
    if (!m_model->contains(index))
        return false;
    const FieldRecord r = recordAt(index);
    QString type = r.type();
    // In ghost mode the type before the mark replaces the present one if there is any. Outside
    // ghost mode a marked finish is judged by its present type.
    if (m_ghostMode && !r.typeBeforeGhost().isEmpty())
        type = r.typeBeforeGhost();
    // A plain END serves every hero. For the hero "b1", END_b1 matches too but END_main does not;
    // with no hero given only END counts.
    return type == T::END || (!hero.isEmpty() && type == u"END_"_s + hero);
}

bool Grid::isAnyEndField(int index) const
{
    // A text search, so END_main and END_b1 count without naming a hero.
    return m_model->contains(index) && getType(index).contains(T::END);
}

bool Grid::isBombAtField(int index) const { return typeIn(index, {T::BOMB}); }

QString Grid::getTrap(int index) const
{
    const FieldRecord r = fieldAt(index);
    // A death type on a cell of another type is not reported, though FieldRules::fieldValue would
    // publish it.
    return r.type() == T::DEATH ? r.dataDeathType() : QString();
}

bool Grid::isTrapTurnOn(int index) const
{
    const FieldRecord r = fieldAt(index);
    return r.type() == T::TRAP && r.dataToggleState();
}

QString Grid::getTrapOrientation(int index) const
{
    // The direction is read from the text of the foreground value, so that text must keep the word
    // "horizontal" or "vertical". If it held both, horizontal would win.
    const QString overlay = fieldAt(index).foreground();
    if (overlay.contains(u"horizontal"_s))
        return u"horizontal"_s;
    if (overlay.contains(u"vertical"_s))
        return u"vertical"_s;
    return {};
}

bool Grid::isLightTurnOff(int index) const
{
    const FieldRecord r = fieldAt(index);
    // A cell that is neither a bulb nor a torch gives false, so false does not mean that a light
    // is on.
    return (r.type() == T::BULB || r.type() == T::TORCH) && !r.dataToggleState();
}

bool Grid::isDanger(int index) const
{
    if (!m_model->contains(index))
        return false;
    const FieldRecord r = recordAt(index);
    if (r.type() == T::MOVE_OBSTACLE || r.type() == T::MOVE_OBSTACLE_SLOT)
        return r.dataCurrentPosition() == index;
    return r.type() == T::SWAP_TRAP && r.dataToggleState();
}

bool Grid::isRequireEffect(int index, const QString &effectName) const
{
    const FieldRecord r = fieldAt(index);
    return r.type() == T::SNAKES && r.dataEffect() == effectName;
}

bool Grid::shouldUpadateHp(int index) const { return typeIn(index, {T::HP_ADD, T::HP_SUB}); }
bool Grid::shouldUpadateEnergy(int index) const
{
    return typeIn(index, {T::ENERGY_ADD, T::ENERGY_SUB});
}

int Grid::getHp(int index) const
{
    // A stored amount of 2 gives 2 on HP_ADD and -2 on HP_SUB. This only reads; the cell is not
    // used up, unlike with getEnergy.
    const FieldRecord r = fieldAt(index);
    if (r.type() == T::HP_ADD)
        return r.dataHp();
    if (r.type() == T::HP_SUB)
        return -r.dataHp();
    return 0;
}

bool Grid::isOneStepField(int index) const { return typeIn(index, {T::ONE_STEP}); }

QString Grid::isCharacterAtField(int index, const QString &accChar) const
{
    if (!m_model->contains(index))
        return {};
    // The hero who asks must be left out of the search, or it would find itself on its own cell.
    // An empty name stands for Heros::PLUNIO.
    const QString self = accChar.isEmpty() ? Heros::PLUNIO : accChar;
    for (const QString &other : m_model->getOtherCharacters(self)) {
        // Without a lookup every hero counts as absent, so only the start cells are compared.
        const int at = m_heroPosition ? m_heroPosition(other) : -1;
        // A hero's START counts for it only while it has not been placed on the board: an
        // item must not go to a hero that has walked away from its start.
        if (at == index || (at < 0 && m_model->startIndex(other) == index))
            return other;
    }
    return {};
}

bool Grid::checkWin(const QString &item) const { return m_model->isResolved(item); }

// --- changes --------------------------------------------------------------------------------
// Each change is FieldChanges' own.

void Grid::setField(int index, const QVariantMap &field) { m_changes.merge(index, field); }
void Grid::updateItemCount(int index, int count) { m_changes.updateItemCount(index, count); }
void Grid::removeItem(int index) { m_changes.removeItem(index); }
bool Grid::dropItem(int index) { return m_changes.dropItem(index); }

Promise Grid::removeObstacle(int index, const QStringList &frames)
{
    return m_changes.removeObstacle(index, frames);
}

Promise Grid::removeContainer(int index, const QStringList &frames)
{
    return m_changes.removeContainer(index, frames);
}

void Grid::removeFish(int index) { m_changes.removeFish(index); }

Promise Grid::buildBridge(int index, const QString &direction)
{
    return m_changes.buildBridge(index, direction);
}

void Grid::replaceWire(int index) { m_changes.replaceWire(index); }
void Grid::setFire(int index) { m_changes.setFire(index); }
void Grid::toggleField(int index) { m_changes.toggle(index); }
void Grid::toggleDoorAtIndex(int index) { m_changes.toggleDoor(index); }
void Grid::toggleLight(int index) { m_changes.toggleLight(index); }
void Grid::updateOneStepField(int index) { m_changes.crackFloor(index); }
void Grid::updateField(int index, bool itemTaken) { m_changes.updateField(index, itemTaken); }
// Not const, unlike getHp: asking changes the board, so call it once per visit and keep the
// result.
int Grid::getEnergy(int index) { return m_changes.takeEnergy(index); }
void Grid::removeOpponent(int index) { m_changes.removeOpponent(index); }

Promise Grid::push(int index, int dx, int dy)
{
    // The index is the pusher's cell, as in isPushable: with 5 columns, index 6 and dx 1 move the
    // item from 7 to 8. Ask isPushable first, since the types are not compared here.
    const int from = offset(index, dx, dy);
    const int to = offset(index, 2 * dx, 2 * dy);
    // Past the edge the caller still gets a promise, already resolved with false, so its next step
    // runs and can see that nothing moved.
    return from < 0 || to < 0 ? Promise::resolved(m_scheduler, false) : m_changes.moveItem(from, to);
}

Promise Grid::pushNpc(int index, int dx, int dy)
{
    // The index is the figure's own cell, so it is the starting point and has to be on the board
    // itself.
    const int to = offset(index, dx, dy);
    return !m_model->contains(index) || to < 0 ? Promise::resolved(m_scheduler, false) : m_changes.moveItem(index, to);
}

void Grid::changeFieldForGhost(int index) { m_changes.markForGhost(index); }
void Grid::unChangeFieldFromGhost(int index) { m_changes.unmarkFromGhost(index); }

// --- ticks ----------------------------------------------------------------------------------

void Grid::setMovingThings(MovingThings *moving)
{
    // Drops the link to the former object first; otherwise its position reports would still be
    // passed on next to those of the new one. On the first call there is no link and this does
    // nothing.
    disconnect(m_movingConnection);
    m_moving = moving;
    // Passed on before the null test, so that m_changes also lets go of the former object.
    m_changes.setMovingThings(moving);
    if (!moving)
        return;
    // Turns the variant list into the plain int list that Grid's own signal carries, in the same
    // order.
    m_movingConnection = connect(moving, &MovingThings::updatedPositions, this, [this](const QVariantList &positions) {
        QList<int> path;
        for (const QVariant &p : positions)
            path << p.toInt();
        emit updatedPositions(path);
    });
}

void Grid::init()
{
    if (m_moving)
        m_moving->init();
}

Promise Grid::updateFields()
{
    // With nothing to move, a resolved promise lets a caller that waits for the tick carry on as
    // usual.
    return m_moving ? m_moving->updateFields() : Promise::resolved(m_scheduler);
}

Promise Grid::updateOpponents()
{
    return m_moving ? m_moving->updateOpponents() : Promise::resolved(m_scheduler);
}

} // namespace plunio
