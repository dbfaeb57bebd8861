#include "editor/blockkinds.h"

using namespace Qt::StringLiterals;

namespace plunio {

int BlockKind::widgetType() const
{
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

const QList<BlockKind> &BlockKinds::all()
{
    using F = BlockFamily;
    static const QList<BlockKind> kinds = {
        {u"move-up"_s, u"movement"_s, u"action"_s, F::Action, u"BlockMoveUp"_s, u"blockMoveUpName"_s, u"color7"_s, u"icons.actions.moveUp"_s, true, false, false, u"1"_s},
        {u"move-down"_s, u"movement"_s, u"action"_s, F::Action, u"BlockMoveDown"_s, u"blockMoveDownName"_s, u"color7"_s, u"icons.actions.moveDown"_s, true, false, false, u"1"_s},
        {u"move-left"_s, u"movement"_s, u"action"_s, F::Action, u"BlockMoveLeft"_s, u"blockMoveLeftName"_s, u"color7"_s, u"icons.actions.moveLeft"_s, true, false, false, u"1"_s},
        {u"move-right"_s, u"movement"_s, u"action"_s, F::Action, u"BlockMoveRight"_s, u"blockMoveRightName"_s, u"color7"_s, u"icons.actions.moveRight"_s, true, false, false, u"1"_s},
        {u"collect"_s, u"action"_s, u"action"_s, F::Action, u"BlockTake"_s, u"blockTakeName"_s, u"color8"_s, u"icons.actions.take"_s, false, false, false, {}},
        {u"click"_s, u"action"_s, u"action"_s, F::Action, u"BlockPress"_s, u"blockPressName"_s, u"color8"_s, u"icons.actions.press"_s, false, false, false, {}},
        {u"drop"_s, u"action"_s, u"action"_s, F::Action, u"BlockDrop"_s, u"blockDropName"_s, u"color8"_s, u"icons.actions.drop"_s, false, false, false, {}},
        {u"wait"_s, u"action"_s, u"action"_s, F::Action, u"BlockWait"_s, u"blockWaitName"_s, u"color8"_s, u"icons.actions.wait"_s, true, false, false, {}},
        {u"push"_s, u"action"_s, u"movement"_s, F::Action, u"BlockPush"_s, u"blockPushName"_s, u"color8"_s, u"icons.actions.push"_s, true, true, true, {}},
        {u"use"_s, u"action"_s, u"action"_s, F::Action, u"BlockUse"_s, u"blockUseName"_s, u"color8"_s, u"icons.actions.use"_s, true, true, true, {}},
        {u"send-stuff"_s, u"action"_s, u"action"_s, F::Action, u"BlockSendStuff"_s, u"blockSendStuffName"_s, u"color8"_s, u"icons.actions.send_stuff"_s, true, true, true, {}},
        {u"transfer-energy"_s, u"action"_s, u"action"_s, F::Action, u"BlockTransferEnergy"_s, u"blockTransferEnergyName"_s, u"color8"_s, u"icons.actions.transfer_energy"_s, true, true, true, {}},
        {u"send"_s, u"action"_s, u"action"_s, F::Action, u"BlockSendMessage"_s, u"blockSendMsgName"_s, u"color8"_s, u"icons.actions.send"_s, true, false, true, {}},
        {u"say"_s, u"action"_s, u"action"_s, F::Action, u"BlockSpeak"_s, u"blockSayName"_s, u"color8"_s, u"icons.actions.speak"_s, true, true, true, {}},
        {u"variable"_s, u"variable"_s, u"variable"_s, F::Action, u"BlockVariable"_s, u"blockVariableName"_s, u"color12"_s, {}, true, false, true, {}},
        {u"main"_s, u"character"_s, u"character"_s, F::Character, u"BlockPlunio"_s, u"blockHeroMainName"_s, u"#094B7F"_s, u"images.characters.hero1"_s, false, false, false, {}},
        {u"b1"_s, u"character"_s, u"character"_s, F::Character, u"BlockB1"_s, u"blockHeroB1Name"_s, u"#9B2F16"_s, u"images.characters.hero2"_s, false, false, false, {}},
        {u"b2"_s, u"character"_s, u"character"_s, F::Character, u"BlockB2"_s, u"blockHeroB2Name"_s, u"#006155"_s, u"images.characters.hero3"_s, false, false, false, {}},
        {u"repeat"_s, u"loop"_s, u"loop"_s, F::Stacked, u"BlockLoopCount"_s, u"blockLoopCountName"_s, u"color9"_s, u"icons.actions.loopCount"_s, true, false, false, {}},
        {u"while"_s, u"loop"_s, u"loop"_s, F::Stacked, u"BlockLoopCondition"_s, u"blockLoopConditionName"_s, u"color9"_s, u"icons.actions.loopCondition"_s, true, true, true, {}},
        {u"condition"_s, u"condition"_s, u"condition"_s, F::Stacked, u"BlockCondition"_s, u"blockConditionIfName"_s, u"color11"_s, u"icons.actions.condition"_s, true, true, true, {}},
        {u"condition-ifelse"_s, u"condition"_s, u"condition-ifelse"_s, F::StackedDouble, u"BlockConditionIfElse"_s, u"blockConditionIfElseName"_s, u"color11"_s, u"icons.actions.conditionIfElse"_s, true, true, true, {}},
        {u"function"_s, u"function"_s, u"function"_s, F::Function, u"BlockFunction"_s, u"blockFunctionName"_s, u"color16"_s, {}, false, false, false, {}},
        {u"empty"_s, u"empty"_s, u"empty"_s, F::Empty, u"Empty"_s, u"blockEmptyName"_s, u"#2F3D5A"_s, {}, false, false, false, {}},
    };
    return kinds;
}

const BlockKind *BlockKinds::find(const QString &name)
{
    for (const BlockKind &kind : all()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

const BlockKind *BlockKinds::findPaletteOnly(const QString &name)
{
    static const QList<BlockKind> kinds = {
        {u"add-function"_s, u"function"_s, u"function"_s, BlockFamily::Function, u"BlockFunction"_s, u"addFunctionButton"_s, u"color16"_s, {}, false, false, false, {}},
        {u"add-variable"_s, u"variable"_s, u"variable"_s, BlockFamily::Action, u"BlockVariable"_s, u"addVariableButton"_s, u"color12"_s, {}, false, false, false, {}},
    };
    for (const BlockKind &kind : kinds) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

QString BlockKinds::groupOf(const QString &name)
{
    const BlockKind *kind = find(name);
    return kind ? kind->group : QString();
}

bool BlockKinds::isMove(const QString &name)
{
    const BlockKind *kind = find(name);
    return kind && kind->isMove();
}

} // namespace plunio
