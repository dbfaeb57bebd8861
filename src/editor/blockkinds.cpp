/*
 * Defines the fixed table of block kinds and the lookups on it. Rows are assembled by kind() and
 * hero() from a shared group record plus what is particular to the block, with yes/no properties
 * passed as bit flags. The table is built once, on the first call of all(), and lookups hand out
 * pointers into it, so callers such as BlockItem can keep a reference to a row. Program kinds and
 * palette-only buttons sit in one list and are told apart only by the paletteOnly flag.
 */
#include "editor/blockkinds.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// What the blocks of one group share: their group, the engine side's class, their family and
// their colour.
struct KindGroup
{
    QString group;
    QString type;
    BlockFamily family;
    QString color;
};

// Each value is its own bit, so traits combine with |: Value | Badge | Picture is 7, and kind()
// tests the bits one by one. A new trait needs the next free power of two.
enum Trait : unsigned {
    Plain = 0,
    Value = 1,     // a value box and a popup
    Badge = 2,     // the direction badge
    Picture = 4,   // the chosen item drawn over the block
    PaletteOnly = 8,
};

// Builds one row by merging the group's shared fields with the block's own. The strings are copied
// into the row, so the group record need not outlive the call.
BlockKind kind(const KindGroup &g, const QString &name, const QString &widget, const QString &displayKey,
               const QString &icon, unsigned traits, const QString &startText = {})
{
    // The initialiser is positional and must follow the field order of BlockKind. Several
    // neighbouring fields are bool or QString, so swapping two of them would still compile and
    // give wrong rows.
    return {name, g.group, g.type, g.family, widget, displayKey, g.color, icon, bool(traits & Value),
            bool(traits & Badge), bool(traits & Picture), startText, bool(traits & PaletteOnly)};
}

// A hero block carries its own colour.
BlockKind hero(const QString &name, const QString &widget, const QString &displayKey, const QString &color,
               const QString &picture)
{
    return kind({u"character"_s, u"character"_s, BlockFamily::Character, color}, name, widget, displayKey, picture,
                Plain);
}

// Scans the table in order and returns the first row matching both the name and the flag, or null.
// The pointer refers to the static list itself, not to a copy, so it stays valid after the call.
const BlockKind *findWhere(const QString &name, bool paletteOnly)
{
    for (const BlockKind &k : BlockKinds::all()) {
        if (k.name == name && k.paletteOnly == paletteOnly)
            return &k;
    }
    return nullptr;
}

} // namespace

QString BlockKind::captionKey() const
{
    // A "move-up" block gives "app.blocks.blockMoveUpName", while the palette's "add-function"
    // gives "app.toolbars.blocksToolbar.addFunctionButton".
    return (paletteOnly ? u"app.toolbars.blocksToolbar."_s : u"app.blocks."_s) + displayKey;
}

int BlockKind::widgetType() const
{
    // Action, Character and Function share the default 0, so this number cannot tell those three
    // apart; the family can.
    switch (family) {
    case BlockFamily::Empty:
        return 1;
    case BlockFamily::Stacked:
        return 2;
    case BlockFamily::StackedDouble:
        return 3;
    default:
        return 0;
    }
}

