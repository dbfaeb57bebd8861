#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

// The level's end condition as the win rules read it. For the states "any", "all" and
// "all-same-time" the flags are implied (false, true, true).
struct EndCondition
{
    QString state = QStringLiteral("specific");
    bool hero1 = true;
    bool hero2 = false;

    // The condition with the flags the state implies.
    EndCondition normalized() const;
    // The heroes whose finish a single-player program's end judges: the ones "specific" names,
    // Plunio and b1 for "all", "all-same-time" and "any".
    QStringList finishers() const;
    // One of the finishers on its finish is enough ("any"); otherwise every one must be there.
    bool anyFinisherWins() const { return state == QStringLiteral("any"); }
};

// What the heroes need of the rest of the game: the level settings (end condition, mode), the
// run's speeds, the ghost and host flags, and the game controller's two event hooks. The game
// wires the settings model, the editor controller and the game controller into it; tests set
// the values directly. Durations are milliseconds.
class HeroEnvironment : public QObject
{
    Q_OBJECT
    // Length of one step of the run; heroes slide in half of it (400 normal, 200 fast).
    Q_PROPERTY(int robotSpeed READ robotSpeed WRITE setRobotSpeed NOTIFY robotSpeedChanged)
    // Duration of one frame of a cell, collect or bump animation (200).
    Q_PROPERTY(int animationFieldDuration READ animationFieldDuration WRITE setAnimationFieldDuration NOTIFY animationFieldDurationChanged)
    // The mission mode 0..6 of the level (0: single player).
    Q_PROPERTY(int modeNumber READ modeNumber WRITE setModeNumber NOTIFY modeNumberChanged)
    // In a two-player mission: the pair plays together (co-operation) rather than as rivals.
    Q_PROPERTY(bool coop READ coop WRITE setCoop NOTIFY coopChanged)
    // Ghost paths are replayed and marked (mode 6).
    Q_PROPERTY(bool ghostMode READ ghostMode WRITE setGhostMode NOTIFY ghostModeChanged)
    // The game runs as the two-player host (host-only refusal records).
    Q_PROPERTY(bool isServer READ isServer WRITE setIsServer NOTIFY isServerChanged)

public:
    using CollisionHook = std::function<void(const QString &hero, const QVariantMap &field)>;
    using MessageHook = std::function<void(const QString &type, const QString &note)>;

    explicit HeroEnvironment(QObject *parent = nullptr);

    int robotSpeed() const { return m_robotSpeed; }
    void setRobotSpeed(int ms);
    int animationFieldDuration() const { return m_animationFieldDuration; }
    void setAnimationFieldDuration(int ms);
    int modeNumber() const { return m_modeNumber; }
    void setModeNumber(int mode);
    bool coop() const { return m_coop; }
    void setCoop(bool on);
    bool ghostMode() const { return m_ghostMode; }
    void setGhostMode(bool on);
    bool isServer() const { return m_isServer; }
    void setIsServer(bool on);

    // Normalised end condition (see EndCondition).
    virtual EndCondition endCondition() const { return m_endCondition.normalized(); }
    void setEndCondition(const EndCondition &condition) { m_endCondition = condition; }
    // Sets the condition from the settings model's {state, hero1, hero2} (booleans or "on").
    Q_INVOKABLE void setEndConditionMap(const QVariantMap &condition);

    // The collision event of a hero that has just moved onto `field`.
    virtual void sendCollisionMessage(const QString &hero, const QVariantMap &field);
    // Starts the event loops of a message; `note` is empty for a message without one.
    virtual void sendMessageEvent(const QString &type, const QString &note);
    void setCollisionHook(CollisionHook hook) { m_collisionHook = std::move(hook); }
    void setMessageHook(MessageHook hook) { m_messageHook = std::move(hook); }

signals:
    void robotSpeedChanged();
    void animationFieldDurationChanged();
    void modeNumberChanged();
    void coopChanged();
    void ghostModeChanged();
    void isServerChanged();

private:
    int m_robotSpeed = 400;
    int m_animationFieldDuration = 200;
    int m_modeNumber = 0;
    bool m_coop = false;
    bool m_ghostMode = false;
    bool m_isServer = false;
    EndCondition m_endCondition;
    CollisionHook m_collisionHook;
    MessageHook m_messageHook;
};

} // namespace plunio
