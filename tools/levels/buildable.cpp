/*
 * Finds the blocks of a level's stored program that could not be built with the palette and popups
 * of that level. unbuildableBlocks loads the level and hands its validCode to a Check, which
 * replays the choices in the popup models and compares what they give with what the program holds.
 * Offers feeds those popups from the loaded editor and from the names known so far. Check does its
 * work in its constructor, where the order matters: variables are gathered first, then the event
 * programs are walked, then the remaining functions, each with its own parameters in scope.
 */
#include "buildable.h"
#include "conceptfigures.h"

#include "board/levelfilereader.h"
#include "board/toolsmodel.h"
#include "editor/blockfactory.h"
#include "editor/blockpopupglue.h"
#include "editor/editorcontroller.h"
#include "engine/scheduler.h"
#include "game/gameworld.h"
#include "popups/callvalues.h"
#include "popups/eventstartchoice.h"
#include "popups/expressionentry.h"
#include "popups/itemchoice.h"
#include "popups/numberentry.h"
#include "popups/parameternames.h"
#include "popups/popupsources.h"
#include "popups/variablechoice.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QSet>

#include <map>

using namespace Qt::StringLiterals;

namespace plunio::levels {

namespace {

// What the popups offer on the loaded level: the editor controller's item table and lists, the
// variables the program has made so far and, inside a function, its parameters.
class Offers : public PopupSources
{
public:
    explicit Offers(const EditorController &editor) : m_editor(editor) {}

    QStringList variables() const override { return m_variables; }
    // Parameters are present just while one function is being checked; elsewhere this is the list
    // of variables.
    QStringList valueNames() const override { return m_variables + m_parameters; }
    QVariantList itemData(const QString &name) const override
    {
        // An empty list is passed on as it is, so a name without item data gets no picture.
        QVariantList data = m_editor.getItemData(name).toList();
        // Headless the editor has no style to draw with; an offered item still shows a picture,
        // which is what the popups go by.
        if (!data.isEmpty() && data.value(1).toString().isEmpty())
            data[1] = u"picture:"_s + name;
        return data;
    }
    QStringList itemDirections(const QString &item) const override
    {
        return m_editor.getAvailableGameDirections(item).toStringList();
    }
    QVariantMap eventRow(int) const override { return {}; }
    QStringList gameDirections() const override { return EditorController::availableGameDirections(); }
    QStringList pushDirections() const override { return EditorController::pushActionDirections(); }
    QStringList envelopes() const override { return EditorController::availableEnvelope(); }
    QStringList notes() const override { return EditorController::availableNoteItems(); }
    QStringList heroes() const override { return EditorController::availableHero(); }
    QStringList collisionItems() const override { return EditorController::availableInvertoryItems(); }

