// The field actions of the hero pipeline (collect, use, click, send, push, say, send-stuff,
// transfer-energy, drop): each one's own checks around its core. The moves are in
// heropipeline.cpp.
#include "characters/heropipeline.h"
#include "engine/recordtypes.h"
#include "engine/resultrecord.h"

#include "board/boardmodel.h"
#include "board/fieldtypes.h"
#include "board/grid.h"
#include "characters/actionsounds.h"
#include "characters/effects.h"
#include "characters/globalvariables.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace T = FieldTypes;

// One entry of the data list that an equipment update carries. The count is the one that lower or
// raise returned after the change, so counted(BOMB, 2) means the hero now has 2, not that 2 were
// spent.
static QVariantMap counted(const QString &item, int count)
{
    return {{u"item"_s, item}, {u"count"_s, count}};
}

// Builds the chain that a field action enters through. The shared checks stand in front, and the
// core then hands the action to the chain for its name, which adds checks of its own.
HeroPipeline::ActionFn HeroPipeline::fieldActionEntry()
{
    // A potion is used on the enemy itself, so only `use` escapes an enemy on the hero's cell.
    const Check opponentAfter = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        if (action.value(u"data"_s).toMap().value(u"name"_s).toString() == u"use"_s)
            return std::nullopt;
        return caughtByEnemy();
    });
    // An action named error never gets as far as fieldAction: it is answered here as ForcedError,
    // with the action's own params as the data.
    const Check errorThrowed = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        if (action.value(u"data"_s).toMap().value(u"name"_s).toString() != u"error"_s)
            return std::nullopt;
        return QVariantMap{{u"type"_s, recordTypeName(RecordType::ForcedError)}, {u"data"_s, params(action)}};
    });
    // Hero::makeAction keeps the pipeline only in a temporary shared pointer, so the core captures
    // the handle from self() instead of a bare this. The other cores below do the same.
    auto s = self();
    return compose({opponentAfter, errorThrowed, moveTrapsValidation()},
                   [s](const QVariantMap &action, const QVariantMap &context) {
                       // The name is read when the action runs, not when the chain is built, so
                       // one entry serves all the names. The chosen function is built and called
                       // at once with the same action and context.
                       const QString name = action.value(u"data"_s).toMap().value(u"name"_s).toString();
                       return s->fieldAction(name)(action, context);
                   });
}

// Turns an action name into its chain. A chain is built anew on each call, so nothing is kept
// between two actions.
HeroPipeline::ActionFn HeroPipeline::fieldAction(const QString &name)
{
    if (name == u"collect"_s)
        return collect();
    if (name == u"use"_s)
        return use();
    if (name == u"click"_s)
        return click();
    if (name == u"send"_s)
        return send();
    if (name == u"push"_s)
        return push();
    if (name == u"say"_s)
        return say();
    if (name == u"send-stuff"_s)
        return sendStuff();
    if (name == u"transfer-energy"_s)
        return transfer();
    if (name == u"drop"_s)
        return drop();
    // An unknown name, or an action with no name at all, still gets an answer: WrongAction, with
    // the board and the counts left as they were.
    auto s = self();
    return [s](const QVariantMap &, const QVariantMap &) { return s->answer(s->robotRecord(recordTypeName(RecordType::WrongAction))); };
}

