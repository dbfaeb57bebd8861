#pragma once

#include "characters/effects.h"
#include "engine/promise.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

namespace plunio {

class Effects;
class GlobalVariables;
class Grid;
class BoardPanel;

// One hero on the board (main, b1 or b2): its action state, the action pipeline that checks
// and performs each task and answers it with a result record, and what its sprite shows.
//
// makeAction() never answers synchronously: the promise resolves (on a later scheduler pass)
// with the result record {type, robot, data, ...}. Moves answer when the slide has ended
// (`speed` ms), bumps after the bump frames, collects after the collect frames, chest, rock
// and bridge uses after the cell's frames. A hero that is busy or dead answers SKIPPED.
//
// The sprite (Robot.qml) draws what the hero announces: the `cell` it stands on, reached over
// `slideDuration` (0 for a jump), `orientation`, the current `animationFrame`, and the death
// state. The hero knows no pixels: the view turns the cell into a place on the board as large
// as it is drawn. Heroes are made by the board panel, one per START field, and live for one
// level load.
class Hero : public QObject
{
    Q_OBJECT
    // 0 right, 1 down, 2 left, 3 up.
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    // Board index of the hero's field (-1 before it is placed).
    Q_PROPERTY(int currentPosition READ currentPosition NOTIFY currentPositionChanged)
    // Board index of the field before the last move attempt (-1 at start).
    Q_PROPERTY(int prevPosition READ prevPosition NOTIFY prevPositionChanged)
    // An action is in progress: further tasks answer SKIPPED.
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // The hero is dead; it answers SKIPPED from now on.
    Q_PROPERTY(bool death READ death NOTIFY deathChanged)
    // Moves spend energy and energy cells act (the level's battery setting).
    Q_PROPERTY(bool batteryMode READ batteryMode WRITE setBatteryMode NOTIFY batteryModeChanged)
    // Energy 0..maxEnergy, start 100; 10 per move in battery mode.
    Q_PROPERTY(int energy READ energy WRITE setEnergy NOTIFY energyChanged)
    // Ceiling of energy received by a transfer (200).
    Q_PROPERTY(int maxEnergy READ maxEnergy CONSTANT)
    // In ghost mode: every board index the hero has stood on, the start included.
    Q_PROPERTY(QVariantList path READ pathList NOTIFY pathChanged)
    // Single-player: the hero stood on the finish with nothing left to gather.
    Q_PROPERTY(bool isAtEndField READ isAtEndField WRITE setIsAtEndField NOTIFY isAtEndFieldChanged)
    // Single-player: after some action something was still left to gather.
    Q_PROPERTY(bool notCollectAll READ notCollectAll WRITE setNotCollectAll NOTIFY notCollectAllChanged)
    // Active effects {effect, round}.
    Q_PROPERTY(plunio::Effects *effects READ effects CONSTANT)
    // Slide duration in ms for the next move (half the step length; 3/4 onto a platform).
    Q_PROPERTY(int speed READ speed NOTIFY speedChanged)
    // Board index of the cell the hero stands on and is drawn on (-1 before it is placed). It
    // differs from currentPosition after a refused move (which names the refused cell) and
    // during a platform ride (which carries the hero along).
    Q_PROPERTY(int cell READ cell NOTIFY cellChanged)
    // How long the sprite takes to reach `cell` (0: it jumps there).
    Q_PROPERTY(int slideDuration READ slideDuration NOTIFY cellChanged)
    // The sprite has been placed on the board.
    Q_PROPERTY(bool placed READ placed NOTIFY placedChanged)
    // Set by the first bump: the orientation pictures stay hidden from then on.
    Q_PROPERTY(bool isAnimated READ isAnimated NOTIFY isAnimatedChanged)
    // The animation frame shown over the hero: a name under media/<theme>/animations/
    // without extension ("edge-right/step-2", "object_primary_1"), or empty.
    Q_PROPERTY(QString animationFrame READ animationFrame NOTIFY animationFrameChanged)
    // The characters table role of the death picture ("bomb_death_image", ...), or empty.
    Q_PROPERTY(QString deathPicture READ deathPicture NOTIFY deathChanged)
    // The hero shrinks away (death without a picture): scale to 0 over 500 ms.
    Q_PROPERTY(bool vanishing READ vanishing NOTIFY deathChanged)

public:
    static constexpr int energyPerField = 10;
    static constexpr int startEnergy = 100;
    static constexpr int startHealth = 20;
    static constexpr int bumpFrames = 4;
    static constexpr int bumpRestFrames = 3;

