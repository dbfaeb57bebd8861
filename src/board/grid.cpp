#include "board/grid.h"

#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "board/boardsprites.h"
#include "board/cellanimations.h"
#include "board/directions.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"
#include "board/movingthings.h"
#include "board/opponents.h"
#include "engine/scheduler.h"

#include <QtCore/QtMath>

#include <memory>

using namespace Qt::StringLiterals;

namespace plunio {

namespace K = FieldKeys;
namespace T = FieldTypes;

Grid::Grid(BoardModel *model, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_model(model), m_scheduler(scheduler)
{
    Q_ASSERT(model);
    connect(model, &BoardModel::columnsChanged, this, &Grid::sizeChanged);
    connect(model, &BoardModel::rowsChanged, this, &Grid::sizeChanged);
    // A new board ends every animation still writing into the old one.
    connect(model, &BoardModel::boardChanged, this, [this] { ++m_generation; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { ++m_generation; });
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
    if (m_scene)
        m_scene->animations()->setFrameDuration(ms);
    emit animationFieldDurationChanged();
}

void Grid::setScene(BoardScene *scene)
{
    m_scene = scene;
    if (scene)
        scene->animations()->setFrameDuration(m_frameMs);
}

void Grid::setItemSlideDuration(int ms)
{
    if (ms == m_slideMs || ms < 0)
        return;
    m_slideMs = ms;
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
    const QString self = accChar.isEmpty() ? u"main"_s : accChar;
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

void Grid::setField(QPointF position, const QVariantMap &field)
{
    const int index = indexAt(position);
    if (index >= 0)
        m_model->merge(index, field);
}

void Grid::setFieldAtIndex(int index, const QVariantMap &field)
{
    if (m_model->contains(index))
        m_model->merge(index, field);
}

void Grid::updateItemCount(QPointF position, int count)
{
    setField(position, {{K::data_item_count, count}});
}

static QVariantMap clearedCell()
{
    return {{K::type, T::EMPTY}, {K::foreground, QString()}, {K::item, QVariant::fromValue(nullptr)}};
}

void Grid::removeItem(QPointF position)
{
    setField(position, clearedCell());
}

bool Grid::dropItem(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return false;
    const QString type = recordAt(index).type();
    if (type != T::EMPTY && !type.contains(T::END))
        return false;
    m_model->merge(index, {{K::type, T::BOMB}, {K::foreground, u"bomb.png"_s}});
    return true;
}

Promise Grid::playFrames(int index, const QStringList &foregrounds, int tailFrames, const QVariantMap &commit)
{
    Promise done(m_scheduler);
    const quint64 generation = m_generation;
    const int steps = int(foregrounds.size());
    for (int k = 0; k < steps; ++k) {
        const QString frame = foregrounds.at(k);
        auto show = [this, index, frame, generation] {
            if (generation == m_generation)
                m_model->merge(index, {{K::foreground, frame}});
        };
        if (k == 0)
            show();
        else
            m_scheduler.after(k * m_frameMs, show);
    }
    const int total = (steps - 1 + tailFrames) * m_frameMs;
    auto finish = [this, index, commit, generation, done] {
        if (generation == m_generation)
            m_model->merge(index, commit);
        done.resolve();
    };
    if (total <= 0)
        m_scheduler.defer(finish);
    else
        m_scheduler.after(total, finish);
    return done;
}

Promise Grid::removeObstacle(QPointF position, const QStringList &frames, const QString &hero)
{
    Q_UNUSED(hero);
    const int index = indexAt(position);
    const QVariantMap commit = {{K::type, T::EMPTY}, {K::foreground, QString()},
                                {K::item, QVariant::fromValue(nullptr)},
                                {K::data_key, QVariant::fromValue(nullptr)}};
    if (index < 0)
        return Promise::resolved(m_scheduler);
    if (frames.isEmpty()) {
        m_model->merge(index, commit);
        return Promise::resolved(m_scheduler);
    }
    if (m_scene)
        return afterAnimation(m_scene->animations()->removeObstacleAnimation(index, frames), index, commit);
    QStringList shown;
    for (const QString &f : frames)
        shown << u"traps/"_s + f;
    // Each frame stays for one duration, then the overlay goes and the cell is cleared.
    return playFrames(index, shown, 1, commit);
}

Promise Grid::removeContainer(QPointF position, const QStringList &frames)
{
    const int index = indexAt(position);
    const QVariantMap commit = {{K::type, T::EMPTY}, {K::foreground, QString()},
                                {K::item, QVariant::fromValue(nullptr)},
                                {K::data_key, QVariant::fromValue(nullptr)},
                                {K::data_item_icon, QVariant::fromValue(nullptr)},
                                {K::data_item_count, 0}};
    if (index < 0)
        return Promise::resolved(m_scheduler);
    if (frames.isEmpty()) {
        m_model->merge(index, commit);
        return Promise::resolved(m_scheduler);
    }
    if (m_scene)
        return afterAnimation(m_scene->animations()->openContainerAnimation(index, frames), index, commit);
    return playFrames(index, frames, 1, commit);
}

void Grid::removeFish(QPointF position)
{
    setField(position, {{K::type, T::DEATH}, {K::foreground, QString()},
                        {K::item, QVariant::fromValue(nullptr)}, {K::data_key, u"WOOD"_s},
                        {K::data_death_type, u"WATER"_s}});
}

Promise Grid::buildBridge(QPointF position, const QString &direction, const QString &hero)
{
    Q_UNUSED(hero);
    const int index = indexAt(position);
    if (index < 0)
        return Promise::resolved(m_scheduler);
    const int orientation = Directions::orientationOf(direction);
    if (m_scene) {
        const QString water = recordAt(index).image();
        Promise done(m_scheduler);
        const quint64 generation = m_generation;
        m_scene->animations()->buildBridgeAnimation(index, orientation).then([this, index, water, generation, done](const QVariant &) {
            if (generation == m_generation)
                m_model->merge(index, {{K::type, T::EMPTY}, {K::image, water},
                                       {K::item, QVariant::fromValue(nullptr)},
                                       {K::foreground, recordAt(index).foreground()},
                                       {K::data_key, QVariant::fromValue(nullptr)}});
            done.resolve();
            return QVariant();
        });
        return done;
    }
    m_model->merge(index, {{K::orientation, orientation}});
    const QString last = u"bridge/action-use-object-5c.png"_s;
    const QVariantMap commit = {{K::type, T::EMPTY}, {K::image, recordAt(index).image()},
                                {K::item, QVariant::fromValue(nullptr)}, {K::foreground, last},
                                {K::data_key, QVariant::fromValue(nullptr)}};
    return playFrames(index,
                      {u"bridge/action-use-object-5a.png"_s, u"bridge/action-use-object-5b.png"_s, last},
                      0, commit);
}

void Grid::replaceWire(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return;
    const FieldRecord wire = recordAt(index);
    const bool inputOn = m_model->contains(wire.dataInIndex())
                         && recordAt(wire.dataInIndex()).dataToggleState();
    if (inputOn) {
        for (int out : wire.dataOutIndexes())
            toggleFieldAtIndex(out);
    }
    m_model->merge(index, {{K::type, T::REPAIRED_WIRE},
                           {K::foreground, inputOn ? wire.dataCloseImage() : wire.dataOpenImage()},
                           {K::item, QVariant::fromValue(nullptr)}});
}

void Grid::setFire(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return;
    const FieldRecord fuse = recordAt(index);
    const QList<int> outs = fuse.dataOutIndexes();
    for (int out : outs)
        toggleFieldAtIndex(out);
    for (int out : outs) {
        if (m_model->contains(out) && recordAt(out).type() == T::TORCH) {
            const int below = Helpers::neighbourIndex(out, Helpers::Side::Bottom, columns(), count());
            if (below >= 0 && !recordAt(below).prevType().isEmpty())
                m_model->merge(below, {{K::type, recordAt(below).prevType()}});
        }
    }
    m_model->merge(index, {{K::type, T::FUSE}, {K::foreground, fuse.dataOpenImage()},
                           {K::item, QVariant::fromValue(nullptr)}});
}

void Grid::toggleField(QPointF position)
{
    const int index = indexAt(position);
    if (index >= 0)
        m_model->switchField(index);
}

void Grid::toggleFieldAtIndex(int index)
{
    if (m_model->contains(index))
        m_model->switchField(index);
}

void Grid::toggleDoorAtIndex(int index)
{
    if (!m_model->contains(index))
        return;
    m_model->switchField(index);
    m_model->merge(index, {{K::type, T::SWITCH_DOOR_OPEN}});
}

void Grid::toggleLight(int index)
{
    if (!m_model->contains(index))
        return;
    m_model->switchField(index);
    if (recordAt(index).type() != T::BULB)
        return;
    // Lighting is for good: switching the lamp off again leaves the cell below lit.
    const int below = Helpers::neighbourIndex(index, Helpers::Side::Bottom, columns(), count());
    if (below >= 0 && !recordAt(below).prevType().isEmpty())
        m_model->merge(below, {{K::type, recordAt(below).prevType()}});
}

void Grid::updateOneStepField(QPointF position)
{
    setField(position, {{K::type, T::ONE_STEP}, {K::image, u"field-crack-b.png"_s},
                        {K::foreground, QString()}, {K::item, QVariant::fromValue(nullptr)}});
}

void Grid::updateField(QPointF position, bool itemTaken)
{
    const int index = indexAt(position);
    if (index < 0)
        return;
    const FieldRecord r = recordAt(index);
    if (r.type() == T::GATHER && itemTaken) {
        m_model->merge(index, {{K::data_item_count, r.dataItemCount() - 1}});
    } else if (r.type() == T::ONE_STEP) {
        m_model->merge(index, {{K::type, T::DEATH}, {K::image, u"water11111111.png"_s},
                               {K::data_death_type, u"WATER"_s}, {K::data_key, u"WOOD"_s},
                               {K::foreground, QString()}, {K::item, QVariant::fromValue(nullptr)}});
    }
}

int Grid::getEnergy(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return 0;
    const FieldRecord r = recordAt(index);
    if (r.type() != T::ENERGY_ADD && r.type() != T::ENERGY_SUB)
        return 0;
    m_model->merge(index, {{K::type, T::EMPTY}, {K::foreground, QString()}});
    return r.type() == T::ENERGY_ADD ? r.dataEnergy() : -r.dataEnergy();
}

void Grid::removeOpponent(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return;
    const FieldRecord r = recordAt(index);
    if (r.type() != T::OPPONENT && r.type() != T::OPPONENT_SLOT)
        return;
    QList<int> cells;
    for (const QList<int> &section : r.dataSections())
        cells << section;
    if (cells.isEmpty())
        cells << index;
    for (int cell : cells) {
        if (m_model->contains(cell))
            m_model->merge(cell, {{K::type, T::EMPTY}});
    }
    if (m_moving) {
        QVariantList positions;
        for (int cell : cells)
            positions << cell;
        m_moving->enemies()->removeFromPositions(positions);
    }
}

Promise Grid::afterAnimation(const Promise &animation, int index, const QVariantMap &commit)
{
    Promise done(m_scheduler);
    const quint64 generation = m_generation;
    animation.then([this, index, commit, generation, done](const QVariant &) {
        if (generation == m_generation)
            m_model->merge(index, commit);
        done.resolve();
        return QVariant();
    });
    return done;
}

Promise Grid::moveItem(int from, int to, bool figure)
{
    if (from < 0 || to < 0)
        return Promise::resolved(m_scheduler);
    const QString kind = figure ? u"npc"_s : u"push"_s;
    const QString picture = figure ? recordAt(from).foreground() : u"action-push-object-1.png"_s;
    if (m_scene) {
        emit itemMoveStarted(from, to, kind, picture, BoardSprites::AnimationDuration);
        return m_scene->boardSprites()->moveItem(from, to);
    }
    m_model->merge(from, BoardSprites::leftCell());
    emit itemMoveStarted(from, to, kind, picture, m_slideMs);
    const QVariantMap landed = BoardSprites::landedCell(!figure, picture);
    Promise done(m_scheduler);
    const quint64 generation = m_generation;
    m_scheduler.after(m_slideMs, [this, to, landed, generation, done] {
        if (generation == m_generation)
            m_model->merge(to, landed);
        done.resolve();
    });
    return done;
}

Promise Grid::push(QPointF position, int dx, int dy)
{
    const QPointF step(dx * m_cellSize, dy * m_cellSize);
    return moveItem(indexAt(position + step), indexAt(position + 2 * step), false);
}

Promise Grid::pushNpc(QPointF position, int dx, int dy)
{
    const QPointF step(dx * m_cellSize, dy * m_cellSize);
    return moveItem(indexAt(position), indexAt(position + step), true);
}

void Grid::changeFieldForGhost(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return;
    const FieldRecord r = recordAt(index);
    // A cell marked twice keeps its own type underneath, so unmarking restores it.
    const QString before = r.type() == T::GHOST && !r.typeBeforeGhost().isEmpty()
                               ? r.typeBeforeGhost() : r.type();
    m_model->merge(index, {{K::type, T::GHOST}, {K::typeBeforeGhost, before}});
}

void Grid::unChangeFieldFromGhost(QPointF position)
{
    const int index = indexAt(position);
    if (index < 0)
        return;
    const FieldRecord r = recordAt(index);
    if (r.typeBeforeGhost().isEmpty())
        return;
    m_model->merge(index, {{K::type, r.typeBeforeGhost()},
                           {K::typeBeforeGhost, QVariant::fromValue(nullptr)}});
}

// --- ticks ----------------------------------------------------------------------------------

void Grid::setMovingThings(MovingThings *moving)
{
    disconnect(m_movingConnection);
    m_moving = moving;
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
