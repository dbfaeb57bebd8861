/*
 * Writes the effects of actions into board cells as merges, so keys a change does not name keep
 * their values. Plain changes merge at once; the animated ones start on the scene's animations, or
 * on the object's own when no scene is set, and merge when that promise resolves. Those delayed
 * merges compare m_generation with the value it had at the start, since the board's signals raise
 * it when a new board arrives. Their promise resolves in either case, so a waiting action goes on.
 */
#include "board/fieldchanges.h"

#include "board/boardmodel.h"
#include "board/boardscene.h"
#include "board/directions.h"
#include "board/fieldtypes.h"
#include "board/helpers.h"
#include "board/movingthings.h"
#include "board/opponents.h"
#include "engine/scheduler.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace K = FieldKeys;
namespace T = FieldTypes;

// An explicit null for merging: the key stays in the record, but text() answers empty text for it
// and isNull() answers true.
static QVariant none()
{
    return QVariant::fromValue(nullptr);
}

FieldChanges::FieldChanges(BoardModel &board, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler), m_ownAnimations(&board, &scheduler),
      m_ownMoves(board, scheduler)
{
    // A new board ends every animation still writing into the old one.
    connect(&board, &BoardModel::boardChanged, this, [this] { ++m_generation; });
    // One new board may raise the counter twice if both signals fire. That does no harm, as the
    // counter is only compared for equality with an earlier value.
    connect(&board, &QAbstractItemModel::modelReset, this, [this] { ++m_generation; });
}

// The pointer is kept and used by later calls, so it has to be set to null before the scene is
// destroyed.
void FieldChanges::setScene(BoardScene *scene)
{
    m_scene = scene;
    // The scene has its own animations object, so it takes over the frame time set here earlier;
    // otherwise the speed would depend on whether a view is attached.
    if (scene)
        scene->animations()->setFrameDuration(m_ownAnimations.frameDuration());
}

// Sets both objects, so the speed stays the same when a scene is attached or detached later.
void FieldChanges::setFrameDuration(int ms)
{
    m_ownAnimations.setFrameDuration(ms);
    if (m_scene)
        m_scene->animations()->setFrameDuration(ms);
}

// Chosen anew on each call: an animation already running stays with the object it started on, and
// the next one follows the current scene.
CellAnimations &FieldChanges::animations() const
{
    return m_scene ? *m_scene->animations() : m_ownAnimations;
}

ItemMoves &FieldChanges::moves() const
{
    return m_scene ? *m_scene->moves() : m_ownMoves;
}

FieldRecord FieldChanges::at(int index) const
{
    return m_board.at(index);
}

// The index check that the short changes below rely on. Methods that call m_board.merge directly
// have to check contains() themselves.
void FieldChanges::merge(int index, const QVariantMap &field)
{
    if (m_board.contains(index))
        m_board.merge(index, field);
}

// Sets the count outright; updateField is the one that counts down from the stored value.
void FieldChanges::updateItemCount(int index, int count)
{
    merge(index, {{K::data_item_count, count}});
}

void FieldChanges::removeItem(int index)
{
    merge(index, {{K::type, T::EMPTY}, {K::foreground, QString()}, {K::item, none()}});
}

bool FieldChanges::dropItem(int index)
{
    if (!m_board.contains(index))
        return false;
    // EMPTY must match exactly, while the finish is matched by substring, so any type whose name
    // contains END's text also takes a bomb.
    const QString type = at(index).type();
    if (type != T::EMPTY && !type.contains(T::END))
        return false;
    m_board.merge(index, {{K::type, T::BOMB}, {K::foreground, u"bomb.png"_s}});
    return true;
}

Promise FieldChanges::afterAnimation(const Promise &animation, int index, const QVariantMap &commit)
{
    Promise done(m_scheduler);
    // Taken when the animation starts. If a new board raises the counter from 4 to 5 meanwhile,
    // the callback still holds 4 and leaves the cell alone, since the same index now names a cell
    // of another board.
    const quint64 generation = m_generation;
    animation.then([this, index, commit, generation, done](const QVariant &) {
        if (generation == m_generation)
            m_board.merge(index, commit);
        // Resolved outside the check, because a caller waiting on a board that was replaced would
        // otherwise never continue.
        done.resolve();
        return QVariant();
    });
    return done;
}