    // Check changes both lists as it goes: the variables grow while it gathers them, the
    // parameters are set for one function body and then cleared.
    QStringList m_variables;
    QStringList m_parameters;

private:
    const EditorController &m_editor;
};

// The keys a child presses to type a text on a keypad: numbers digit by digit, signs character
// by character, a variable as one key.
QStringList keysOf(const QString &text, const QStringList &signs)
{
    QStringList keys;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // For "count + 12", with + among the signs, the keys are count, +, 1 and 2. A word made up
        // of signs alone is split as well, so a sign of two characters takes two presses.
        bool allSigns = true;
        for (QChar c : word)
            allSigns = allSigns && signs.contains(QString(c));
        if (allSigns || NumberEntry::isNumber(word)) {
            for (QChar c : word)
                keys << QString(c);
        } else {
            keys << word;
        }
    }
    return keys;
}

// Keeps the program's blocks by id, since blocks refer to each other that way, along with what the
// level offers. faults() gives the findings in the order they were met.
class Check
{
public:
    // The condition and usable items are read from the editor by property name. A name the editor
    // does not have would give an empty list without any error, and the conditions and uses that
    // need it would be reported as faults.
    Check(const QJsonObject &program, const ToolsModel &tools, const EditorController &editor, const QStringList &levelVariables)
        : m_tools(tools)
        , m_offers(editor)
        , m_conditionItems(editor.property("availableConditionItems").toStringList())
        , m_usable(editor.property("usableInvertoryItems").toStringList())
    {
        // The map is ordered, so the loops over it report in id order whatever the order in the
        // file. Of two blocks with the same id the later one stays, and a missing id counts as 0.
        for (const QJsonValue &v : program.value(u"blocks"_s).toArray())
            m_blocks[v.toObject().value(u"id"_s).toInt()] = v.toObject();
        m_offers.m_variables = levelVariables;
        // The variables the program sets: each made once in the new-variable popup.
        for (const auto &[id, block] : m_blocks) {
            // A VARIABLE block named "character" switches the hero and makes no variable; walk
            // deals with it.
            if (block.value(u"type"_s).toString() != u"VARIABLE"_s || block.value(u"name"_s).toString() == u"character"_s)
                continue;
            const QString name = block.value(u"name"_s).toString();
            if (m_offers.m_variables.contains(name))
                continue;
            if (!offered(u"variable"_s, 0)) {
                fault(id, u"the palette offers no variable"_s);
                continue;
            }
            VariableChoice choice(&m_offers);
            choice.choose(name);
            if (!choice.canSubmit())
                fault(id, u"no variable can be named \"%1\""_s.arg(name));
            // Added even when the popup refused the name, so one bad name is reported once and not
            // again for each block that sets it.
            m_offers.m_variables << name;
        }
        const QJsonArray loops = program.value(u"eventsLoop"_s).toArray();
        QSet<int> mains;
        for (int k = 0; k < loops.size(); ++k) {
            const QJsonObject loop = loops.at(k).toObject();
            start(k, loop.value(u"type"_s).toString(), loops.size());
            for (const QJsonValue &main : loop.value(u"events"_s).toArray()) {
                // Remembered so that a FunctionBlock serving as the body of a program is not
                // checked a second time as a function definition below.
                mains.insert(main.toInt());
                // The hero is the part of the start type after its last underscore: RUN_main gives
                // "main". It is worked out anew for each entry, so a switch of hero in one does
                // not reach the next.
                QString hero = loop.value(u"type"_s).toString().section(u'_', -1);
                walk(main.toInt(), hero);
            }
        }
        // Runs after the programs because it needs the finished set of main blocks. A function is
        // checked here once, whether or not a program calls it.
        for (const auto &[id, block] : m_blocks) {
            if (block.value(u"type"_s).toString() != u"FunctionBlock"_s || mains.contains(id))
                continue;
            function(id, block);
        }
    }

    QStringList faults() const { return m_faults; }

private:
    void fault(int id, const QString &what) { m_faults << u"block %1: %2"_s.arg(id).arg(what); }

    // An unknown id gives an empty object with an empty type, for which walk does nothing. A
    // missing branch of an If, whose id is read as -1, ends up here.
    QJsonObject block(int id) const
    {
        const auto it = m_blocks.find(id);
        return it == m_blocks.end() ? QJsonObject() : it->second;
    }

    QList<int> queue(const QJsonObject &b) const
    {
        QList<int> ids;
        for (const QJsonValue &v : b.value(u"queue"_s).toArray())
            ids << v.toInt();
        return ids;
    }

    // The category must be active as a whole and so must the block at the index. value() gives
    // false for an index outside the list, so the -1 of a failed indexOf counts as not offered.
    bool offered(const QString &category, int index) const
    {
        if (!m_tools.getActive(category))
            return false;
        const QVariantList flags = m_tools.getActiveBlocks(category);
        return flags.value(index).toBool();
    }

