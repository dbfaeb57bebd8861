/*
 * Keeps a hero's state, moves its sprite, plays its frames and publishes the cells around it as
 * global variables. makeAction gives each action to a new HeroPipeline, which calls back here for
 * those jobs. Two indexes must be kept apart: m_cell is where the sprite is shown,
 * m_currentPosition is where the rules place the hero. moveTo changes only the first, and its
 * caller sets the second when the promise resolves. Timed work runs on the panel's scheduler.
 */
#include "characters/hero.h"

#include "board/boardmodel.h"
#include "board/fieldrules.h"
#include "board/grid.h"
#include "board/helpers.h"
#include "characters/actionsounds.h"
#include "characters/boardpanel.h"
#include "characters/effects.h"
#include "characters/globalvariables.h"
#include "characters/heroenvironment.h"
#include "characters/heropipeline.h"
#include "engine/heros.h"
#include "engine/scheduler.h"

using namespace Qt::StringLiterals;

namespace plunio {

Hero::Hero(const QString &id, BoardPanel *panel, QObject *parent)
    : QObject(parent), m_panel(panel), m_effects(new Effects(this))
{
    setObjectName(id);
    if (HeroEnvironment *env = m_panel->environment()) {
        m_speed = env->robotSpeed();
        // Until its first move sets it, the slide duration follows the step length.
        connect(env, &HeroEnvironment::robotSpeedChanged, this, [this, env] {
            // Once the flag is cleared, a change of the robot speed no longer touches this hero's
            // slide.
            if (m_speedFollowsStep)
                setSpeed(env->robotSpeed());
        });
    }
}

Hero::~Hero() = default;

Promise Hero::makeAction(const QVariantMap &action, const QVariantMap &context, GlobalVariables *globals)
{
    // Kept on the hero because globals are also published from continuations that run after this
    // call has returned. It stays set until the next action, so the store has to live that long.
    m_actionGlobals = globals;
    return std::make_shared<HeroPipeline>(this, m_panel)->makeAction(action, context);
}

// --- state ----------------------------------------------------------------------------------

void Hero::setOrientation(int orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    emit orientationChanged();
}

void Hero::setRunning(bool on)
{
    if (on == m_running)
        return;
    m_running = on;
    emit runningChanged();
}

void Hero::setDeath(bool on)
{
    if (on == m_death)
        return;
    m_death = on;
    emit deathChanged();
}

void Hero::setCurrentPosition(int index)
{
    if (index == m_currentPosition)
        return;
    m_currentPosition = index;
    // Only mode 6 records the walked path. The early return above keeps a repeated index from
    // being added twice in a row.
    if (m_panel->environment() && m_panel->environment()->modeNumber() == 6) {
        m_path.append(index);
        emit pathChanged();
    }
    emit currentPositionChanged();
}

void Hero::setPrevPosition(int index)
{
    if (index == m_prevPosition)
        return;
    m_prevPosition = index;
    emit prevPositionChanged();
}

void Hero::setBatteryMode(bool on)
{
    if (on == m_batteryMode)
        return;
    m_batteryMode = on;
    emit batteryModeChanged();
}

void Hero::setEnergy(int energy)
{
    if (energy == m_energy)
        return;
    m_energy = energy;
    emit energyChanged();
}

QVariantList Hero::pathList() const
{
    return QVariantList(m_path.cbegin(), m_path.cend());
}

void Hero::setIsAtEndField(bool on)
{
    if (on == m_isAtEndField)
        return;
    m_isAtEndField = on;
    emit isAtEndFieldChanged();
}

void Hero::setNotCollectAll(bool on)
{
    if (on == m_notCollectAll)
        return;
    m_notCollectAll = on;
    emit notCollectAllChanged();
}

void Hero::setSpeed(int ms)
{
    if (ms == m_speed)
        return;
    m_speed = ms;
    emit speedChanged();
}

// --- placing and the sprite ---------------------------------------------------------------------

void Hero::init()
{
    m_path.clear();
    Grid *grid = m_panel->grid();
    // No grid and no start field for this id both give -1: the hero is then taken off the board,
    // and its path stays empty.
    const int index = grid ? grid->model()->startIndex(id()) : -1;
    if (index < 0) {
        emit pathChanged();
        if (m_placed) {
            m_placed = false;
            emit placedChanged();
        }
        return;
    }
    // setCurrentPosition returns early when the index is unchanged and would then not record it.
    // This adds the start in just that case, so it is entered once either way.
    if (m_currentPosition == index && m_panel->environment()
        && m_panel->environment()->modeNumber() == 6)
        m_path.append(index); // the start is always the path's first entry
    setCurrentPosition(index);
    emit pathChanged();
    putOn(index);
}

void Hero::refresh()
{
    // Ends a platform ride by dropping the connection; followPlatform can then start a new one.
    if (m_riding) {
        disconnect(m_ride);
        m_riding = false;
    }
}

void Hero::setCell(int cell, int slideMs)
{
    // The duration is set before the signal, so whoever reacts to the new cell reads the slide
    // time that belongs to it.
    m_slideDuration = slideMs;
    m_cell = cell;
    emit cellChanged();
}

void Hero::putOn(int cell)
{
    // A duration of 0 makes the sprite jump to its place instead of sliding.
    setCell(cell, 0);
    if (!m_placed) {
        m_placed = true;
        emit placedChanged();
    }
}

// The sprite's cell changes at once, and the promise resolves after m_speed ms, the same time as
// the slide. currentPosition is left to the caller.
Promise Hero::moveTo(int cell)
{
    if (ActionSounds *sounds = m_panel->sounds())
        sounds->moveSoundPlay(id());
    Promise done(m_panel->scheduler());
    setCell(cell, m_speed);
    m_panel->scheduler().after(m_speed, [done] { done.resolve(); });
    return done;
}

void Hero::setAnimationFrame(const QString &frame)
{
    if (frame == m_animationFrame)
        return;
    m_animationFrame = frame;
    emit animationFrameChanged();
}

Promise Hero::playFrames(const QStringList &frames, int restFrames)
{
    Scheduler &scheduler = m_panel->scheduler();
    const int d = m_panel->environment() ? m_panel->environment()->animationFieldDuration() : 200;
    // Each animation takes a new run number. Callbacks of an older one find that the number has
    // changed and leave the frame alone, so two animations never mix on the layer.
    const quint64 run = ++m_frameRun;
    QPointer<Hero> self(this);
    for (int k = 0; k < frames.size(); ++k) {
        const QString frame = frames.at(k);
        auto show = [self, run, frame] {
            if (self && self->m_frameRun == run)
                self->setAnimationFrame(frame);
        };
        // The first frame shows at once and frame k after k x d: with d at 200 the frames come at
        // 0, 200 and 400 ms.
        if (k == 0)
            show();
        else
            scheduler.after(k * d, show);
    }
    Promise done(scheduler);
    // Rest frames lengthen the wait without showing anything new. At 200 ms, 3 frames take 600 ms,
    // and with 2 rest frames 1000 ms.
    const int total = int(frames.size() + restFrames) * d;
    // A bump keeps its last frame; every other animation empties the layer at its end.
    const bool keepLast = restFrames > 0;
    auto finish = [self, run, keepLast, done] {
        if (self && self->m_frameRun == run && !keepLast)
            self->setAnimationFrame(QString());
        // Resolves even when the hero is gone or a newer animation has taken over, or the action
        // waiting on it would never be answered.
        done.resolve();
    };
    // An empty frame list still finishes through the scheduler, so the caller gets its promise
    // before it resolves.
    if (total <= 0)
        scheduler.defer(finish);
    else
        scheduler.after(total, finish);
    return done;
}

Promise Hero::edgeCollision(int orientation)
{
    static const char *const names[] = {"edge-right", "edge-bottom", "edge-left", "edge-top"};
    if (!m_isAnimated) {
        m_isAnimated = true;
        emit isAnimatedChanged();
    }
    // Brings any orientation into 0 to 3, negative ones included: -1 gives 3, edge-top, and 5
    // gives 1, edge-bottom.
    const QString folder = QString::fromLatin1(names[((orientation % 4) + 4) % 4]);
    QStringList frames;
    for (int k = 1; k <= bumpFrames; ++k)
        frames << folder + u"/step-"_s + QString::number(k);
    return playFrames(frames, bumpRestFrames);
}

QStringList Hero::collectFrames(const QString &item)
{
    static const QHash<QString, QString> stems = {
        {u"BUCKET"_s, u"object_water"_s}, {u"ROD"_s, u"object_rod"_s},
        {u"WOOD"_s, u"object_wood"_s}, {u"BRANCH"_s, u"object_branch"_s},
        {u"ELIXIR_BROWN"_s, u"object_yellow_elixir"_s}, {u"ELIXIR_BLUE"_s, u"object_blue_elixir"_s},
        {u"ELIXIR_GREEN"_s, u"object_green_elixir"_s}, {u"KNIFE"_s, u"object_knife"_s},
        {u"PICK"_s, u"object_pick"_s}, {u"FIGURINE"_s, u"object_figurine"_s},
        {u"KEY_BLUE"_s, u"object_key_blue"_s}, {u"KEY_GOLD"_s, u"object_key_gold"_s},
        {u"KEY_RED"_s, u"object_key_red"_s}, {u"MATCHSTICK"_s, u"object_matchstick"_s},
        {u"FUSE_WIRE"_s, u"object_fuse_wire"_s}, {u"ELECTRIC_WIRE"_s, u"object_electric_wire"_s},
        {u"NOTE_1"_s, u"object_note_1"_s}, {u"NOTE_2"_s, u"object_note_2"_s}};
    // The plant has two frames and a naming pattern of its own, so it is handled apart from the
    // stems.
    if (item == u"PLANT"_s)
        return {u"object_primary_1"_s, u"object_primary_2"_s};
    const QString stem = stems.value(item);
    // An item without a stem has no animation; the empty list makes collect finish without showing
    // a frame.
    if (stem.isEmpty())
        return {};
    return {stem + u"_1"_s, stem + u"_2"_s, stem + u"_3"_s};
}

// The frames the grid plays while a key item opens or clears a field. A key that is not in the
// table gives an empty list.
QStringList Hero::getStatesOfField(const QString &key)
{
    static const QHash<QString, QStringList> frames = {
        {u"KNIFE"_s, {u"action-use-object-1a"_s, u"action-use-object-1b"_s, u"action-use-object-1c"_s}},
        {u"BRANCH"_s, {u"action-use-object-2b.png"_s, u"action-use-object-2c.png"_s}},
        {u"PICK"_s, {u"action-use-object-4b.png"_s, u"action-use-object-4c.png"_s, u"action-use-object-4d.png"_s}},
        {u"BUCKET"_s, {u"action-use-object-3b.png"_s, u"action-use-object-3c.png"_s}},
        {u"FIGURINE"_s, {u"action-use-object-18b.png"_s, u"action-use-object-18c.png"_s, u"action-use-object-18d.png"_s}},
        {u"KEY_GOLD"_s, {u"action-use-object-6-a.png"_s, u"action-use-object-6-b.png"_s, u"action-use-object-6-c.png"_s}},
        {u"KEY_BLUE"_s, {u"action-use-object-7-a.png"_s, u"action-use-object-7-b.png"_s, u"action-use-object-7-c.png"_s}},
        {u"KEY_RED"_s, {u"action-use-object-8-a.png"_s, u"action-use-object-8-b.png"_s, u"action-use-object-8-c.png"_s}},
        {u"ELIXIR_BROWN"_s, {u"action-use-object-12-1"_s, u"action-use-object-12-2"_s, u"action-use-object-12-3"_s}},
        {u"ELIXIR_BLUE"_s, {u"action-use-object-13-1"_s, u"action-use-object-13-2"_s, u"action-use-object-13-3"_s}},
        {u"ELIXIR_GREEN"_s, {u"action-use-object-14-1"_s, u"action-use-object-14-2"_s, u"action-use-object-14-3"_s}}};
    return frames.value(key);
}

Promise Hero::collect(const QString &item)
{
    return playFrames(collectFrames(item), 0);
}

void Hero::deathAction(const QString &reason)
{
    // The four known reasons each choose a picture; any other reason makes the hero vanish
    // instead.
    if (reason == u"bomb"_s)
        m_deathPicture = u"bomb_death_image"_s;
    else if (reason == u"HOLE_v"_s)
        m_deathPicture = u"trap_death_image_v"_s;
    else if (reason == u"HOLE_h"_s)
        m_deathPicture = u"trap_death_image_h"_s;
    else if (reason == u"energy"_s)
        m_deathPicture = u"no_energy_death_image"_s;
    else
        m_vanishing = true;
    // Picture and vanishing are set before the signal, so a listener finds them ready. Unlike
    // setDeath, this emits even when the hero is already dead.
    m_death = true;
    emit deathChanged();
}

// --- field globals and the platform ride -----------------------------------------------------

void Hero::updateFieldsVariable()
{
    publishFields(false);
}

void Hero::publishFields(bool currentOnly)
{
    Grid *grid = m_panel->grid();
    // The store of the latest action comes first, and the panel's serves a hero that has not acted
    // yet. With neither, nothing is published.
    GlobalVariables *globals = m_actionGlobals ? m_actionGlobals : m_panel->globals();
    if (!grid || !globals)
        return;
    const BoardModel &model = *grid->model();
    // A hero without an id publishes under the default hero's name, so the variable names never
    // end in a bare underscore.
    const QString name = id().isEmpty() ? Heros::PLUNIO : id();
    const int i = m_currentPosition;
    // A cell off the board (a neighbour past the edge, a hero not placed) reads INVISIBLE.
    auto publish = [&](const QString &side, int index) {
        globals->setGlobalVariable(u"FIELD_"_s + side + u'_' + name,
                                   model.contains(index) ? FieldRules::fieldValue(model.at(index))
                                                         : FieldRules::outsideValue());
    };
    publish(u"CURRENT"_s, i);
    if (currentOnly)
        return;
    // Neighbours are counted from m_currentPosition, not from the sprite's cell, so a mover has to
    // set the position before it publishes.
    auto next = [&](Helpers::Side side) { return Helpers::neighbourIndex(i, side, model.columns(), model.count()); };
    publish(u"TOP"_s, next(Helpers::Side::Top));
    publish(u"RIGHT"_s, next(Helpers::Side::Right));
    publish(u"BOTTOM"_s, next(Helpers::Side::Bottom));
    publish(u"LEFT"_s, next(Helpers::Side::Left));
}

void Hero::followPlatform()
{
    // A second connection would handle every platform move twice.
    if (m_riding)
        return;
    m_riding = true;
    // On each update the field under the sprite tells where it has gone, and the sprite slides
    // there. An index off the board is ignored. m_currentPosition is not changed by the ride.
    m_ride = connect(m_panel->grid(), &Grid::updatedPositions, this, [this] {
        Grid *grid = m_panel->grid();
        const int cell = grid->fieldAt(m_cell).dataCurrentPosition();
        if (grid->model()->contains(cell))
            setCell(cell, m_speed);
    });
}

} // namespace plunio
