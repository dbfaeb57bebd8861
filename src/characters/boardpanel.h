#pragma once

#include "board/grid.h"
#include "board/heropositions.h"
#include "board/levelserializable.h"
#include "engine/promise.h"
#include "engine/taskdispatcher.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariantMap>

namespace plunio {

class ActionSounds;
class Ghost;
class GlobalVariables;
class Grid;
class Hero;
class HeroEnvironment;
class Scheduler;

// The board panel: the field rules of the board and, over them, one hero and one ghost for
// every START field, in board order. The heroes and ghosts are made afresh whenever the board
// model gets a new board (so at every level load) and destroyed with the next one. It owns the
// level file's "ghosts" key (the ghost paths).
//
// The game controller dispatches tasks with dispatchTask() (or getCharacter(id)->makeAction),
// ticks the moving things with updateOpponents() / updateFields(), and calls refresh() at every
// level load. The QML board view reaches it as `gridPanel` and draws `heroes` and `ghosts`.
class BoardPanel : public QObject, public LevelSerializable, public HeroPositions
{
    Q_OBJECT
    // The board's field rules.
    Q_PROPERTY(plunio::Grid *grid READ grid CONSTANT)
    // The game layer: this panel itself, for callers that write gridPanel.robots.getCharacter().
    Q_PROPERTY(QObject *robots READ robots CONSTANT)
    // The heroes (Hero objects) in board order of their START fields.
    Q_PROPERTY(QList<QObject *> heroes READ heroObjects NOTIFY robotsChanged)
    // The ghosts, index for index with the heroes.
    Q_PROPERTY(QList<QObject *> ghosts READ ghostObjects NOTIFY robotsChanged)

public:
    // None of the collaborators is owned; `sounds` may be null (silent).
    BoardPanel(Grid *grid, Scheduler &scheduler, HeroEnvironment *environment,
              GlobalVariables *globals, ActionSounds *sounds, QObject *parent = nullptr);
    ~BoardPanel() override;

    Grid *grid() const { return m_grid; }
    QObject *robots() { return this; }
    Scheduler &scheduler() const { return m_scheduler; }
    HeroEnvironment *environment() const { return m_environment; }
    GlobalVariables *globals() const { return m_globals; }
    ActionSounds *sounds() const { return m_sounds; }

    // The first hero with that id, or null (ghosts never match).
    Q_INVOKABLE plunio::Hero *getCharacter(const QString &name) const;
    QList<Hero *> getRobots() const { return m_heroes; }
    Q_INVOKABLE QList<QObject *> heroObjects() const;
    Q_INVOKABLE plunio::Ghost *getGhost(const QString &name) const;
    QList<Ghost *> getGhosts() const { return m_ghosts; }
    Q_INVOKABLE QList<QObject *> ghostObjects() const;
    // The first hero of that id dies with the reason (see Hero::deathAction); none: nothing.
    Q_INVOKABLE void killRobot(const QString &name, const QString &reason);
    // Every ghost of that hero gets the list of board indexes as its path.
    Q_INVOKABLE void setGhostPath(const QString &name, const QVariantList &path);
    Q_INVOKABLE void refreshHeroPosition();
    // Puts every hero on its START and re-hands the moving things. Only a level load or a retry
    // does: the heroes stand on cells, so however the board view is laid out, and whenever, it
    // moves none of them.
    Q_INVOKABLE void refresh();
    // No hero rides a platform any more.
    Q_INVOKABLE void reset();
    Promise updateFields();
    Promise updateOpponents();

    // The game controller's dispatch of one task: the hero named by context.character
    // ("main" when absent) performs it; `moveMaked` follows a resolved action. A task for a
    // hero that is not on the board answers SKIPPED.
    Promise dispatchTask(const QVariantMap &action, const QVariantMap &context = {},
                         GlobalVariables *globals = nullptr);

    // The engine's dispatcher: each task is performed by dispatchTask() with the panel's
    // globals, and the runner settles with its result record (reject: the rejection value).
    TaskDispatcher dispatcher();

    // Level key "ghosts": in ghost mode one {name, fields} per ghost, else [{}].
    Q_INVOKABLE QVariantList serialize() const;
    Q_INVOKABLE void deserialize(const QVariantList &ghosts);
    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

    // Where each hero came from and stands now, for the walking enemies' swap guard.
    QList<Move> heroMoves() const override;

signals:
    void robotsChanged();
    void boardClicked();

private:
    void rebuild(bool newBoard);

    Grid *m_grid;
    Scheduler &m_scheduler;
    HeroEnvironment *m_environment;
    GlobalVariables *m_globals;
    ActionSounds *m_sounds;
    QList<Hero *> m_heroes;
    QList<Ghost *> m_ghosts;
    QStringList m_builtFor;
};

} // namespace plunio
