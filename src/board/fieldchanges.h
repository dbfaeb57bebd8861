#pragma once

#include "board/cellanimations.h"
#include "board/fieldrecord.h"
#include "board/itemmoves.h"
#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace plunio {

class BoardModel;
class BoardScene;
class MovingThings;
class Scheduler;

// Every change a hero's action makes to the board's cells, by cell index; an index that names
// no cell changes nothing. The animated changes (an obstacle breaking, a chest opening, a
// bridge being built) play through CellAnimations and commit their final record once the last
// frame has had its time; boxes and figures move through ItemMoves. When a board view shows
// the board, its scene's animations and sprites are the ones used, so the records change the
// same way with or without a view. The returned promises resolve once the change is committed.
class FieldChanges : public QObject
{
    Q_OBJECT
public:
    FieldChanges(BoardModel &board, Scheduler &scheduler, QObject *parent = nullptr);

    // The board view's scene (not owned, may be null: the changes' own animations are used).
    void setScene(BoardScene *scene);
    // The frame time of the animations, and the slide time of moves drawn by no view.
    void setFrameDuration(int ms);
    void setSlideDuration(int ms) { m_ownMoves.setSlideDuration(ms); }
    // The moving things whose enemies a removed opponent leaves (not owned, may be null).
    void setMovingThings(MovingThings *moving) { m_moving = moving; }

    // Merges the keys into the record.
    void merge(int index, const QVariantMap &field);
    void updateItemCount(int index, int count);
    // The cell becomes plain floor with no overlay and no item.
    void removeItem(int index);
    // A bomb on a floor or finish cell; false (nothing changes) elsewhere.
    bool dropItem(int index);
    // Plays the frames ("traps/" + name each), then the cell becomes floor.
    Promise removeObstacle(int index, const QStringList &frames);
    // Plays the frames, then the cell becomes floor without the chest's content.
    Promise removeContainer(int index, const QStringList &frames);
    // The fish is caught: the cell becomes water that wood can bridge.
    void removeFish(int index);
    // Builds a bridge over the water in the direction given; the cell becomes floor.
    Promise buildBridge(int index, const QString &direction);
    // A repaired wire passes its input on: when the input is on, its outputs switch.
    void replaceWire(int index);
    // A lit fuse switches its outputs and lights the cells below torches it lit.
    void setFire(int index);
    void toggle(int index);
    void toggleDoor(int index);
    // Switches a lamp or torch; a lamp lights the cell below it for good.
    void toggleLight(int index);
    // The cracked floor a hero has stepped off cracks further.
    void crackFloor(int index);
    // After a hero has left the cell: a gathered item is counted down, a cracked floor breaks
    // into water.
    void updateField(int index, bool itemTaken);
    // Uses up an energy cell: its amount (negative for ENERGY_SUB), 0 elsewhere.
    int takeEnergy(int index);
    // The enemy and every cell of its path become floor.
    void removeOpponent(int index);
    // The box or figure on `from` moves to `to` (see ItemMoves::move).
    Promise moveItem(int from, int to);
    // Ghost marks: the cell answers as GHOST, keeping its own type underneath.
    void markForGhost(int index);
    void unmarkFromGhost(int index);

private:
    CellAnimations &animations() const;
    ItemMoves &moves() const;
    FieldRecord at(int index) const;
    // Commits the record when the animation has ended, unless a new board came meanwhile.
    Promise afterAnimation(const Promise &animation, int index, const QVariantMap &commit);

    BoardModel &m_board;
    Scheduler &m_scheduler;
    BoardScene *m_scene = nullptr;
    MovingThings *m_moving = nullptr;
    mutable CellAnimations m_ownAnimations;
    mutable ItemMoves m_ownMoves;
    quint64 m_generation = 0;
};

} // namespace plunio
