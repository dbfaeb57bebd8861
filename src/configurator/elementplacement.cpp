/*
 * Writes a configured element and the fields that come with it into the board. apply() picks the
 * branch for the dialog's name, and that branch reads the field choices from the answer map,
 * adjusts the placed record and merges it. Companion records for exits, switches, wires and lamps
 * are converted first so that their picture becomes the foreground. The order of the writes
 * matters where lamps and torches are involved, because wires and switches are put down before
 * them. All state lives in the board; the functions here keep none.
 */
#include "configurator/elementplacement.h"

#include "board/boardmodel.h"
#include "configurator/companions.h"
#include "configurator/configuratorscript.h"
#include "configurator/pathplacement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace plunio::ElementPlacement {

namespace C = Companions;

namespace {

// A missing or empty answer gives an empty list, so the loops and board calls that follow have no
// fields to work on.
QList<int> indices(const QVariant &value)
{
    QList<int> out;
    for (const QVariant &v : value.toList())
        out.append(v.toInt());
    return out;
}

QVariantList variants(const QList<int> &list)
{
    QVariantList out;
    for (const int i : list)
        out.append(i);
    return out;
}

// Joins and sorts without removing repeats: {5, 2} and {3} give {2, 3, 5}, while an index found in
// both lists appears twice.
QList<int> sortedUnion(const QList<int> &a, const QList<int> &b)
{
    QList<int> out = a + b;
    std::sort(out.begin(), out.end());
    return out;
}

// A key missing from the answer reads as -1, which the callers treat as nothing picked, since
// board indices start at 0.
int indexOf(const QVariantMap &answer, const QString &key) { return answer.value(key, -1).toInt(); }

// A companion record written with the merging set, its picture as the foreground.
void put(BoardModel &board, int index, const QVariantMap &companion)
{
    board.merge(index, ConfiguratorScript::convertModificatorTemplate(companion));
}

// The foreground a switchable element shows in its state.
QVariantMap showingState(QVariantMap record)
{
    // The state and both pictures must already be in the record when this is called. A missing
    // state counts as closed.
    const bool open = record.value(u"data_toggle_state"_s).toBool();
    record.insert(u"foreground"_s, record.value(open ? u"data_open_image"_s : u"data_close_image"_s));
    return record;
}

// The placed end stores the index of the exit, and the switch stores the index of the placed end.
// The exit's record gets the state and colour but no index.
void teleport(BoardModel &board, int boardIndex, QVariantMap field, const QVariantMap &answer)
{
    const QString colour = C::colourSuffix(answer.value(u"red"_s).toBool(), answer.value(u"blue"_s).toBool());
    if (!colour.isEmpty()) {
        // With "-red" this is "multimode/image-3a-red.png". Without a colour the pictures from the
        // palette record stay as they are.
        const QString closed = u"multimode/image-3a"_s + colour + u".png"_s;
        field.insert({{u"foreground"_s, closed}, {u"data_close_image"_s, closed},
                      {u"data_open_image"_s, u"multimode/image-3b"_s + colour + u".png"_s}});
    }
    const bool open = answer.value(u"isOpen"_s).toBool();
    const int exit = indexOf(answer, u"exitIndex"_s);
    field.insert(u"data_out_index"_s, exit);
    // The state comes from the dialog and has to be stored before showingState() picks the
    // foreground from it.
    field.insert(u"data_toggle_state"_s, open);
    board.merge(boardIndex, showingState(field));
    put(board, exit, C::teleportEnd(open, colour));
    const int button = indexOf(answer, u"buttonIndex"_s);
    if (button > -1)
        put(board, button, C::teleportButton(open, boardIndex, colour));
}

// Works like the teleport with a single end, except that the open state is taken from the placed
// record and not from the answer.
void doorSwitch(BoardModel &board, int boardIndex, QVariantMap field, const QVariantMap &answer)
{
    const QString colour = C::colourSuffix(answer.value(u"red"_s).toBool(), answer.value(u"blue"_s).toBool());
    if (!colour.isEmpty()) {
        const QString closed = u"multimode/image-4a"_s + colour + u".png"_s;
        field.insert({{u"foreground"_s, closed}, {u"data_close_image"_s, closed},
                      {u"data_open_image"_s, u"multimode/image-4b"_s + colour + u".png"_s}});
    }
    board.merge(boardIndex, showingState(field));
    const int button = indexOf(answer, u"buttonIndex"_s);
    // The switch is given the same state as the door, so the two start out in agreement.
    if (button > -1)
        put(board, button, C::doorSwitchButton(field.value(u"data_toggle_state"_s).toBool(), boardIndex, colour));
}

// The placed field counts as one more bulb, so it gets the same treatment as the picked ones. With
// bulbs 7 and 3, wire 4 and the placed field 5, the switch ends up with the list 3, 4, 5, 7.
void lights(BoardModel &board, int boardIndex, const QVariantMap &field, const QVariantMap &answer)
{
    QList<int> bulbs = indices(answer.value(u"bulbs"_s));
    bulbs.append(boardIndex);
    const QList<int> wires = indices(answer.value(u"wires"_s));
    const int button = indexOf(answer, u"buttonIndex"_s);
    // The wires and the switch are in place before the bulbs choose their pictures.
    board.setMany(variants(wires), ConfiguratorScript::convertModificatorTemplate(C::wireToggle()));
    // The switch is written with an empty list at first, which is enough for the bulbs to find it;
    // its full list follows once they are set.
    put(board, button, C::lightsButton({}));
    board.setBulbs(variants(bulbs), field);
    if (button > -1)
        board.setLightButton(button, ConfiguratorScript::convertModificatorTemplate(C::lightsButton(sortedUnion(bulbs, wires))));
}

// Without answers the trap is horizontal and red, which gives "traps/trap-off-horizontal-red.png"
// as its foreground.
void trap(BoardModel &board, int boardIndex, QVariantMap field, const QVariantMap &answer)
{
    const QString orientation = answer.value(u"horizontal"_s, true).toBool() ? u"horizontal"_s : u"vertical"_s;
    const QString colour = answer.value(u"color"_s, u"red"_s).toString();
    const QString off = u"traps/trap-off-"_s + orientation + u"-"_s + colour + u".png"_s;
    field.insert({{u"foreground"_s, off}, {u"data_close_image"_s, off},
                  {u"data_open_image"_s, u"traps/trap-on-"_s + orientation + u"-"_s + colour + u".png"_s}});
    // The placed trap joins the picked ones, so one call writes the same record to the whole group
    // and the switch below gets the whole group too.
    QList<int> traps = indices(answer.value(u"traps"_s));
    traps.append(boardIndex);
    board.setMany(variants(traps), field);
    const int button = indexOf(answer, u"buttonIndex"_s);
    // The list keeps the order of picking with the placed trap last; it is not sorted as the lamp
    // lists are.
    if (button > -1)
        put(board, button, C::trapsButton(traps, colour));
}

// Places the item that mends a broken wire together with the circuit it belongs to. The broken
// field holds the bulbs and wires as its outputs and the switch as its input.
void damagedWire(BoardModel &board, int boardIndex, const QVariantMap &field, const QVariantMap &answer)
{
    const QList<int> bulbs = indices(answer.value(u"bulbs"_s));
    const QList<int> wires = indices(answer.value(u"wires"_s));
    board.merge(boardIndex, field);
    board.setMany(variants(wires), ConfiguratorScript::convertModificatorTemplate(C::wireToggle()));
    put(board, indexOf(answer, u"damagedIndex"_s), C::damagedWire(sortedUnion(bulbs, wires), indexOf(answer, u"switchIndex"_s)));
    // The bulbs come last, after the wires and the broken piece are on the board.
    board.setBulbs(variants(bulbs), ConfiguratorScript::convertModificatorTemplate(C::bulb()));
}

// The torch counterpart of the lamps: the placed field is the item itself and is not added to the
// torches.
void torches(BoardModel &board, int boardIndex, const QVariantMap &field, const QVariantMap &answer)
{
    const QList<int> torchList = indices(answer.value(u"torches"_s));
    const QList<int> wires = indices(answer.value(u"wires"_s));
    const int fuseIndex = indexOf(answer, u"fuseIndex"_s);
    // Built once and used twice, so that the fuse put down before the torches and the one set
    // after them carry the same list.
    const QVariantMap fuse = C::fuse(sortedUnion(torchList, wires));
    board.merge(boardIndex, field);
    board.setMany(variants(wires), ConfiguratorScript::convertModificatorTemplate(C::fuseWire()));
    put(board, fuseIndex, fuse);
    board.setTorches(variants(torchList), ConfiguratorScript::convertModificatorTemplate(C::torch()));
    // The second write follows the torches, as the switch's does in lights(), and is left out when
    // no fuse was picked.
    if (fuseIndex > -1)
        board.setFuse(fuseIndex, ConfiguratorScript::convertModificatorTemplate(fuse));
}

// Same shape as damagedWire(), with torches for bulbs and fuse wires for wires, and the same order
// of writes.
void damagedFuse(BoardModel &board, int boardIndex, const QVariantMap &field, const QVariantMap &answer)
{
    const QList<int> torchList = indices(answer.value(u"torches"_s));
    const QList<int> wires = indices(answer.value(u"wires"_s));
    board.merge(boardIndex, field);
    board.setMany(variants(wires), ConfiguratorScript::convertModificatorTemplate(C::fuseWire()));
    put(board, indexOf(answer, u"damagedIndex"_s),
        C::damagedFuse(sortedUnion(torchList, wires), indexOf(answer, u"switchIndex"_s)));
    board.setTorches(variants(torchList), ConfiguratorScript::convertModificatorTemplate(C::torch()));
}

void npc(BoardModel &board, int boardIndex, QVariantMap field, const QVariantMap &answer)
{
    const QString note = answer.value(u"note"_s, u"NOTE_1"_s).toString();
    // Any note other than "NOTE_2" gives the first figure, though the item and key still keep the
    // note as answered.
    const bool second = note == u"NOTE_2"_s;
    const QString facing = answer.value(u"facing"_s, u"left"_s).toString();
    // These values replace the ones the palette record came with. "NOTE_2" facing "right" gives
    // type "NPC_2" and the picture "action-use-object-11-right.png".
    field.insert({{u"type"_s, second ? u"NPC_2"_s : u"NPC_1"_s},
                  {u"item"_s, note},
                  {u"data_key"_s, note},
                  {u"foreground"_s, (second ? u"action-use-object-11-"_s : u"action-use-object-10-"_s) + facing + u".png"_s},
                  {u"data_direction"_s, answer.value(u"direction"_s, 0).toInt()}});
    board.merge(boardIndex, field);
}

} // namespace