// Function-local statics are initialised once, in the order written, so the group records exist
// before the rows that read them. The list is const and returned by reference, which keeps the
// rows' addresses fixed for the pointers and references held elsewhere.
const QList<BlockKind> &BlockKinds::all()
{
    using F = BlockFamily;
    static const KindGroup move{u"movement"_s, u"action"_s, F::Action, u"color7"_s};
    static const KindGroup action{u"action"_s, u"action"_s, F::Action, u"color8"_s};
    // A push is an action on screen and a movement for the engine side.
    static const KindGroup pushing{u"action"_s, u"movement"_s, F::Action, u"color8"_s};
    static const KindGroup variable{u"variable"_s, u"variable"_s, F::Action, u"color12"_s};
    static const KindGroup loop{u"loop"_s, u"loop"_s, F::Stacked, u"color9"_s};
    static const KindGroup condition{u"condition"_s, u"condition"_s, F::Stacked, u"color11"_s};
    // Shares its group with the plain condition, so groupOf answers "condition" for both. The
    // separate type and the StackedDouble family set it apart, and the family is what makes
    // BlockItem create a second list.
    static const KindGroup ifElse{u"condition"_s, u"condition-ifelse"_s, F::StackedDouble, u"color11"_s};
    static const KindGroup function{u"function"_s, u"function"_s, F::Function, u"color16"_s};
    // The colour here is a literal, as it is for the heroes; the other groups name a style slot.
    static const KindGroup empty{u"empty"_s, u"empty"_s, F::Empty, u"#2F3D5A"_s};
    // Only the four moves pass a start text, so a new one shows "1"; other kinds with a value box,
    // such as "wait", start with an empty text. The two add- rows reuse the group and widget of
    // the block they stand for and differ in their PaletteOnly trait.
    static const QList<BlockKind> kinds = {
        kind(move, u"move-up"_s, u"BlockMoveUp"_s, u"blockMoveUpName"_s, u"icons.actions.moveUp"_s, Value, u"1"_s),
        kind(move, u"move-down"_s, u"BlockMoveDown"_s, u"blockMoveDownName"_s, u"icons.actions.moveDown"_s, Value, u"1"_s),
        kind(move, u"move-left"_s, u"BlockMoveLeft"_s, u"blockMoveLeftName"_s, u"icons.actions.moveLeft"_s, Value, u"1"_s),
        kind(move, u"move-right"_s, u"BlockMoveRight"_s, u"blockMoveRightName"_s, u"icons.actions.moveRight"_s, Value, u"1"_s),
        kind(action, u"collect"_s, u"BlockTake"_s, u"blockTakeName"_s, u"icons.actions.take"_s, Plain),
        kind(action, u"click"_s, u"BlockPress"_s, u"blockPressName"_s, u"icons.actions.press"_s, Plain),
        kind(action, u"drop"_s, u"BlockDrop"_s, u"blockDropName"_s, u"icons.actions.drop"_s, Plain),
        kind(action, u"wait"_s, u"BlockWait"_s, u"blockWaitName"_s, u"icons.actions.wait"_s, Value),
        kind(pushing, u"push"_s, u"BlockPush"_s, u"blockPushName"_s, u"icons.actions.push"_s, Value | Badge | Picture),
        kind(action, u"use"_s, u"BlockUse"_s, u"blockUseName"_s, u"icons.actions.use"_s, Value | Badge | Picture),
        kind(action, u"send-stuff"_s, u"BlockSendStuff"_s, u"blockSendStuffName"_s, u"icons.actions.send_stuff"_s,
             Value | Badge | Picture),
        kind(action, u"transfer-energy"_s, u"BlockTransferEnergy"_s, u"blockTransferEnergyName"_s,
             u"icons.actions.transfer_energy"_s, Value | Badge | Picture),
        kind(action, u"send"_s, u"BlockSendMessage"_s, u"blockSendMsgName"_s, u"icons.actions.send"_s, Value | Picture),
        kind(action, u"say"_s, u"BlockSpeak"_s, u"blockSayName"_s, u"icons.actions.speak"_s, Value | Badge | Picture),
        kind(variable, u"variable"_s, u"BlockVariable"_s, u"blockVariableName"_s, {}, Value | Picture),
        hero(u"main"_s, u"BlockPlunio"_s, u"blockHeroMainName"_s, u"#094B7F"_s, u"images.characters.hero1"_s),
        hero(u"b1"_s, u"BlockB1"_s, u"blockHeroB1Name"_s, u"#9B2F16"_s, u"images.characters.hero2"_s),
        hero(u"b2"_s, u"BlockB2"_s, u"blockHeroB2Name"_s, u"#006155"_s, u"images.characters.hero3"_s),
        kind(loop, u"repeat"_s, u"BlockLoopCount"_s, u"blockLoopCountName"_s, u"icons.actions.loopCount"_s, Value),
        kind(loop, u"while"_s, u"BlockLoopCondition"_s, u"blockLoopConditionName"_s, u"icons.actions.loopCondition"_s,
             Value | Badge | Picture),
        kind(condition, u"condition"_s, u"BlockCondition"_s, u"blockConditionIfName"_s, u"icons.actions.condition"_s,
             Value | Badge | Picture),
        kind(ifElse, u"condition-ifelse"_s, u"BlockConditionIfElse"_s, u"blockConditionIfElseName"_s,
             u"icons.actions.conditionIfElse"_s, Value | Badge | Picture),
        kind(function, u"function"_s, u"BlockFunction"_s, u"blockFunctionName"_s, {}, Plain),
        kind(empty, u"empty"_s, u"Empty"_s, u"blockEmptyName"_s, {}, Plain),
        kind(function, u"add-function"_s, u"BlockFunction"_s, u"addFunctionButton"_s, {}, PaletteOnly),
        kind(variable, u"add-variable"_s, u"BlockVariable"_s, u"addVariableButton"_s, {}, PaletteOnly),
    };
    return kinds;
}

// Asking for "add-function" here gives null, just as findPaletteOnly gives null for "function".
const BlockKind *BlockKinds::find(const QString &name)
{
    return findWhere(name, false);
}

const BlockKind *BlockKinds::findPaletteOnly(const QString &name)
{
    return findWhere(name, true);
}

QString BlockKinds::groupOf(const QString &name)
{
    // Palette-only names also end up with an empty group, although their rows have one, because
    // find() skips them.
    const BlockKind *kind = find(name);
    return kind ? kind->group : QString();
}

// The test is on the group, not the type: "move-up" is a move, but "push" is not, since its group
// is "action" even though its type is "movement". Unknown names give false.
bool BlockKinds::isMove(const QString &name)
{
    const BlockKind *kind = find(name);
    return kind && kind->isMove();
}

} // namespace plunio
