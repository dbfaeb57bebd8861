#include "board/grid.h"

#include "board/boardmodel.h"
#include "board/directions.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"
#include "board/movingthings.h"
#include "engine/heros.h"
#include "engine/scheduler.h"

#include <QtCore/QtMath>

#include <memory>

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
    m_changes.setFrameDuration(m_frameMs);
    m_changes.setSlideDuration(m_slideMs);
}

void Grid::setCellSize(qreal size)
{
    if (size <= 0 || qFuzzyCompare(size, m_cellSize))
        return;
    m_cellSize = size;
    emit cellSizeChanged();
}

int Grid::columns() const { return m_model->columns(); }
int Grid::rows() const { return m_model->rows(); }
int Grid::count() const { return m_model->count(); }

void Grid::setGhostMode(bool on)
{
    if (on == m_ghostMode)
        return;
    m_ghostMode = on;
    emit ghostModeChanged();
}

void Grid::setAnimationFieldDuration(int ms)
{
    if (ms == m_frameMs || ms < 0)
        return;
    m_frameMs = ms;
    m_changes.setFrameDuration(ms);
    emit animationFieldDurationChanged();
}

void Grid::setScene(BoardScene *scene)
{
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

// --- positions ------------------------------------------------------------------------------

int Grid::indexAt(QPointF position) const
{
    const int c = columns();
    if (c <= 0 || m_cellSize <= 0 || position.x() < 0 || position.y() < 0)
        return -1;
    const int col = int(std::floor(position.x() / m_cellSize));
    const int row = int(std::floor(position.y() / m_cellSize));
    if (col >= c || row >= rows())
        return -1;
    const int index = row * c + col;
    return m_model->contains(index) ? index : -1;
}

QPointF Grid::getNeighbourPosition(QPointF position, const QVariant &direction) const
{
    if (direction.typeId() != QMetaType::QString)
        return position;
    const QString d = direction.toString();
    if (d == Directions::RIGHT)
        return position + QPointF(m_cellSize, 0);
    if (d == Directions::LEFT)
        return position - QPointF(m_cellSize, 0);
    if (d == Directions::DOWN)
        return position + QPointF(0, m_cellSize);
    if (d == Directions::UP)
        return position - QPointF(0, m_cellSize);
    return position;
}

QPointF Grid::referencePoint(int index) const
{
    return Helpers::indexToReferencePoint(index, columns(), m_cellSize);
}

QPointF Grid::getFieldPosition(int index) const
{
    return Helpers::indexToPositionWithOffset(index, columns(), m_cellSize);
}

QVariantMap Grid::getStartCenter(const QString &hero) const
{
    const int index = m_model->startIndex(hero);
    return {{u"index"_s, index},
            {u"position"_s, index >= 0 ? getFieldPosition(index) : QPointF()}};
}

QPointF Grid::getTeleportPosition(QPointF position) const
{
    const int out = getTeleportPositionIndex(position);
    return out >= 0 ? getFieldPosition(out) : QPointF();
}

int Grid::getTeleportPositionIndex(QPointF position) const
{
    const int index = indexAt(position);
    if (index < 0)
        return -1;
    const int out = recordAt(index).dataOutIndex();
    return m_model->contains(out) ? out : -1;
}

// --- lookups --------------------------------------------------------------------------------

FieldRecord Grid::recordAt(int index) const
{
    return m_model->at(index);
}

FieldRecord Grid::fieldAt(QPointF position) const
{
    const int index = indexAt(position);
    return index >= 0 ? recordAt(index) : FieldRecord();
}

QVariantMap Grid::getField(QPointF position) const
{
    const int index = indexAt(position);
    if (index < 0)
        return {};
    QVariantMap copy = recordAt(index).values();
    copy.insert(K::index, index);
    return copy;
}

QVariantMap Grid::getFieldByIndex(int index) const
{
    return m_model->contains(index) ? recordAt(index).values() : QVariantMap();
}

QString Grid::typeAt(QPointF position) const
{
    const int index = indexAt(position);
    return index >= 0 ? recordAt(index).type() : QString();
}

bool Grid::typeIn(QPointF position, const QStringList &types) const
{
    const int index = indexAt(position);
    return index >= 0 && types.contains(recordAt(index).type());
}

QString Grid::getType(QPointF position) const { return typeAt(position); }
QString Grid::getItem(QPointF position) const { return fieldAt(position).item(); }

static std::optional<FieldRecord> neighbour(const BoardModel &model, int index, Helpers::Side side)
{
    const int n = Helpers::neighbourIndex(index, side, model.columns(), model.count());
    if (n < 0)
        return std::nullopt;
    return model.at(n);
}

std::optional<FieldRecord> Grid::getFieldAtRightByIndex(int index) const
{
    return neighbour(*m_model, index, Helpers::Side::Right);
}
std::optional<FieldRecord> Grid::getFieldAtLeftByIndex(int index) const
{
    return neighbour(*m_model, index, Helpers::Side::Left);
}
std::optional<FieldRecord> Grid::getFieldAtDownByIndex(int index) const
{
    return neighbour(*m_model, index, Helpers::Side::Bottom);
}
std::optional<FieldRecord> Grid::getFieldAtUpByIndex(int index) const
{
    return neighbour(*m_model, index, Helpers::Side::Top);
}

// --- questions ------------------------------------------------------------------------------

bool Grid::isField(QPointF position) const
{
    const int index = indexAt(position);
    if (index < 0)
        return false;
    const QString type = recordAt(index).type();
    return type != T::INVISIBLE && type != T::MOVE_FIELD_INVALID;
}

bool Grid::canEntry(QPointF position) const
{
    const int index = indexAt(position);
    if (index < 0)
        return false;
    static const QStringList blocking = {T::OBSTACLE, T::PUSH, T::SWITCH_DOOR, T::NPC,
                                         T::TOGGLE_ELEMENT, T::BULB, T::TORCH, T::FUSE_WIRE};
    return !blocking.contains(recordAt(index).type());
}

bool Grid::isCollectable(QPointF position) const { return typeIn(position, {T::GATHER}); }
bool Grid::isEmptyField(QPointF position) const { return typeIn(position, {T::EMPTY}); }

bool Grid::isUseable(QPointF position) const
{
    return typeIn(position, {T::CONTAINER, T::OBSTACLE, T::DEATH, T::DAMAGED_WIRE, T::FUSE,
                             T::DAMAGED_FUSE_WIRE});
}

bool Grid::canUsedWith(QPointF position, const QString &item) const
{
    const int index = indexAt(position);
    return index >= 0 && !item.isEmpty() && recordAt(index).dataKey() == item;
}

bool Grid::isClickable(QPointF position) const
{
    return typeIn(position, {T::TELEPORT_BUTTON, T::LIGHTS_BUTTON, T::DOOR_BUTTON, T::TRAPS_BUTTON});
}

bool Grid::isPushable(QPointF position, int dx, int dy) const
{
    const QPointF step(dx * m_cellSize, dy * m_cellSize);
    if ((dx == 0 && dy == 0) || indexAt(position + step) < 0 || indexAt(position + 2 * step) < 0)
        return false;
    return typeAt(position + step) == T::PUSH && typeAt(position + 2 * step) == T::EMPTY;
}

bool Grid::canMoveNpc(QPointF position, int dx, int dy) const
{
    const QPointF step(dx * m_cellSize, dy * m_cellSize);
    if ((dx == 0 && dy == 0) || indexAt(position) < 0 || indexAt(position + step) < 0)
        return false;
    return typeIn(position, {T::NPC_1, T::NPC_2}) && typeAt(position + step) == T::EMPTY;
}

bool Grid::isTeleport(QPointF position) const
{
    const int index = indexAt(position);
    if (index < 0)
        return false;
    const FieldRecord r = recordAt(index);
    if (!r.dataToggleState())
        return false;
    if (r.type() == T::TELEPORT)
        return true;
    return m_ghostMode && r.type() == T::GHOST && r.typeBeforeGhost() == T::TELEPORT;
}

bool Grid::isEndField(QPointF position) const { return typeAt(position) == T::END; }

bool Grid::isEndFieldByIndex(int index, const QString &hero) const
{
    if (!m_model->contains(index))
        return false;
    const FieldRecord r = recordAt(index);
    QString type = r.type();
    if (m_ghostMode && !r.typeBeforeGhost().isEmpty())
        type = r.typeBeforeGhost();
    return type == T::END || (!hero.isEmpty() && type == u"END_"_s + hero);
}

bool Grid::isAnyEndField(QPointF position) const
{
    return indexAt(position) >= 0 && typeAt(position).contains(T::END);
}

bool Grid::isBombAtField(QPointF position) const { return typeIn(position, {T::BOMB}); }

QString Grid::getTrap(QPointF position) const
{
    const FieldRecord r = fieldAt(position);
    return r.type() == T::DEATH ? r.dataDeathType() : QString();
}

bool Grid::isTrapTurnOn(QPointF position) const
{
    const FieldRecord r = fieldAt(position);
    return r.type() == T::TRAP && r.dataToggleState();
}

QString Grid::getTrapOrientation(QPointF position) const
{
    const QString overlay = fieldAt(position).foreground();
    if (overlay.contains(u"horizontal"_s))
        return u"horizontal"_s;
    if (overlay.contains(u"vertical"_s))
        return u"vertical"_s;
    return {};
}

bool Grid::isLightTurnOff(QPointF position) const
{
    const FieldRecord r = fieldAt(position);
    return (r.type() == T::BULB || r.type() == T::TORCH) && !r.dataToggleState();
}

bool Grid::isDanger(QPointF position) const
{
    const int index = indexAt(position);
    if (index < 0)
        return false;
    const FieldRecord r = recordAt(index);
    if (r.type() == T::MOVE_OBSTACLE || r.type() == T::MOVE_OBSTACLE_SLOT)
        return r.dataCurrentPosition() == index;
    return r.type() == T::SWAP_TRAP && r.dataToggleState();
}

bool Grid::isRequireEffect(QPointF position, const QString &effectName) const
{
    const FieldRecord r = fieldAt(position);
    return r.type() == T::SNAKES && r.dataEffect() == effectName;
}

bool Grid::shouldUpadateHp(QPointF position) const { return typeIn(position, {T::HP_ADD, T::HP_SUB}); }
bool Grid::shouldUpadateEnergy(QPointF position) const
{
    return typeIn(position, {T::ENERGY_ADD, T::ENERGY_SUB});
}

int Grid::getHp(QPointF position) const
{
    const FieldRecord r = fieldAt(position);
    if (r.type() == T::HP_ADD)
        return r.dataHp();
    if (r.type() == T::HP_SUB)
        return -r.dataHp();
    return 0;
}

bool Grid::isOneStepField(QPointF position) const { return typeIn(position, {T::ONE_STEP}); }

QString Grid::isCharacterAtField(QPointF position, const QString &accChar) const
{
    const int index = indexAt(position);
    if (index < 0)
        return {};
    const QString self = accChar.isEmpty() ? Heros::PLUNIO : accChar;
    for (const QString &other : m_model->getOtherCharacters(self)) {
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
// Each change is FieldChanges' own, applied to the cell the point hits.

void Grid::setField(QPointF position, const QVariantMap &field) { m_changes.merge(indexAt(position), field); }
void Grid::setFieldAtIndex(int index, const QVariantMap &field) { m_changes.merge(index, field); }
void Grid::updateItemCount(QPointF position, int count) { m_changes.updateItemCount(indexAt(position), count); }
void Grid::removeItem(QPointF position) { m_changes.removeItem(indexAt(position)); }
bool Grid::dropItem(QPointF position) { return m_changes.dropItem(indexAt(position)); }

Promise Grid::removeObstacle(QPointF position, const QStringList &frames, const QString &hero)
{
    Q_UNUSED(hero);
    return m_changes.removeObstacle(indexAt(position), frames);
}

Promise Grid::removeContainer(QPointF position, const QStringList &frames)
{
    return m_changes.removeContainer(indexAt(position), frames);
}

void Grid::removeFish(QPointF position) { m_changes.removeFish(indexAt(position)); }

Promise Grid::buildBridge(QPointF position, const QString &direction, const QString &hero)
{
    Q_UNUSED(hero);
    return m_changes.buildBridge(indexAt(position), direction);
}

void Grid::replaceWire(QPointF position) { m_changes.replaceWire(indexAt(position)); }
void Grid::setFire(QPointF position) { m_changes.setFire(indexAt(position)); }
void Grid::toggleField(QPointF position) { m_changes.toggle(indexAt(position)); }
void Grid::toggleFieldAtIndex(int index) { m_changes.toggle(index); }
void Grid::toggleDoorAtIndex(int index) { m_changes.toggleDoor(index); }
void Grid::toggleLight(int index) { m_changes.toggleLight(index); }
void Grid::updateOneStepField(QPointF position) { m_changes.crackFloor(indexAt(position)); }
void Grid::updateField(QPointF position, bool itemTaken) { m_changes.updateField(indexAt(position), itemTaken); }
int Grid::getEnergy(QPointF position) { return m_changes.takeEnergy(indexAt(position)); }
void Grid::removeOpponent(QPointF position) { m_changes.removeOpponent(indexAt(position)); }

Promise Grid::push(QPointF position, int dx, int dy)
{
    const QPointF step(dx * m_cellSize, dy * m_cellSize);
    const int from = indexAt(position + step);
    const int to = indexAt(position + 2 * step);
    return from < 0 || to < 0 ? Promise::resolved(m_scheduler, false) : m_changes.moveItem(from, to);
}

Promise Grid::pushNpc(QPointF position, int dx, int dy)
{
    const QPointF step(dx * m_cellSize, dy * m_cellSize);
    const int from = indexAt(position);
    const int to = indexAt(position + step);
    return from < 0 || to < 0 ? Promise::resolved(m_scheduler, false) : m_changes.moveItem(from, to);
}

void Grid::changeFieldForGhost(QPointF position) { m_changes.markForGhost(indexAt(position)); }
void Grid::unChangeFieldFromGhost(QPointF position) { m_changes.unmarkFromGhost(indexAt(position)); }

// --- ticks ----------------------------------------------------------------------------------

void Grid::setMovingThings(MovingThings *moving)
{
    disconnect(m_movingConnection);
    m_moving = moving;
    m_changes.setMovingThings(moving);
    if (!moving)
        return;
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
    return m_moving ? m_moving->updateFields() : Promise::resolved(m_scheduler);
}

Promise Grid::updateOpponents()
{
    return m_moving ? m_moving->updateOpponents() : Promise::resolved(m_scheduler);
}

} // namespace plunio