// --- collect --------------------------------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::collect()
{
    // The refusal for a cell with nothing to collect depends on where the action runs: WrongAction
    // off the server, Skipped on the server in mode 3, WrongCollect on the server in the other
    // modes. It comes before the core, so a refused collect changes neither cell nor count.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        if (grid()->isCollectable(actionCell(action)))
            return std::nullopt;
        if (!isServer())
            return robotRecord(recordTypeName(RecordType::WrongAction));
        return env()->modeNumber() == 3 ? record(recordTypeName(RecordType::Skipped)) : robotRecord(recordTypeName(RecordType::WrongCollect));
    });
    auto s = self();
    return compose({winValidation(), validation}, [s](const QVariantMap &action, const QVariantMap &) {
        Grid *g = s->grid();
        Hero *h = s->m_hero;
        const int at = s->actionCell(action);
        const FieldRecord field = g->fieldAt(at);
        // The item name is read before removeItem or updateField changes the cell, because the
        // count, the frames and the answer below still need it.
        const QString item = field.item();
        // A count of 1, or one that is missing or 0, is the last item: the cell empties rather
        // than handing out items for ever.
        if (field.dataItemCount() <= 1)
            g->removeItem(at);
        else
            g->updateField(at, true);
        // Done after the cell has changed, so that the global shows the new content. Passing true
        // republishes just the hero's current cell and leaves the four neighbour globals alone.
        h->publishFields(true);
        // One collect gives one item however many the cell holds: on a cell with a count of 3 the
        // hero gains 1 and the cell stays in use.
        s->raise(item, 1);
        if (ActionSounds *sounds = s->m_panel->sounds())
            sounds->collectSoundPlay();
        // The board and the count are already settled here; only the answer waits for the frames.
        // At 200 ms a frame, a three-frame item answers after 600 ms, and an item without frames
        // on the scheduler's next deferred turn.
        return h->collect(item).then([s, item](const QVariant &) -> QVariant {
            QVariantMap r = s->robotRecord(recordTypeName(RecordType::ItemTaken));
            r.insert(u"data"_s, item);
            return r;
        });
    });
}

// --- use ------------------------------------------------------------------------------------

// The enemy cell a potion works on: the hero's own cell when an enemy's path runs through it,
// else the aimed cell when it does; -1 when neither.
static int potionCell(const Grid &grid, int own, int aimed)
{
    // With the hero on cell 12 aiming at 13 and an enemy path on both, this returns 12, and the
    // enemy on 13 is left for another potion.
    for (int cell : {own, aimed}) {
        const QString type = grid.getType(cell);
        if (type == T::OPPONENT || type == T::OPPONENT_SLOT)
            return cell;
    }
    return -1;
}

HeroPipeline::ActionFn HeroPipeline::use()
{
    // Decides whether the item may be used at all. useCore tests no count again, so each way
    // through here has to prove that the hero holds the item.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        const QString item = params(action).value(u"item"_s).toString();
        // The same refusal serves both the potion test and the field test: WrongUse on the server,
        // WrongAction elsewhere.
        const QVariantMap refusal = robotRecord(isServer() ? recordTypeName(RecordType::WrongUse) : recordTypeName(RecordType::WrongAction));
        // A bottle needs no target, only a count above 0. With a count of 0 it falls through to
        // the field test, which refuses it for the same missing count.
        if (item == u"BOTTLE"_s && count(item) > 0)
            return std::nullopt;
        if (item == u"POTION"_s) {
            // A potion works only on an enemy, and only for a hero that holds one.
            if (count(item) <= 0 || potionCell(*grid(), cell(), actionCell(action)) < 0)
                return refusal;
            return std::nullopt;
        }
        const int t = actionCell(action);
        // The field must be usable, accept this very item, and the hero must hold at least one;
        // failing any of the three refuses the action.
        if (!grid()->isUseable(t) || !grid()->canUsedWith(t, item) || count(item) <= 0)
            return refusal;
        return std::nullopt;
    });
    auto s = self();
    return compose({winValidation(), validation}, [s](const QVariantMap &action, const QVariantMap &) {
        return s->useCore(action);
    });
}

