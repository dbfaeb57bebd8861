/*
 * Keeps one hero and one ghost for each character the board model lists, and rebuilds both lists
 * when the model resets or that list changes. A task runs from the dispatcher's runner through
 * dispatchTask() to the hero's makeAction(), and the promise that comes back settles the runner. A
 * resolved action also emits moveMaked, which steps the ghost paired with that hero in ghost mode.
 * The grid holds a callback into the heroes, and the destructor takes it back, so the grid has to
 * outlive the panel.
 */
#include "characters/boardpanel.h"
#include "engine/recordtypes.h"

#include "board/boardmodel.h"
#include "board/grid.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "engine/heros.h"

#include <QtCore/QJsonArray>
#include <QtCore/QPointer>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

BoardPanel::BoardPanel(Grid *grid, Scheduler &scheduler, HeroEnvironment *environment,
                     GlobalVariables *globals, ActionSounds *sounds, QObject *parent)
    : QObject(parent), m_grid(grid), m_scheduler(scheduler), m_environment(environment),
      m_globals(globals), m_sounds(sounds)
{
    Q_ASSERT(grid);
    BoardModel *model = grid->model();
    // Every new board gets new heroes and ghosts, made before the board's other owners load.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { rebuild(true); });
    connect(model, &BoardModel::countChanged, this, [this] { rebuild(false); });
    connect(grid, &Grid::boardClicked, this, &BoardPanel::boardClicked);
    // The connections report later changes only, so the present values are copied first. Without
    // an environment the panel treats ghost mode as off.
    if (environment) {
        grid->setGhostMode(environment->ghostMode());
        grid->setAnimationFieldDuration(environment->animationFieldDuration());
        connect(environment, &HeroEnvironment::ghostModeChanged, this,
                [this] { m_grid->setGhostMode(m_environment->ghostMode()); });
        connect(environment, &HeroEnvironment::animationFieldDurationChanged, this,
                [this] { m_grid->setAnimationFieldDuration(m_environment->animationFieldDuration()); });
    }
    // The hero is looked up by id at each call, so the callback stays right after a rebuild has
    // replaced the heroes. -1 means that no hero of that id is on the board.
    grid->setHeroPositionLookup([this](const QString &hero) {
        const Hero *h = getCharacter(hero);
        return h ? h->currentPosition() : -1;
    });
    // The model may have been filled before the signals were connected, so the first build does
    // not wait for one.
    rebuild(true);
}

BoardPanel::~BoardPanel()
{
    // The callback captures this panel, so it leaves the grid before the heroes it searches are
    // deleted.
    m_grid->setHeroPositionLookup({});
    qDeleteAll(m_heroes);
    qDeleteAll(m_ghosts);
}

void BoardPanel::rebuild(bool newBoard)
{
    const QStringList ids = m_grid->model()->getCharacters();
    // A new board always gets fresh heroes; a change of the record count alone only when it
    // changes who starts on the board (a load resets and changes the count: heroes once).
    if (!newBoard && ids == m_builtFor)
        return;
    // A rebuild can be set off from within a hero's own call. deleteLater() keeps the old objects
    // alive until the event loop runs again, while clearing the lists below hides them from
    // lookups at once.
    for (Hero *h : std::as_const(m_heroes))
        h->deleteLater();
    for (Ghost *g : std::as_const(m_ghosts)) {
        g->unmarkPath();
        g->deleteLater();
    }
    m_heroes.clear();
    m_ghosts.clear();
    m_builtFor = ids;
    // Both lists grow in step, so one index names the hero and the ghost of the same id. Should an
    // id occur twice, each occurrence gets its own pair: getCharacter() finds the first,
    // setGhostPath() reaches both ghosts.
    for (int i = 0; i < ids.size(); ++i) {
        auto *hero = new Hero(ids.at(i), this, this);
        auto *ghost = new Ghost(ids.at(i), this, this);
        // In ghost mode a ghost advances with each action of its hero.
        connect(hero, &Hero::moveMaked, ghost, [this, ghost] {
            // The mode is read at each action, so switching it needs no rebuild. The ghost is the
            // connection's context object, so the connection ends when the ghost is destroyed.
            if (m_environment && m_environment->ghostMode())
                ghost->move(false);
        });
        m_heroes.append(hero);
        m_ghosts.append(ghost);
    }
    // One signal serves both properties, so it waits until both lists are filled and match again.
    emit robotsChanged();
}

// The first of `list` with that id, or null.
template <typename T>
static T *firstWithId(const QList<T *> &list, const QString &id)
{
    for (T *x : list) {
        if (x->id() == id)
            return x;
    }
    return nullptr;
}

Hero *BoardPanel::getCharacter(const QString &name) const
{
    return firstWithId(m_heroes, name);
}

QList<QObject *> BoardPanel::heroObjects() const
{
    return QList<QObject *>(m_heroes.cbegin(), m_heroes.cend());
}