// The four keys are overwritten even when the answer lacks one, in which case the chest's own
// value is replaced by an invalid one. The answer must therefore be complete.
QVariantMap completedChest(QVariantMap chest, const QVariantMap &answer)
{
    for (const QString &key : {u"data_item_count"_s, u"data_item"_s, u"data_item_icon"_s, u"data_item_type"_s})
        chest.insert(key, answer.value(key));
    return chest;
}

// Names are compared exactly, and a name without a branch, such as "WATER" or "RANDOM", leaves the
// board as it is.
void apply(BoardModel &board, const QString &dialog, int boardIndex, const QVariantMap &field, const QVariantMap &answer)
{
    if (dialog == u"CONTAINER"_s) {
        board.merge(boardIndex, completedChest(field, answer));
    } else if (dialog == u"TELEPORT"_s) {
        teleport(board, boardIndex, field, answer);
    } else if (dialog == u"SWITCH_DOOR"_s) {
        doorSwitch(board, boardIndex, field, answer);
    } else if (dialog == u"BULB"_s) {
        lights(board, boardIndex, field, answer);
    } else if (dialog == u"TRAP"_s) {
        trap(board, boardIndex, field, answer);
    } else if (dialog == u"ELECTRIC_WIRE"_s) {
        damagedWire(board, boardIndex, field, answer);
    } else if (dialog == u"MATCHSTICK"_s) {
        torches(board, boardIndex, field, answer);
    } else if (dialog == u"FUSE_WIRE"_s) {
        damagedFuse(board, boardIndex, field, answer);
    } else if (dialog == u"NPC"_s) {
        npc(board, boardIndex, field, answer);
    } else if (dialog == u"START"_s) {
        // Only the one key is merged and the passed record is not used, so this adjusts a field
        // that is already there. The frequency and message branches do the same.
        board.merge(boardIndex, {{u"data_character"_s, answer.value(u"character"_s).toString()}});
    } else if (dialog == u"SWAP_TRAP"_s) {
        board.merge(boardIndex, {{u"data_frequency"_s, answer.value(u"frequency"_s).toInt()}});
    } else if (dialog == u"NOTE"_s) {
        board.merge(boardIndex, {{u"message"_s, answer.value(u"message"_s).toString()}});
    } else if (dialog == u"MOVE_FIELD"_s || dialog == u"MOVE_OBSTACLE"_s) {
        // Both moving kinds share one function; the last argument tells an obstacle from a field.
        PathPlacement::moveField(board, boardIndex, field, answer, dialog == u"MOVE_OBSTACLE"_s);
    } else if (dialog == u"OPPONENT"_s) {
        // Neither the index nor the record is passed on, so the answer has to hold everything the
        // opponent needs.
        PathPlacement::opponent(board, answer);
    }
}

} // namespace plunio::ElementPlacement