// Carries out a use that the check has let through. Bottle and potion are settled first because
// they don't depend on the type of the aimed field; after them the type of that field picks the
// effect. Counts change at once, while the answer may wait for the grid to finish its animation.
Promise HeroPipeline::useCore(const QVariantMap &action)
{
    Grid *g = grid();
    Hero *h = m_hero;
    const QVariantMap p = params(action);
    const QString item = p.value(u"item"_s).toString();
    const int t = actionCell(action);
    // This helper calls robotRecord through this, so the delayed continuations that copy it also
    // capture s, which holds on to the pipeline until they have run.
    auto updated = [this](const QVariantList &counts) {
        QVariantMap r = robotRecord(recordTypeName(RecordType::EquipmentUpdated));
        r.insert(u"data"_s, counts);
        return r;
    };

    // The bottle acts on the hero alone: it adds the effect and costs one bottle, and the aimed
    // cell is not looked at.
    if (item == u"BOTTLE"_s) {
        const int n = lower(item);
        h->effects()->upsertEffect(u"INVISIBILITY"_s, 4);
        return answer(updated({counted(item, n)}));
    }
    if (item == u"POTION"_s) {
        // potionCell gets the same cells as in the check, so the enemy removed is the one that the
        // check found. It cannot be -1 here as long as nothing changes the board in between.
        g->removeOpponent(potionCell(*g, cell(), t));
        const int n = lower(item);
        return answer(updated({counted(item, n)}));
    }

    // Type, key and content are read before any call that changes the field, since the branches
    // below go on using them afterwards.
    const FieldRecord target = g->fieldAt(t);
    const QString type = target.type();
    const QString key = target.dataKey();
    auto s = self();
    // Opening a container changes two counts, and the answer lists both, the key first. Opening
    // one that holds 3 pieces with the last gold key, by a hero with none of them, gives KEY_GOLD
    // 0 and then the content with 3. Both are captured now and reported once the removal has
    // finished.
    if (type == T::CONTAINER) {
        const int keys = lower(key);
        const QString content = target.dataItem();
        const int got = raise(content, target.dataItemCount());
        return g->removeContainer(t, Hero::getStatesOfField(key)).then([s, updated, key, keys, content, got](const QVariant &) -> QVariant {
            return updated({counted(key, keys), counted(content, got)});
        });
    }
    // This must stand before the general obstacle branch, which would spend the key and remove the
    // whole obstacle. The rod itself is not used up: no count is lowered, the hero gains one of
    // the item on the cell, and the answer names just that.
    if (type == T::OBSTACLE && item == u"ROD"_s) {
        const QString fish = target.item();
        g->removeFish(t);
        const int n = raise(fish, 1);
        return answer(updated({counted(fish, n)}));
    }
    // What is spent is the key stored on the obstacle, not the item named in the action.
    if (type == T::OBSTACLE) {
        const int keys = lower(key);
        if (ActionSounds *sounds = m_panel->sounds())
            sounds->destroyRockSoundPlay();
        return g->removeObstacle(t, Hero::getStatesOfField(key)).then([s, updated, key, keys](const QVariant &) -> QVariant {
            // The removal ends later, when the hero may be gone. If it is still there, its field
            // globals are published again now, so that conditions read the cell without the
            // obstacle.
            if (s->m_hero)
                s->m_hero->updateFieldsVariable();
            return updated({counted(key, keys)});
        });
    }
    // Only water can be bridged; a DEATH field of another kind falls through to the failure at the
    // end. The direction goes to the grid as the text given in the action.
    if (type == T::DEATH && target.dataDeathType() == u"WATER"_s) {
        const int keys = lower(key);
        if (ActionSounds *sounds = m_panel->sounds())
            sounds->buildBridgeSoundPlay();
        return g->buildBridge(t, p.value(u"direction"_s).toString()).then([s, updated, key, keys](const QVariant &) -> QVariant {
            return updated({counted(key, keys)});
        });
    }
    // The three wire types share one repair. Nothing is awaited, so the answer comes at once.
    if (type == T::DAMAGED_WIRE || type == T::DAMAGED_FUSE_WIRE || type == T::FUSE_WIRE) {
        const int keys = lower(key);
        g->replaceWire(t);
        return answer(updated({counted(key, keys)}));
    }
    // Lighting the fuse costs one key item. The answer reports that count straight away and does
    // not wait for whatever the fire sets off.
    if (type == T::FUSE) {
        const int keys = lower(key);
        g->setFire(t);
        return answer(updated({counted(key, keys)}));
    }
    // A usable cell with no effect (water of another kind): answered as a wrong action so the
    // run ends with its dialog instead of stalling.
    QVariantMap failure = robotRecord(recordTypeName(RecordType::WrongAction));
    // None of the branches above has run, so no count was lowered and the item is not lost.
    failure.insert(u"data"_s, u"NO ACTION"_s);
    return answer(failure);
}