    // What starts the program at `index`: the first one is the level's own, the others come
    // from the event popup.
    void start(int index, const QString &type, qsizetype programs)
    {
        if (programs > 1 && !offered(u"event"_s, 0))
            m_faults << u"program %1: the palette offers no second program"_s.arg(index);
        if (type == u"RUN_main"_s)
            return;
        // Captures the envelope between the prefix and the ending: MESSAGE_ENVELOPE_3_main gives
        // ENVELOPE_3.
        static const QRegularExpression message(u"^MESSAGE_(ENVELOPE_\\d+)_main$"_s);
        const auto match = message.match(type);
        if (!match.hasMatch()) {
            m_faults << u"program %1: no program can be started by \"%2\""_s.arg(index).arg(type);
            return;
        }
        EventStartChoice choice(EventStartChoice::Kind::Receive, &m_offers);
        choice.envelope()->chooseItem(match.captured(1));
        if (!m_offers.envelopes().contains(match.captured(1)) || !choice.canSubmit())
            m_faults << u"program %1: no program can be started by \"%2\""_s.arg(index).arg(type);
    }

    // Checks the definition, then the body. The parameter names are the objects in
    // readFromContext; entries of other kinds are passed over. The names must be in m_offers
    // before the walk, so that values and conditions in the body can use them, and are cleared
    // afterwards so that they do not reach the next function. The walk starts without a hero, as
    // no program's start type applies here.
    void function(int id, const QJsonObject &definition)
    {
        if (!offered(u"function"_s, 0))
            fault(id, u"the palette offers no function"_s);
        QStringList names;
        for (const QJsonValue &entry : definition.value(u"readFromContext"_s).toArray()) {
            if (entry.isObject())
                names << entry.toObject().value(u"name"_s).toString();
        }
        if (!names.isEmpty() && !m_tools.isParamsInFunctionIsAvailable())
            fault(id, u"the palette offers no function parameters"_s);
        ParameterNames popup(&m_offers);
        for (const QString &name : std::as_const(names)) {
            if (!popup.toggle(name))
                fault(id, u"no parameter can be named \"%1\""_s.arg(name));
        }
        m_offers.m_parameters = names;
        walk(id, QString());
        m_offers.m_parameters.clear();
    }

    // A count typed on the count popup or chosen on its Variables page.
    void count(int id, const QJsonValue &value)
    {
        // A count is stored as a JSON number or as a string, which may hold digits or a name; both
        // are checked as text.
        const QString text = value.isDouble() ? QString::number(value.toInt()) : value.toString();
        if (NumberEntry::isNumber(text)) {
            NumberEntry entry;
            entry.reset();
            for (QChar c : text)
                entry.pressDigit(QString(c));
            // The popup decides what it accepts, so its display is compared with the text: after
            // the keys 1 and 2 it must read 12.
            if (entry.headerValue() != text)
                fault(id, u"the count %1 cannot be typed"_s.arg(text));
        } else if (!m_offers.valueNames().contains(text)) {
            fault(id, u"the count \"%1\" is no variable"_s.arg(text));
        }
    }

    // Rebuilds the condition as its popup would and compares the whole text, so spacing and
    // spelling count too. Three forms are told apart: an object on a field, an item the hero
    // carries, and a typed comparison. If the item is not on offer, made stays empty and the
    // comparison at the end reports the fault.
    void condition(int id, const QString &text, bool loop, const QString &hero)
    {
        static const QHash<QString, QString> directions = {{u"FIELD_CURRENT"_s, u"UNDER"_s}, {u"FIELD_TOP"_s, u"UP"_s},
                                                           {u"FIELD_RIGHT"_s, u"RIGHT"_s}, {u"FIELD_LEFT"_s, u"LEFT"_s},
                                                           {u"FIELD_BOTTOM"_s, u"DOWN"_s}};
        // Depends on the kind of block alone: a WhileLoopBlock gets != and both If blocks get ==.
        const QString sign = loop ? u"!="_s : u"=="_s;
        const QStringList parts = text.split(u' ');
        ExpressionEntry entry(ExpressionEntry::Kind::Comparison, &m_offers);
        QString made;
        // The third word names a field, which the popup knows as a direction: FIELD_TOP is chosen
        // as UP. This form is tested first because the next one also accepts three words, with an
        // underscore in the first.
        if (parts.size() == 3 && directions.contains(parts.at(2))) {
            // An object on a field: the Board page's list, then the direction row.
            if (m_conditionItems.contains(parts.at(0))) {
                entry.chooseItem(parts.at(0), false);
                entry.chooseDirection(directions.value(parts.at(2)));
                made = BlockPopupGlue::conditionString(entry.headerIconSource(), entry.selectedItemType(),
                                                       entry.selectedItemDirection().toString(), QString(), sign, false, hero);
            }
        } else if (parts.size() == 3 && parts.at(0).contains(u'_') && !m_offers.valueNames().contains(parts.at(0))) {
            // An item the hero carries: the Inventory page.
            const QString item = parts.at(0).section(u'_', 0, -2);
            // The item is the first word without its last underscore part, so KEY_RED_main gives
            // KEY_RED. The dropped part is still checked, as the rebuilt text must equal the whole
            // condition. A variable with an underscore in its name does not come here but is typed
            // like other comparisons.
            if (m_usable.contains(item)) {
                entry.chooseItem(item, true);
                made = BlockPopupGlue::conditionString(entry.headerIconSource(), entry.selectedItemType(), QString(),
                                                       QString(), sign, true, hero);
            }
        } else {
            // Stopping at the first refused key leaves the entry incomplete, which the comparison
            // with the stored text then shows.
            for (const QString &key : keysOf(text, entry.signs())) {
                if (!entry.pressKey(key))
                    break;
            }
            made = BlockPopupGlue::conditionString(QString(), QString(), QString(), entry.headerValue(), sign, false, hero);
        }
        if (made != text)
            fault(id, u"the condition \"%1\" is not offered"_s.arg(text));
    }

