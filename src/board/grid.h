#pragma once

#include "board/boardmodel.h"
#include "board/fieldchanges.h"
#include "board/fieldrecord.h"
#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <functional>
#include <optional>

namespace plunio {

class BoardModel;
class BoardScene;
class MovingThings;
class Scheduler;

// The rule book of the board: every question a hero's action asks about a field, and the
// changes an action makes to one (FieldChanges' own, applied to the cell a point hits).
// Positions are points in board pixels from the grid's top-left corner; a point hits the cell
// whose square contains it, and a point outside the grid hits no cell (questions answer false
// or empty, changes do nothing). Heroes ask with their reference point, 0.45 cell right of and
// 0.9 cell below their cell's corner.
//
// The animated changes (obstacle, chest, bridge) write their frames into the cell's
// `foreground` one per `animationFieldDuration` and commit the final record after the last
// one; a pushed box or figure stands on its new cell at once while its picture slides there.
// All timing goes through the scheduler, so the same program gives the same board in a test
// and in the game. The returned promises resolve once the change is committed.
class Grid : public QObject
{
    Q_OBJECT
    // The board's records.
    Q_PROPERTY(plunio::BoardModel *model READ model CONSTANT)
    // One cell's side in board pixels (> 0); the view sets it from its width / columns.
    Q_PROPERTY(qreal cellSize READ cellSize WRITE setCellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(int columns READ columns NOTIFY sizeChanged)
    Q_PROPERTY(int rows READ rows NOTIFY sizeChanged)
    // Ghost mode: cells marked by a ghost answer teleport and finish questions by the type
    // they had before the mark.
    Q_PROPERTY(bool ghostMode READ ghostMode WRITE setGhostMode NOTIFY ghostModeChanged)
    // Milliseconds each frame of a cell animation is shown (200).
    Q_PROPERTY(int animationFieldDuration READ animationFieldDuration WRITE setAnimationFieldDuration NOTIFY animationFieldDurationChanged)
    // Milliseconds the picture of a pushed box or figure slides when no board view draws it (700).
    Q_PROPERTY(int itemSlideDuration READ itemSlideDuration WRITE setItemSlideDuration NOTIFY itemSlideDurationChanged)

public:
    Grid(BoardModel *model, Scheduler &scheduler, QObject *parent = nullptr);

    BoardModel *model() const { return m_model; }
    Scheduler &scheduler() const { return m_scheduler; }
    qreal cellSize() const { return m_cellSize; }
    void setCellSize(qreal size);
    int columns() const;
    int rows() const;
    int count() const;
    bool ghostMode() const { return m_ghostMode; }
    void setGhostMode(bool on);
    int animationFieldDuration() const { return m_frameMs; }
    void setAnimationFieldDuration(int ms);
    int itemSlideDuration() const { return m_slideMs; }
    void setItemSlideDuration(int ms);

    // Where the heroes stand (board index, -1 when absent), for isCharacterAtField.
    using HeroPositionLookup = std::function<int(const QString &hero)>;
    void setHeroPositionLookup(HeroPositionLookup lookup) { m_heroPosition = std::move(lookup); }
    // The moving things the ticks drive; not owned, may be null (then nothing moves and the
    // ticks resolve at once).
    void setMovingThings(MovingThings *moving);
    MovingThings *movingThings() const { return m_moving; }
    // The board view's scene: when given, its cell animations show the frames and its sprites
    // carry pushed boxes and figures (the records change the same way); not owned.
    void setScene(BoardScene *scene);
    BoardScene *scene() const { return m_scene; }

    // --- positions and indexes -----------------------------------------------------------
    // The cell hit by the point, or -1.
    Q_INVOKABLE int indexAt(QPointF position) const;
    // The point moved one cell towards "RIGHT", "LEFT", "DOWN" or "UP"; any other direction
    // value (-1, "UNDER", a number) leaves it where it is.
    Q_INVOKABLE QPointF getNeighbourPosition(QPointF position, const QVariant &direction) const;
    // A hero's reference point in cell `index`.
    Q_INVOKABLE QPointF referencePoint(int index) const;
    // Sprite placement of cell `index` (corner moved by -0.05, -0.1 cell).
    Q_INVOKABLE QPointF getFieldPosition(int index) const;
    // {position, index} of the hero's START field; index -1 when it has none.
    Q_INVOKABLE QVariantMap getStartCenter(const QString &hero) const;
    Q_INVOKABLE QPointF getTeleportPosition(QPointF position) const;
    Q_INVOKABLE int getTeleportPositionIndex(QPointF position) const;

    // --- lookups ---------------------------------------------------------------------------
    // A copy of the record with "index" added; empty when the point hits no cell.
    Q_INVOKABLE QVariantMap getField(QPointF position) const;
    // The record at the point (an empty record off the board).
    FieldRecord fieldAt(QPointF position) const;
    Q_INVOKABLE QVariantMap getFieldByIndex(int index) const;
    Q_INVOKABLE QString getType(QPointF position) const;
    Q_INVOKABLE QString getItem(QPointF position) const;
    // The neighbour record by index arithmetic; none (the "INVALID_FIELD" case) past the edge.
    std::optional<FieldRecord> getFieldAtRightByIndex(int index) const;
    std::optional<FieldRecord> getFieldAtLeftByIndex(int index) const;
    std::optional<FieldRecord> getFieldAtDownByIndex(int index) const;
    std::optional<FieldRecord> getFieldAtUpByIndex(int index) const;

    // --- questions ---------------------------------------------------------------------------
    Q_INVOKABLE bool isField(QPointF position) const;
    Q_INVOKABLE bool canEntry(QPointF position) const;
    Q_INVOKABLE bool isCollectable(QPointF position) const;
    Q_INVOKABLE bool isEmptyField(QPointF position) const;
    Q_INVOKABLE bool isUseable(QPointF position) const;
    Q_INVOKABLE bool canUsedWith(QPointF position, const QString &item) const;
    Q_INVOKABLE bool isClickable(QPointF position) const;
    Q_INVOKABLE bool isPushable(QPointF position, int dx, int dy) const;
    Q_INVOKABLE bool canMoveNpc(QPointF position, int dx, int dy) const;
    Q_INVOKABLE bool isTeleport(QPointF position) const;
    Q_INVOKABLE bool isEndField(QPointF position) const;
    Q_INVOKABLE bool isEndFieldByIndex(int index, const QString &hero = QString()) const;
    Q_INVOKABLE bool isAnyEndField(QPointF position) const;
    Q_INVOKABLE bool isBombAtField(QPointF position) const;
    // The death type ("WATER") of a DEATH cell, else empty.
    Q_INVOKABLE QString getTrap(QPointF position) const;
    Q_INVOKABLE bool isTrapTurnOn(QPointF position) const;
    Q_INVOKABLE QString getTrapOrientation(QPointF position) const;
    Q_INVOKABLE bool isLightTurnOff(QPointF position) const;
    Q_INVOKABLE bool isDanger(QPointF position) const;
    Q_INVOKABLE bool isRequireEffect(QPointF position, const QString &effectName) const;
    Q_INVOKABLE bool shouldUpadateHp(QPointF position) const;
    Q_INVOKABLE bool shouldUpadateEnergy(QPointF position) const;
    Q_INVOKABLE int getHp(QPointF position) const;
    Q_INVOKABLE bool isOneStepField(QPointF position) const;
    // The first other hero (board order) standing on, or starting from, the cell; else empty.
    Q_INVOKABLE QString isCharacterAtField(QPointF position, const QString &accChar = QStringLiteral("main")) const;
    Q_INVOKABLE bool checkWin(const QString &item = QString()) const;

    // --- changes -------------------------------------------------------------------------------
    // All three merge (none replaces the record).
    Q_INVOKABLE void setField(QPointF position, const QVariantMap &field);
    Q_INVOKABLE void replaceField(QPointF position, const QVariantMap &field) { setField(position, field); }
    Q_INVOKABLE void setFieldAtIndex(int index, const QVariantMap &field);
    Q_INVOKABLE void updateItemCount(QPointF position, int count);
    Q_INVOKABLE void removeItem(QPointF position);
    Q_INVOKABLE void removeBomb(QPointF position) { removeItem(position); }
    Q_INVOKABLE bool dropItem(QPointF position);
    Promise removeObstacle(QPointF position, const QStringList &frames = {}, const QString &hero = {});
    Promise removeContainer(QPointF position, const QStringList &frames = {});
    Q_INVOKABLE void removeFish(QPointF position);
    Promise buildBridge(QPointF position, const QString &direction, const QString &hero = {});
    Q_INVOKABLE void replaceWire(QPointF position);
    Q_INVOKABLE void setFire(QPointF position);
    Q_INVOKABLE void toggleField(QPointF position);
    Q_INVOKABLE void toggleFieldAtIndex(int index);
    Q_INVOKABLE void toggleDoorAtIndex(int index);
    Q_INVOKABLE void toggleLight(int index);
    Q_INVOKABLE void updateOneStepField(QPointF position);
    Q_INVOKABLE void updateField(QPointF position, bool itemTaken = false);
    // Uses up an energy cell: its amount (negative for ENERGY_SUB), 0 elsewhere.
    Q_INVOKABLE int getEnergy(QPointF position);
    Q_INVOKABLE void removeOpponent(QPointF position);
    // The box one step away moves to the cell two steps away; resolves when its slide is over.
    Promise push(QPointF position, int dx, int dy);
    // The figure at the point steps one cell on; resolves when its slide is over.
    Promise pushNpc(QPointF position, int dx, int dy);
    Q_INVOKABLE void changeFieldForGhost(QPointF position);
    Q_INVOKABLE void unChangeFieldFromGhost(QPointF position);

    // --- ticks -------------------------------------------------------------------------------
    Q_INVOKABLE void init();
    Promise updateFields();
    Promise updateOpponents();

signals:
    void cellSizeChanged();
    void sizeChanged();
    void ghostModeChanged();
    void animationFieldDurationChanged();
    void itemSlideDurationChanged();
    void loaded();
    void updatedPositions(const QList<int> &positions);
    void boardClicked();

private:
    FieldRecord recordAt(int index) const;
    QString typeAt(QPointF position) const;
    bool typeIn(QPointF position, const QStringList &types) const;

    BoardModel *m_model;
    Scheduler &m_scheduler;
    MovingThings *m_moving = nullptr;
    BoardScene *m_scene = nullptr;
    QMetaObject::Connection m_movingConnection;
    HeroPositionLookup m_heroPosition;
    qreal m_cellSize = 1.0;
    bool m_ghostMode = false;
    int m_frameMs = 200;
    int m_slideMs = 700;
    FieldChanges m_changes;
};

} // namespace plunio