Promise FieldChanges::removeObstacle(int index, const QStringList &frames)
{
    if (!m_board.contains(index))
        return Promise::resolved(m_scheduler);
    const QVariantMap commit = {{K::type, T::EMPTY}, {K::foreground, QString()}, {K::item, none()},
                                {K::data_key, none()}};
    // Without frames there is nothing to wait for, so the record changes before the method returns
    // and the promise is already resolved.
    if (frames.isEmpty()) {
        m_board.merge(index, commit);
        return Promise::resolved(m_scheduler);
    }
    return afterAnimation(animations().removeObstacleAnimation(index, frames), index, commit);
}

Promise FieldChanges::removeContainer(int index, const QStringList &frames)
{
    if (!m_board.contains(index))
        return Promise::resolved(m_scheduler);
    // Besides what removeObstacle clears, the icon and the count go too, so that no trace of the
    // content is left on the floor cell.
    const QVariantMap commit = {{K::type, T::EMPTY}, {K::foreground, QString()}, {K::item, none()},
                                {K::data_key, none()}, {K::data_item_icon, none()},
                                {K::data_item_count, 0}};
    if (frames.isEmpty()) {
        m_board.merge(index, commit);
        return Promise::resolved(m_scheduler);
    }
    return afterAnimation(animations().openContainerAnimation(index, frames), index, commit);
}

// Writes the same death type and key that updateField gives a broken floor, so both kinds of water
// carry the same data.
void FieldChanges::removeFish(int index)
{
    merge(index, {{K::type, T::DEATH}, {K::foreground, QString()}, {K::item, none()},
                  {K::data_key, u"WOOD"_s}, {K::data_death_type, u"WATER"_s}});
}

Promise FieldChanges::buildBridge(int index, const QString &direction)
{
    if (!m_board.contains(index))
        return Promise::resolved(m_scheduler);
    // Read before the animation starts, so the commit writes back the picture the cell had at that
    // moment.
    const QString water = at(index).image();
    const Promise animation = animations().buildBridgeAnimation(index, Directions::orientationOf(direction));
    Promise done(m_scheduler);
    const quint64 generation = m_generation;
    animation.then([this, index, water, generation, done](const QVariant &) {
        // The bridge keeps the water's picture underneath and its last frame on top.
        if (generation == m_generation)
            m_board.merge(index, {{K::type, T::EMPTY}, {K::image, water}, {K::item, none()},
                                  {K::foreground, at(index).foreground()}, {K::data_key, none()}});
        done.resolve();
        return QVariant();
    });
    return done;
}

void FieldChanges::replaceWire(int index)
{
    if (!m_board.contains(index))
        return;
    // A copy taken before any output is switched, so the pictures and indexes used below are those
    // of the wire as it was found.
    const FieldRecord wire = at(index);
    // A missing input index reads as -1; the contains() check comes first, so an input that names
    // no cell counts as off.
    const bool inputOn = m_board.contains(wire.dataInIndex()) && at(wire.dataInIndex()).dataToggleState();
    if (inputOn) {
        for (int out : wire.dataOutIndexes())
            toggle(out);
    }
    // With the input on and outputs [7,8], cells 7 and 8 switch and the wire shows its close
    // image. With the input off, no output changes and it shows its open image.
    m_board.merge(index, {{K::type, T::REPAIRED_WIRE},
                          {K::foreground, inputOn ? wire.dataCloseImage() : wire.dataOpenImage()},
                          {K::item, none()}});
}

// The cell below a light that has come on is lit for good: it takes back its type.
static void lightBelow(BoardModel &board, int index)
{
    // A negative index means there is no cell below. prevType is not cleared, so lighting the same
    // cell again just writes the same type once more.
    const int below = Helpers::neighbourIndex(index, Helpers::Side::Bottom, board.columns(), board.count());
    if (below >= 0 && !board.at(below).prevType().isEmpty())
        board.merge(below, {{K::type, board.at(below).prevType()}});
}

void FieldChanges::setFire(int index)
{
    if (!m_board.contains(index))
        return;
    // The fuse's record is copied first: its output list and open image are still needed after the
    // outputs have switched.
    const FieldRecord fuse = at(index);
    const QList<int> outs = fuse.dataOutIndexes();
    for (int out : outs)
        toggle(out);
    // A second pass, so every output has switched before any cell below a torch gets its type
    // back.
    for (int out : outs) {
        if (m_board.contains(out) && at(out).type() == T::TORCH)
            lightBelow(m_board, out);
    }
    m_board.merge(index, {{K::type, T::FUSE}, {K::foreground, fuse.dataOpenImage()}, {K::item, none()}});
}