    // Types an arithmetic value key by key. The header must read exactly as the stored text and
    // the popup must also let it be submitted, since matching text alone does not show that the
    // expression is finished.
    void value(int id, const QString &text)
    {
        ExpressionEntry entry(ExpressionEntry::Kind::Arithmetic, &m_offers);
        for (const QString &key : keysOf(text, entry.signs())) {
            if (!entry.pressKey(key))
                break;
        }
        if (entry.headerValue() != text || !entry.canSubmit())
            fault(id, u"the value \"%1\" cannot be typed"_s.arg(text));
    }

    // Checks one step against the palette and then against the popup that fills it in. The
    // repetitions come from the loop around a counted step and are 1 for a bare Task; moves and
    // "wait" check them as a count.
    void task(int id, const QJsonObject &b, const QJsonValue &repetitions)
    {
        // Both lists must keep the order of the palette's flags, because the position found here
        // is the index given to offered: move-left asks for flag 2 and wait for flag 6. Moving an
        // entry would test the flag of another block.
        static const QStringList moves = {u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s};
        static const QStringList actions = {u"click"_s, u"collect"_s, u"use"_s, u"send"_s, u"push"_s,
                                            u"say"_s, u"wait"_s, u"drop"_s, u"send-stuff"_s, u"transfer-energy"_s};
        const QJsonObject data = b.value(u"action"_s).toObject().value(u"data"_s).toObject();
        const QString name = data.value(u"name"_s).toString();
        const QJsonObject inner = data.value(u"data"_s).toObject();
        if (moves.contains(name)) {
            if (!offered(u"move"_s, int(moves.indexOf(name))))
                fault(id, u"the palette offers no %1"_s.arg(name));
            count(id, repetitions);
            return;
        }
        // An action missing from the list is reported in the same words as one that the palette
        // leaves out.
        if (!actions.contains(name) || !offered(u"action"_s, int(actions.indexOf(name)))) {
            fault(id, u"the palette offers no %1 block"_s.arg(name));
            return;
        }
        if (name == u"wait"_s) {
            count(id, repetitions);
        } else if (name == u"use"_s) {
            ItemChoice choice(ItemChoice::Kind::Item, &m_offers);
            const QString item = inner.value(u"item"_s).toString();
            const QString direction = inner.value(u"direction"_s).toString();
            // Directions are offered per item, so the item is chosen first. A direction the popup
            // did not take shows up as a difference below.
            choice.chooseItem(item);
            choice.chooseDirection(direction);
            if (!m_usable.contains(item) || choice.selectedItemDirection().toString() != direction)
                fault(id, u"the use of %1 towards \"%2\" is not offered"_s.arg(item, direction));
        } else if (name == u"push"_s) {
            ItemChoice choice(ItemChoice::Kind::Push, &m_offers);
            // A push stores its direction as a number, read as -1 when absent, while the popup
            // works with names. An empty name is refused outright below, because it could
            // otherwise equal a popup in which nothing is selected.
            const QString direction = BlockEngine::directionOfOrientation(inner.value(u"direction"_s).toInt(-1));
            choice.chooseDirection(direction);
            if (direction.isEmpty() || choice.selectedItemDirection().toString() != direction)
                fault(id, u"the push towards %1 is not offered"_s.arg(inner.value(u"direction"_s).toInt(-1)));
        } else if (name == u"say"_s) {
            ItemChoice choice(ItemChoice::Kind::Note, &m_offers);
            const QString note = inner.value(u"item"_s).toString();
            const QString direction = inner.value(u"direction"_s).toString();
            // A note outside the list is not chosen at all, so the selection differs from it and
            // the comparison below reports the fault.
            if (m_offers.notes().contains(note))
                choice.chooseItem(note);
            choice.chooseDirection(direction);
            if (choice.selectedItemType() != note || choice.selectedItemDirection().toString() != direction)
                fault(id, u"saying %1 towards %2 is not offered"_s.arg(note, direction));
        } else if (name == u"send"_s) {
            ItemChoice choice(ItemChoice::Kind::Envelope, &m_offers);
            const QString envelope = inner.value(u"type"_s).toString();
            if (m_offers.envelopes().contains(envelope))
                choice.chooseItem(envelope);
            // The note is optional: with none stored nothing is chosen, and the popup's selected
            // note must be empty too.
            const QString note = inner.value(u"note"_s).toString();
            if (!note.isEmpty())
                choice.chooseNote(note);
            if (choice.selectedItemType() != envelope || choice.selectedNote().toString() != note)
                fault(id, u"sending %1 is not offered"_s.arg(envelope));
        }
    }
    // isCountedStep is given a way to look up blocks, as a loop holds its steps by id.
    bool countedStep(const QJsonObject &loop) const
    {
        return plunio::levels::isCountedStep(loop, [this](int id) { return block(id); });
    }