// --- click ----------------------------------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::click()
{
    // A click needs no item, so the field being clickable is the whole test.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        if (grid()->isClickable(actionCell(action)))
            return std::nullopt;
        return robotRecord(isServer() ? recordTypeName(RecordType::WrongClick) : recordTypeName(RecordType::WrongAction));
    });
    auto s = self();
    return compose({winValidation(), validation}, [s](const QVariantMap &action, const QVariantMap &) {
        Grid *g = s->grid();
        const int t = s->actionCell(action);
        // The button is read once, before it is toggled, and its links to other fields are taken
        // from this record.
        const FieldRecord button = g->fieldAt(t);
        const QString type = button.type();
        // Toggles the button and both ends of the teleport. A button linked to 12, where field 12
        // is linked to 30, toggles the button, 12 and 30.
        if (type == T::TELEPORT_BUTTON) {
            const int teleport = button.dataOutIndex();
            g->toggleField(t);
            g->toggleField(teleport);
            // The second end is found through the first one, so an index off the board has no
            // field to read and the step is skipped.
            if (g->model()->contains(teleport))
                g->toggleField(g->model()->at(teleport).dataOutIndex());
            return s->answer(s->record(recordTypeName(RecordType::TeleporterToggled)));
        }
        // One button may switch several lights, each through toggleLight, while the button itself
        // goes through toggleField.
        if (type == T::LIGHTS_BUTTON) {
            g->toggleField(t);
            for (int index : button.dataOutIndexes())
                g->toggleLight(index);
            return s->answer(s->record(recordTypeName(RecordType::LightsToggled)));
        }
        // A door button has a single link, and the door is switched by toggleDoorAtIndex rather
        // than toggleField.
        if (type == T::DOOR_BUTTON) {
            g->toggleField(t);
            g->toggleDoorAtIndex(button.dataOutIndex());
            return s->answer(s->record(recordTypeName(RecordType::DoorswitchToggled)));
        }
        // TRAPS_BUTTON
        g->toggleField(t);
        // All linked traps are switched before the heroes are looked at below, so the test sees
        // the final state of every trap.
        for (int index : button.dataOutIndexes())
            g->toggleField(index);
        // Collects the other heroes whose cell now has a trap turned on. They are only reported
        // here; this method does not mark them dead.
        QVariantList caught;
        for (const QString &other : g->model()->getOtherCharacters(s->id())) {
            // An id that the panel knows no hero for is passed over.
            Hero *hero = s->m_panel->getCharacter(other);
            if (hero && g->isTrapTurnOn(hero->cell()))
                caught << other;
        }
        if (caught.isEmpty())
            return s->answer(s->record(recordTypeName(RecordType::TrapsToggled)));
        // When someone is caught, this record takes the place of TrapsToggled and lists the ids in
        // robots.
        return s->answer({{u"type"_s, recordTypeName(RecordType::TrapOtherPlayer)}, {u"robots"_s, caught}});
    });
}

// --- send -----------------------------------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::send()
{
    // A message without a note is let through, since it costs nothing. One that names a note needs
    // at least one of it in the hero's hands.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        const QString note = params(action).value(u"note"_s).toString();
        if (!note.isEmpty() && count(note) <= 0)
            return robotRecord(recordTypeName(RecordType::WrongAction));
        return std::nullopt;
    });
    auto s = self();
    return compose({validation}, [s](const QVariantMap &action, const QVariantMap &) {
        const QVariantMap p = params(action);
        const QString type = p.value(u"type"_s).toString();
        const QString note = p.value(u"note"_s).toString();
        if (note.isEmpty()) {
            // Without an environment the event is left out, but the action is still answered.
            if (s->env())
                s->env()->sendMessageEvent(type, QString());
            return s->answer(s->record(recordTypeName(RecordType::NoAction)));
        }
        // The note is spent before the event goes out, so whatever the event sets off finds the
        // count already lowered. It is spent even when there is no environment to send through.
        const int n = s->lower(note);
        if (s->env())
            s->env()->sendMessageEvent(type, note);
        QVariantMap r = s->robotRecord(recordTypeName(RecordType::EquipmentUpdated));
        r.insert(u"data"_s, QVariantList{counted(note, n)});
        return s->answer(r);
    });
}

// --- push -----------------------------------------------------------------------------------

// The orientation a push goes in: its number, the hero's orientation when absent, -1 (no
// box anywhere) for anything else, a direction name included.
static int pushOrientation(const QVariant &direction, int heroOrientation)
{
    // Only a missing or null direction means straight ahead. A value that is present but
    // unreadable must not fall back to the hero's orientation, or a wrong direction would push a
    // box by surprise.
    if (!direction.isValid() || direction.isNull())
        return heroOrientation;
    // Text that holds a number converts too: "2" gives 2, while "left" fails to convert and gives
    // -1.
    bool ok = false;
    const int n = direction.toInt(&ok);
    return ok ? n : -1;
}