    // Made by the board panel, which must outlive it.
    Hero(const QString &id, BoardPanel *panel, QObject *parent = nullptr);
    ~Hero() override;

    QString id() const { return objectName(); }

    // Performs one action record {type: "CREATE_TASK", data: {name, data: {...}}}. `context`
    // is the step's local context; `globals` the engine's store (the panel's when null).
    // Rejects only with a WRONG_ACTION record, for an action name no hero action has.
    Promise makeAction(const QVariantMap &action, const QVariantMap &context = {},
                       GlobalVariables *globals = nullptr);

    // Puts the hero on its START field (keeps orientation, death, energy and effects).
    Q_INVOKABLE void init();
    // Ends a platform ride.
    Q_INVOKABLE void refresh();
    // Kills the hero with the outcome's reason ("bomb", "HOLE_v", "HOLE_h", "energy", other).
    Q_INVOKABLE void deathAction(const QString &reason);
    // Publishes FIELD_<CURRENT|TOP|RIGHT|BOTTOM|LEFT>_<hero>.
    Q_INVOKABLE void updateFieldsVariable();

    // Sprite operations, each resolving when its animation has ended.
    void putOn(int cell);
    Promise moveTo(int cell);
    Promise edgeCollision(int orientation);
    Promise collect(const QString &item);
    // The collect frames of an item (empty for an item without any).
    static QStringList collectFrames(const QString &item);
    // The frames of a chest or obstacle opened with `key`.
    static QStringList getStatesOfField(const QString &key);

    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int currentPosition() const { return m_currentPosition; }
    int prevPosition() const { return m_prevPosition; }
    bool running() const { return m_running; }
    bool death() const { return m_death; }
    bool batteryMode() const { return m_batteryMode; }
    void setBatteryMode(bool on);
    int energy() const { return m_energy; }
    void setEnergy(int energy);
    int maxEnergy() const { return 200; }
    const QList<int> &path() const { return m_path; }
    QVariantList pathList() const;
    bool isAtEndField() const { return m_isAtEndField; }
    void setIsAtEndField(bool on);
    bool notCollectAll() const { return m_notCollectAll; }
    void setNotCollectAll(bool on);
    Effects *effects() const { return m_effects; }
    int speed() const { return m_speed; }
    int cell() const { return m_cell; }
    int slideDuration() const { return m_slideDuration; }
    bool placed() const { return m_placed; }
    bool isAnimated() const { return m_isAnimated; }
    QString animationFrame() const { return m_animationFrame; }
    QString deathPicture() const { return m_deathPicture; }
    bool vanishing() const { return m_vanishing; }
    bool riding() const { return m_riding; }

signals:
    void orientationChanged();
    void currentPositionChanged();
    void prevPositionChanged();
    void runningChanged();
    void deathChanged();
    void batteryModeChanged();
    void energyChanged();
    void pathChanged();
    void isAtEndFieldChanged();
    void notCollectAllChanged();
    void speedChanged();
    void cellChanged();
    void placedChanged();
    void isAnimatedChanged();
    void animationFrameChanged();
    // One per resolved action (the dispatcher emits it) and one more per teleport jump.
    void moveMaked();

private:
    friend class HeroPipeline;

    void setRunning(bool on);
    void setDeath(bool on);
    void setCurrentPosition(int index);
    void setPrevPosition(int index);
    void setSpeed(int ms);
    void setCell(int cell, int slideMs);
    void setAnimationFrame(const QString &frame);
    Promise playFrames(const QStringList &frames, int restFrames);
    void followPlatform();
    // Publishes FIELD_CURRENT_<hero> and, unless `currentOnly`, the four neighbours' globals.
    void publishFields(bool currentOnly);

    BoardPanel *m_panel;
    Effects *m_effects;
    GlobalVariables *m_actionGlobals = nullptr;
    QMetaObject::Connection m_ride;
    int m_orientation = 1;
    int m_currentPosition = -1;
    int m_prevPosition = -1;
    bool m_running = false;
    bool m_death = false;
    bool m_batteryMode = false;
    int m_energy = startEnergy;
    QList<int> m_path;
    bool m_isAtEndField = false;
    bool m_notCollectAll = false;
    int m_speed = 400;
    bool m_speedFollowsStep = true;
    int m_cell = -1;
    int m_slideDuration = 0;
    bool m_placed = false;
    bool m_isAnimated = false;
    bool m_riding = false;
    QString m_animationFrame;
    QString m_deathPicture;
    bool m_vanishing = false;
    quint64 m_frameRun = 0;
};

} // namespace plunio