    // Checks the block and what it holds; returns the hero whose steps follow it.
    QString walk(int id, QString hero)
    {
        // The hero is threaded through the blocks: a child starts with the hero the one before it
        // returned, and the last is handed back to the caller. A switch inside a loop therefore
        // also holds for the blocks after that loop.
        const QJsonObject b = block(id);
        const QString type = b.value(u"type"_s).toString();
        if (type == u"FunctionBlock"_s || type == u"ContainerBlock"_s) {
            for (int child : queue(b))
                hero = walk(child, hero);
        } else if ((type == u"RepeatLoopBlock"_s || type == u"RepeatLoopFromContextBlock"_s) && countedStep(b)) {
            // A counted step is one action with a number and not a Repeat block, so the loop flag
            // is not asked for, and faults carry the id of the inner block. first() needs a block
            // in the queue, so this branch relies on isCountedStep being false for an empty loop.
            const QJsonValue counted = type == u"RepeatLoopBlock"_s ? b.value(u"repeats"_s) : b.value(u"contextVariable"_s);
            task(queue(b).first(), block(queue(b).first()), counted);
        } else if (type == u"RepeatLoopBlock"_s || type == u"RepeatLoopFromContextBlock"_s) {
            if (!offered(u"loop"_s, 0))
                fault(id, u"the palette offers no Repeat block"_s);
            count(id, type == u"RepeatLoopBlock"_s ? b.value(u"repeats"_s) : b.value(u"contextVariable"_s));
            for (int child : queue(b))
                hero = walk(child, hero);
        } else if (type == u"WhileLoopBlock"_s) {
            if (!offered(u"loop"_s, 1))
                fault(id, u"the palette offers no loop with a condition"_s);
            // Checked with the hero in force on entry, before the body can switch to another one.
            condition(id, b.value(u"condition"_s).toString(), true, hero);
            for (int child : queue(b))
                hero = walk(child, hero);
        } else if (type == u"Condition"_s || type == u"Condition-ifelse"_s) {
            const bool withElse = type == u"Condition-ifelse"_s;
            if (!offered(u"condition"_s, withElse ? 1 : 0))
                fault(id, withElse ? u"the palette offers no If-then-else block"_s : u"the palette offers no If-then block"_s);
            condition(id, b.value(u"condition"_s).toString(), false, hero);
            // Both branches start with the hero from before the If. The blocks after it go on with
            // the hero the first branch ended with; the one returned by the else branch is
            // dropped.
            const QString after = walk(b.value(u"ifId"_s).toInt(-1), hero);
            if (withElse)
                walk(b.value(u"elseId"_s).toInt(-1), hero);
            hero = after;
        } else if (type == u"VARIABLE"_s && b.value(u"name"_s).toString() == u"character"_s) {
            hero = b.value(u"value"_s).toString();
            // The position in availableHero is the index of the palette flag, and an unknown hero
            // gives -1, which is not offered. The hero is switched before this check, so later
            // blocks are judged by the new one even after a fault here.
            if (!offered(u"hero"_s, int(EditorController::availableHero().indexOf(hero))))
                fault(id, u"the palette offers no block of the hero \"%1\""_s.arg(hero));
        } else if (type == u"VARIABLE"_s) {
            const QJsonValue v = b.value(u"value"_s);
            value(id, v.isDouble() ? QString::number(v.toInt()) : v.toString());
        } else if (type == u"FunctionContainerBlock"_s) {
            if (!offered(u"function"_s, 0))
                fault(id, u"the palette offers no function"_s);
            // Looks at the values given in the call alone; the called function's body is checked
            // on its own by function().
            CallValues popup(&m_offers);
            for (const QJsonValue &entry : b.value(u"readFromContext"_s).toArray()) {
                if (entry.isObject() && !popup.isValidValue(entry.toObject().value(u"value"_s).toString()))
                    fault(id, u"the call's value \"%1\" cannot be given"_s.arg(entry.toObject().value(u"value"_s).toString()));
            }
        } else if (type == u"Task"_s) {
            // A Task that is not inside a counted loop is done once, and that 1 passes through the
            // same count check as a loop's number.
            task(id, b, QJsonValue(1));
        } else if (!type.isEmpty()) {
            fault(id, u"no block of the type \"%1\" can be placed"_s.arg(type));
        }
        return hero;
    }