Ghost *BoardPanel::getGhost(const QString &name) const
{
    return firstWithId(m_ghosts, name);
}

QList<QObject *> BoardPanel::ghostObjects() const
{
    return QList<QObject *>(m_ghosts.cbegin(), m_ghosts.cend());
}

void BoardPanel::killRobot(const QString &name, const QString &reason)
{
    if (Hero *h = getCharacter(name))
        h->deathAction(reason);
}

void BoardPanel::setGhostPath(const QString &name, const QVariantList &path)
{
    // Entries that do not convert to an integer are dropped, so 3, "x", 5 becomes the path 3, 5.
    QList<int> fields;
    for (const QVariant &v : path) {
        bool ok = false;
        const int i = v.toInt(&ok);
        if (ok)
            fields << i;
    }
    for (Ghost *g : std::as_const(m_ghosts)) {
        if (g->id() == name)
            g->setFields(fields);
    }
}

void BoardPanel::refreshHeroPosition()
{
    for (Hero *h : std::as_const(m_heroes))
        h->init();
}

void BoardPanel::refresh()
{
    // The heroes go first, so a position lookup during the grid's init() already finds them on
    // their new cells.
    refreshHeroPosition();
    m_grid->init();
}

void BoardPanel::reset()
{
    for (Hero *h : std::as_const(m_heroes))
        h->refresh();
}

Promise BoardPanel::updateFields() { return m_grid->updateFields(); }
Promise BoardPanel::updateOpponents() { return m_grid->updateOpponents(); }

Promise BoardPanel::dispatchTask(const QVariantMap &action, const QVariantMap &context, GlobalVariables *globals)
{
    QString name = context.value(u"character"_s).toString();
    if (name.isEmpty())
        name = Heros::PLUNIO;
    Hero *hero = getCharacter(name);
    // The promise resolves rather than rejects, so a caller chained with then() takes its success
    // path.
    if (!hero)
        return Promise::resolved(m_scheduler, QVariantMap{{u"type"_s, recordTypeName(RecordType::Skipped)}});
    // The action may settle after a rebuild has deleted the hero. The guard is null by then, and
    // the result is passed on without the signal.
    QPointer<Hero> guard(hero);
    return hero->makeAction(action, context, globals).then([guard](const QVariant &value) -> QVariant {
        if (guard)
            emit guard->moveMaked();
        return value;
    });
}

// The action is bound when the dispatcher is called, the context only when the runner is. Either
// may happen after the panel is gone, so the runner checks its guarded pointer and then rejects
// instead of dispatching.
TaskDispatcher BoardPanel::dispatcher()
{
    QPointer<BoardPanel> panel(this);
    return [panel](const QVariant &action) -> TaskRunner {
        return [panel, action](SettleFunction resolve, SettleFunction reject, const QVariantMap &context,
                               const QVariantMap &) {
            if (!panel) {
                reject(QVariantMap{{u"type"_s, recordTypeName(RecordType::WrongAction)}});
                return;
            }
            panel->dispatchTask(action.toMap(), context)
                .then([resolve](const QVariant &result) { resolve(result); return result; },
                      [reject](const QVariant &reason) { reject(reason); return reason; });
        };
    };
}

QVariantList BoardPanel::serialize() const
{
    // The empty map has no name, so deserialize() skips it and a level saved outside ghost mode
    // sets no path when loaded.
    if (!m_environment || !m_environment->ghostMode())
        return {QVariantMap()};
    QVariantList list;
    for (const Ghost *g : m_ghosts)
        list << QVariantMap{{u"name"_s, g->id()}, {u"fields"_s, g->fieldsList()}};
    return list;
}

// The ghosts must already exist, since a path for an unknown name is not kept for later. Ghosts
// the list does not name keep the path they have.
void BoardPanel::deserialize(const QVariantList &ghosts)
{
    for (const QVariant &entry : ghosts) {
        const QVariantMap ghost = entry.toMap();
        const QString name = ghost.value(u"name"_s).toString();
        if (!name.isEmpty())
            setGhostPath(name, ghost.value(u"fields"_s).toList());
    }
}

QString BoardPanel::validateLevelValue(const QJsonValue &value) const
{
    // An empty text means valid. A missing or null key is accepted here and ignored by
    // deserializeLevelValue(). Only the outer type is checked, as deserialize() passes over
    // entries without a name.
    if (value.isUndefined() || value.isNull() || value.isArray())
        return {};
    return u"\"ghosts\" must be a list"_s;
}

void BoardPanel::deserializeLevelValue(const QJsonValue &value)
{
    if (value.isArray())
        deserialize(value.toArray().toVariantList());
}

QList<HeroPositions::Move> BoardPanel::heroMoves() const
{
    QList<Move> moves;
    for (const Hero *h : m_heroes)
        moves.append({h->prevPosition(), h->currentPosition()});
    return moves;
}

QJsonValue BoardPanel::serializeLevelValue() const
{
    return QJsonArray::fromVariantList(serialize());
}

} // namespace plunio
