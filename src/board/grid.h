#pragma once

#include "board/boardmodel.h"
#include "board/fieldchanges.h"
#include "board/fieldrecord.h"
#include "engine/promise.h"

#include <QtCore/QObject>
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
// changes an action makes to one (FieldChanges' own). Every operation names its cell by board
// index; an index that names no cell (-1 past the board's edge) finds nothing (questions answer
// false or empty, changes do nothing). Pixels are the board view's business: no rule depends on
// how large or how late the board is drawn.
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

    // --- cells ----------------------------------------------------------------------------
    // The neighbour of cell `index` towards "RIGHT", "LEFT", "DOWN" or "UP", -1 past the board's
    // edge; any other direction value (-1, "UNDER", a number) names the cell itself.
    Q_INVOKABLE int neighbour(int index, const QVariant &direction) const;
    // The cell `dx` columns and `dy` rows away, -1 when that is off the board (no wrapping).
    int offset(int index, int dx, int dy) const;
    // The teleport's exit cell, or -1.
    Q_INVOKABLE int getTeleportPositionIndex(int index) const;

    // --- lookups ---------------------------------------------------------------------------
    // A copy of the record with "index" added; empty for no cell.
    Q_INVOKABLE QVariantMap getField(int index) const;
    // The record of the cell (an empty record for no cell).
    FieldRecord fieldAt(int index) const;
    Q_INVOKABLE QVariantMap getFieldByIndex(int index) const;
    Q_INVOKABLE QString getType(int index) const;
    Q_INVOKABLE QString getItem(int index) const;
    // The neighbour record by index arithmetic; none (the "INVALID_FIELD" case) past the edge.
    std::optional<FieldRecord> getFieldAtRightByIndex(int index) const;
    std::optional<FieldRecord> getFieldAtLeftByIndex(int index) const;
    std::optional<FieldRecord> getFieldAtDownByIndex(int index) const;
    std::optional<FieldRecord> getFieldAtUpByIndex(int index) const;

    // --- questions ---------------------------------------------------------------------------
    Q_INVOKABLE bool isField(int index) const;
    Q_INVOKABLE bool canEntry(int index) const;
    Q_INVOKABLE bool isCollectable(int index) const;
    Q_INVOKABLE bool isEmptyField(int index) const;
    Q_INVOKABLE bool isUseable(int index) const;
    Q_INVOKABLE bool canUsedWith(int index, const QString &item) const;
    Q_INVOKABLE bool isClickable(int index) const;
    // A box one step from the cell that can go one step further, onto floor.
    Q_INVOKABLE bool isPushable(int index, int dx, int dy) const;
    Q_INVOKABLE bool canMoveNpc(int index, int dx, int dy) const;
    Q_INVOKABLE bool isTeleport(int index) const;
    Q_INVOKABLE bool isEndField(int index) const;
    Q_INVOKABLE bool isEndFieldByIndex(int index, const QString &hero = QString()) const;
    Q_INVOKABLE bool isAnyEndField(int index) const;
    Q_INVOKABLE bool isBombAtField(int index) const;
    // The death type ("WATER") of a DEATH cell, else empty.
    Q_INVOKABLE QString getTrap(int index) const;
    Q_INVOKABLE bool isTrapTurnOn(int index) const;
    Q_INVOKABLE QString getTrapOrientation(int index) const;
    Q_INVOKABLE bool isLightTurnOff(int index) const;
    Q_INVOKABLE bool isDanger(int index) const;
    Q_INVOKABLE bool isRequireEffect(int index, const QString &effectName) const;
    Q_INVOKABLE bool shouldUpadateHp(int index) const;
    Q_INVOKABLE bool shouldUpadateEnergy(int index) const;
    Q_INVOKABLE int getHp(int index) const;
    Q_INVOKABLE bool isOneStepField(int index) const;
    // The first other hero (board order) standing on, or starting from, the cell; else empty.
    Q_INVOKABLE QString isCharacterAtField(int index, const QString &accChar = QStringLiteral("main")) const;
    Q_INVOKABLE bool checkWin(const QString &item = QString()) const;

    // --- changes -------------------------------------------------------------------------------
    // Both merge (neither replaces the record).
    Q_INVOKABLE void setField(int index, const QVariantMap &field);
    Q_INVOKABLE void setFieldAtIndex(int index, const QVariantMap &field) { setField(index, field); }
    Q_INVOKABLE void updateItemCount(int index, int count);
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void removeBomb(int index) { removeItem(index); }
    Q_INVOKABLE bool dropItem(int index);
    Promise removeObstacle(int index, const QStringList &frames = {});
    Promise removeContainer(int index, const QStringList &frames = {});
    Q_INVOKABLE void removeFish(int index);
    Promise buildBridge(int index, const QString &direction);
    Q_INVOKABLE void replaceWire(int index);
    Q_INVOKABLE void setFire(int index);
    Q_INVOKABLE void toggleField(int index);
    Q_INVOKABLE void toggleDoorAtIndex(int index);
    Q_INVOKABLE void toggleLight(int index);
    Q_INVOKABLE void updateOneStepField(int index);
    Q_INVOKABLE void updateField(int index, bool itemTaken = false);
    // Uses up an energy cell: its amount (negative for ENERGY_SUB), 0 elsewhere.
    Q_INVOKABLE int getEnergy(int index);
    Q_INVOKABLE void removeOpponent(int index);
    // The box one step away moves to the cell two steps away; resolves when its slide is over.
    Promise push(int index, int dx, int dy);
    // The figure on the cell steps one cell on; resolves when its slide is over.
    Promise pushNpc(int index, int dx, int dy);
    Q_INVOKABLE void changeFieldForGhost(int index);
    Q_INVOKABLE void unChangeFieldFromGhost(int index);

    // --- ticks -------------------------------------------------------------------------------
    Q_INVOKABLE void init();
    Promise updateFields();
    Promise updateOpponents();

signals:
    void sizeChanged();
    void ghostModeChanged();
    void animationFieldDurationChanged();
    void itemSlideDurationChanged();
    void updatedPositions(const QList<int> &positions);
    void boardClicked();

private:
    FieldRecord recordAt(int index) const;
    bool typeIn(int index, const QStringList &types) const;

    BoardModel *m_model;
    Scheduler &m_scheduler;
    MovingThings *m_moving = nullptr;
    BoardScene *m_scene = nullptr;
    QMetaObject::Connection m_movingConnection;
    HeroPositionLookup m_heroPosition;
    bool m_ghostMode = false;
    int m_frameMs = 200;
    int m_slideMs = 700;
    FieldChanges m_changes;
};

} // namespace plunio