HeroPipeline::ActionFn HeroPipeline::push()
{
    // Check and core both work out the direction with pushOrientation, so the box tested here is
    // the box pushed later.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        const QPoint d = orientationStep(pushOrientation(params(action).value(u"direction"_s), m_hero->orientation()));
        if (grid()->isPushable(cell(), d.x(), d.y()))
            return std::nullopt;
        return robotRecord(recordTypeName(RecordType::WrongAction));
    });
    auto s = self();
    return compose({removingOneStepField(), validation}, [s](const QVariantMap &action, const QVariantMap &) {
        const int o = pushOrientation(params(action).value(u"direction"_s), s->m_hero->orientation());
        const QPoint d = orientationStep(o);
        // The box goes first, so that its cell is free when the hero steps after it.
        s->grid()->push(s->cell(), d.x(), d.y());
        return s->stepAfterPush(o);
    });
}

// The hero's own step behind the box: turn, pay for the step, slide, then take over the new
// position. The box has already moved when this starts.
Promise HeroPipeline::stepAfterPush(int orientation)
{
    Hero *h = m_hero;
    // The turn comes before target() is read, so the destination is worked out with the hero
    // already facing the way it pushed.
    h->setOrientation(orientation);
    // A record comes back when the energy does not allow the step. It is the whole answer then:
    // the hero stays on its cell, turned, and the box stays where it was pushed.
    if (const auto empty = spendStepEnergy())
        return answer(*empty);
    const QPoint d = orientationStep(orientation);
    const int destination = target();
    auto s = self();
    // moveTo moves the sprite at once and resolves when the slide is over; the logical position
    // changes only then.
    return h->moveTo(destination).then([s, d, destination](const QVariant &value) -> QVariant {
        // With the hero gone there is no position to update, so the value is passed on unchanged.
        if (!s->m_hero)
            return value;
        const int columns = s->grid()->columns();
        // Indexes run row by row, so a step down adds one whole row. With 8 columns, a hero on 10
        // goes to 18 with a step of (0, 1) and to 9 with (-1, 0).
        s->m_hero->setCurrentPosition(s->m_hero->currentPosition() + d.x() + d.y() * columns);
        // Must follow the new position, because the globals are read around currentPosition.
        s->m_hero->updateFieldsVariable();
        return QVariantMap{{u"type"_s, recordTypeName(RecordType::Moved)}, {u"data"_s, destination}};
    });
}

// --- say ------------------------------------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::say()
{
    // The figure on the aimed cell sets the terms: its key is the note it wants and its direction
    // is the way it will move. The action's params name neither.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        const int t = actionCell(action);
        const FieldRecord figure = grid()->fieldAt(t);
        const QPoint d = orientationStep(figure.dataDirection());
        const QString note = figure.dataKey();
        // The cell must be valid, the figure must want a note, the hero must hold it, and the
        // figure must have room to move. Otherwise a note would be spent for nothing.
        if (t >= 0 && !note.isEmpty() && count(note) > 0
            && grid()->canMoveNpc(t, d.x(), d.y()))
            return std::nullopt;
        return robotRecord(recordTypeName(RecordType::WrongAction));
    });
    auto s = self();
    return compose({validation}, [s](const QVariantMap &action, const QVariantMap &) {
        const int t = s->actionCell(action);
        const FieldRecord figure = s->grid()->fieldAt(t);
        const QPoint d = orientationStep(figure.dataDirection());
        // Direction and note are read from the cell before pushNpc changes the board.
        const QString note = figure.dataKey();
        const int n = s->lower(note);
        s->grid()->pushNpc(t, d.x(), d.y());
        QVariantMap r = s->robotRecord(recordTypeName(RecordType::EquipmentUpdated));
        r.insert(u"data"_s, QVariantList{counted(note, n)});
        return s->answer(r);
    });
}