void FieldChanges::toggle(int index)
{
    if (m_board.contains(index))
        m_board.switchField(index);
}

// Switches the cell first and writes the open door type last, so that type stands whatever the
// switch has done.
void FieldChanges::toggleDoor(int index)
{
    if (!m_board.contains(index))
        return;
    m_board.switchField(index);
    m_board.merge(index, {{K::type, T::SWITCH_DOOR_OPEN}});
}

void FieldChanges::toggleLight(int index)
{
    if (!m_board.contains(index))
        return;
    m_board.switchField(index);
    // Lighting is for good: switching the lamp off again leaves the cell below lit.
    if (at(index).type() == T::BULB)
        lightBelow(m_board, index);
}

// The first of two stages: ONE_STEP is the type that updateField later turns into water.
void FieldChanges::crackFloor(int index)
{
    merge(index, {{K::type, T::ONE_STEP}, {K::image, u"field-crack-b.png"_s}, {K::foreground, QString()},
                  {K::item, none()}});
}

void FieldChanges::updateField(int index, bool itemTaken)
{
    if (!m_board.contains(index))
        return;
    // The type is read once and the branches exclude each other, so one call makes at most one
    // change. A GATHER cell with a count of 3 goes to 2, and only if the item was taken.
    const FieldRecord r = at(index);
    if (r.type() == T::GATHER && itemTaken) {
        m_board.merge(index, {{K::data_item_count, r.dataItemCount() - 1}});
    } else if (r.type() == T::ONE_STEP) {
        m_board.merge(index, {{K::type, T::DEATH}, {K::image, u"water11111111.png"_s},
                              {K::data_death_type, u"WATER"_s}, {K::data_key, u"WOOD"_s},
                              {K::foreground, QString()}, {K::item, none()}});
    }
}

int FieldChanges::takeEnergy(int index)
{
    if (!m_board.contains(index))
        return 0;
    // A copy, so the type and amount are still there after the merge. An amount of 5 gives 5 on
    // ENERGY_ADD and -5 on ENERGY_SUB; a second call finds EMPTY and gives 0.
    const FieldRecord r = at(index);
    if (r.type() != T::ENERGY_ADD && r.type() != T::ENERGY_SUB)
        return 0;
    m_board.merge(index, {{K::type, T::EMPTY}, {K::foreground, QString()}});
    return r.type() == T::ENERGY_ADD ? r.dataEnergy() : -r.dataEnergy();
}

void FieldChanges::removeOpponent(int index)
{
    if (!m_board.contains(index))
        return;
    const FieldRecord r = at(index);
    if (r.type() != T::OPPONENT && r.type() != T::OPPONENT_SLOT)
        return;
    // Flattens the path: sections [[3,4],[5]] give cells 3, 4 and 5. Without sections the opponent
    // stands on its own cell alone.
    QList<int> cells;
    for (const QList<int> &section : r.dataSections())
        cells << section;
    if (cells.isEmpty())
        cells << index;
    QVariantList positions;
    for (int cell : cells) {
        // Only the type changes, and the guarded merge() skips path indexes that are not on the
        // board.
        merge(cell, {{K::type, T::EMPTY}});
        positions << cell;
    }
    if (m_moving)
        m_moving->enemies()->removeFromPositions(positions);
}

Promise FieldChanges::moveItem(int from, int to)
{
    return moves().move(from, to);
}

void FieldChanges::markForGhost(int index)
{
    if (!m_board.contains(index))
        return;
    // An EMPTY cell becomes GHOST with EMPTY stored. Marked again, it stores EMPTY once more
    // rather than GHOST, which would lose the real type.
    const FieldRecord r = at(index);
    // A cell marked twice keeps its own type underneath, so unmarking restores it.
    const QString before = r.type() == T::GHOST && !r.typeBeforeGhost().isEmpty() ? r.typeBeforeGhost() : r.type();
    m_board.merge(index, {{K::type, T::GHOST}, {K::typeBeforeGhost, before}});
}

void FieldChanges::unmarkFromGhost(int index)
{
    if (!m_board.contains(index))
        return;
    const FieldRecord r = at(index);
    if (r.typeBeforeGhost().isEmpty())
        return;
    // Nulling the stored type makes a second unmark return early, so it cannot overwrite a type
    // given to the cell since.
    m_board.merge(index, {{K::type, r.typeBeforeGhost()}, {K::typeBeforeGhost, none()}});
}

} // namespace plunio