    // Held by reference, as is the editor inside m_offers, so both must outlive this object.
    const ToolsModel &m_tools;
    Offers m_offers;
    QStringList m_conditionItems;
    QStringList m_usable;
    std::map<int, QJsonObject> m_blocks;
    QStringList m_faults;
};

} // namespace

// Returns one line for each fault. An empty list also comes back when the level cannot be loaded,
// so a caller has to look at loadError to tell the two apart. The pointer must be valid, as it is
// written through on failure; on success the string is left as it was.
QStringList unbuildableBlocks(const QString &file, QString *loadError)
{
    // Read within the game's bounds first: the world below loads only what the reader passes.
    QJsonObject level;
    if (const LevelError error = LevelFileReader::read(file, &level); !error.isNone()) {
        *loadError = error.text();
        return {};
    }
    // Declared before the world that is built on it, so it is destroyed after it.
    ManualScheduler scheduler;
    GameWorld world(scheduler);
    if (!world.loadLevel(file)) {
        *loadError = world.loadError();
        return {};
    }
    // Variables the level itself declares. Check takes them as already made, so a block that sets
    // one does not need the palette to offer variables.
    QStringList variables;
    for (const QJsonValue &v : level.value(u"variables"_s).toArray())
        variables << v.toObject().value(u"modelName"_s).toString();
    // The temporary Check lasts until the end of this statement, while the world it refers to is
    // still alive, and faults() returns a copy of the list.
    return Check(level.value(u"validCode"_s).toObject(), *world.tools, *world.editor, variables).faults();
}

} // namespace plunio::levels