// --- send-stuff and transfer-energy ----------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::sendStuff()
{
    // The hero must hold the item, and another character must stand on the aimed cell.
    // isCharacterAtField gets the hero's own id and gives back an empty name when nobody is there.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        const QString item = params(action).value(u"item"_s).toString();
        if (item.isEmpty() || count(item) <= 0
            || grid()->isCharacterAtField(actionCell(action), id()).isEmpty())
            return robotRecord(recordTypeName(RecordType::WrongAction));
        return std::nullopt;
    });
    auto s = self();
    return compose({winValidation(), validation}, [s](const QVariantMap &action, const QVariantMap &) {
        const QString item = params(action).value(u"item"_s).toString();
        const QString receiver = s->grid()->isCharacterAtField(s->actionCell(action), s->id());
        GlobalVariables *g = s->globals();
        // The hero hands over all it has, not one piece. With 3 here and 2 at the receiver, the
        // hero ends with 0 and the receiver with 5.
        int total = s->count(item);
        g->setGlobalVariable(item + u'_' + s->id(), 0);
        const int theirs = g->count(item + u'_' + receiver);
        // A receiver's count below zero is ignored rather than added: 3 sent to a count of -1
        // gives 3, not 2.
        if (theirs > 0)
            total += theirs;
        g->setGlobalVariable(item + u'_' + receiver, total);
        // The count in the answer is the receiver's new total, 5 in the case above, not the number
        // sent.
        return s->answer({{u"type"_s, recordTypeName(RecordType::EquipmentTransfer)}, {u"robotFrom"_s, s->id()},
                          {u"robotTo"_s, receiver}, {u"item"_s, item}, {u"count"_s, total}});
    });
}

HeroPipeline::ActionFn HeroPipeline::transfer()
{
    // The action names the receiver, and that very character must stand on the aimed cell and be
    // known to the panel. The core relies on this when it uses the receiver without a null test.
    const Check validation = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        const QString named = params(action).value(u"item"_s).toString();
        const QString there = grid()->isCharacterAtField(actionCell(action), id());
        if (m_hero->energy() <= 0 || there.isEmpty() || there != named || !m_panel->getCharacter(named))
            return robotRecord(recordTypeName(RecordType::WrongAction));
        return std::nullopt;
    });
    auto s = self();
    return compose({winValidation(), validation}, [s](const QVariantMap &action, const QVariantMap &) {
        Hero *giver = s->m_hero;
        Hero *receiver = s->m_panel->getCharacter(params(action).value(u"item"_s).toString());
        // Gives as much as the receiver has room for and the giver can spare. A giver with 30 and
        // a receiver at 80 of 100 move 20, leaving 10 and 100; a giver with 5 moves 5. The lower
        // bound of 0 keeps energy from flowing backwards when the receiver is above its maximum.
        const int amount = qMax(0, qMin(receiver->maxEnergy() - receiver->energy(), giver->energy()));
        giver->setEnergy(giver->energy() - amount);
        receiver->setEnergy(receiver->energy() + amount);
        return s->answer(s->record(recordTypeName(RecordType::EnergyTransfer)));
    });
}

// --- drop -----------------------------------------------------------------------------------

HeroPipeline::ActionFn HeroPipeline::drop()
{
    // Dropping on an end field, or with no bomb in hand, is not refused but blows up the hero: the
    // record is ExplosionSelf with the hero's own cell and id, not the aimed cell.
    const Check explosion = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        if (!grid()->isAnyEndField(actionCell(action)) && count(u"BOMB"_s) > 0)
            return std::nullopt;
        if (ActionSounds *s = m_panel->sounds())
            s->bombSoundPlay();
        return ResultRecord::explosion(RecordType::ExplosionSelf, cell(), id()).toVariant();
    });
    // Listed after the explosion check, so an end field is answered with the explosion even when
    // it is not empty. A cell that is merely occupied gives WrongAction, and the bomb is kept.
    const Check emptyCell = before([this](const QVariantMap &action, const QVariantMap &) -> std::optional<QVariantMap> {
        if (grid()->isEmptyField(actionCell(action)))
            return std::nullopt;
        return robotRecord(recordTypeName(RecordType::WrongAction));
    });
    auto s = self();
    return compose({winValidation(), explosion, emptyCell}, [s](const QVariantMap &action, const QVariantMap &) {
        s->grid()->dropItem(s->actionCell(action));
        // One bomb leaves the count only now, after the checks have passed: a hero with 3 answers
        // with BOMB 2.
        const int n = s->lower(u"BOMB"_s);
        QVariantMap r = s->robotRecord(recordTypeName(RecordType::EquipmentUpdated));
        r.insert(u"data"_s, QVariantList{counted(u"BOMB"_s, n)});
        return s->answer(r);
    });
}

} // namespace plunio
