/*
 * Turns a press on a block into a parameter popup, and the popup's answer into a new block or a
 * changed one. Opening a popup records the block and the popup kind; each answer then reads the
 * editing flag to choose its path. While creating, a descriptor is built from the recorded block
 * and handed to the program editor. While editing, the selected block is changed on screen where
 * needed and its engine record is fetched, changed and stored. An accepted answer and a cancel
 * both end in the same cleanup, which forgets the block and closes the popup.
 */
#include "editor/blockpopupglue.h"

#include "board/recordlistmodel.h"
#include "editor/blockfactory.h"
#include "editor/blockitem.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/programeditor.h"
#include "engine/queueengine.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// Accepts what fits an int: "12" passes, while "count", "2.5", an empty text and a number too
// large for int do not.
bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

BlockPopupGlue::BlockPopupGlue(ProgramEditor &program, EditorController &editor, BlocksController &blocks,
                               QueueEngine &engine, ModeBar &modeBar, const BlockFactory &factory,
                               PopupStack &stack, QObject *parent)
    : QObject(parent)
    , m_program(program)
    , m_editor(editor)
    , m_blocks(blocks)
    , m_engine(engine)
    , m_modeBar(modeBar)
    , m_factory(factory)
    , m_stack(stack)
{
}

bool BlockPopupGlue::editing() const
{
    return m_blocks.isEditingBlock();
}

// The edit target is the current selection, not the block the popup was opened for, so it can be
// null if the selection was dropped while the popup was open.
BlockItem *BlockPopupGlue::edited() const
{
    return m_blocks.selectedItem();
}

// Builds the starting descriptor of a new block from the recorded one. It has to be called before
// finish(), which clears that pointer; after it the result is an empty descriptor.
BlockDescriptor BlockPopupGlue::base() const
{
    return m_processed ? BlockEngine::createBlock(*m_processed) : BlockDescriptor();
}

void BlockPopupGlue::add(const BlockDescriptor &descriptor)
{
    m_program.addBlock(descriptor);
}

void BlockPopupGlue::finish()
{
    // The popup kind is saved and reset before anything is announced, so a listener of the signal
    // already reads None and a null block. The saved value is still needed for the close call.
    const PopupStack::Popup popup = std::exchange(m_popup, PopupStack::Popup::None);
    m_processed = nullptr;
    emit processedBlockChanged();
    m_stack.close(popup);
}

PopupStack::Popup BlockPopupGlue::popupOf(const BlockItem &block, QString *headerKey)
{
    using P = PopupStack::Popup;
    struct Row {
        QString name;
        P popup;
        QString header;
    };
    // Built once, on the first call. An empty header marks a popup that keeps its own header text,
    // which headingOf() turns into ownHeader.
    static const QList<Row> rows = {
        {u"use"_s, P::Use, u"app.popups.useBlockPopup.headerText"_s},
        {u"condition"_s, P::Condition, u"app.popups.conditionPopup.headerText"_s},
        {u"while"_s, P::Condition, u"app.popups.conditionPopup.headerText"_s},
        {u"condition-ifelse"_s, P::Condition, u"app.popups.conditionPopup.headerText"_s},
        {u"repeat"_s, P::Number, u"app.popups.loopsPopup.headerText"_s},
        {u"add-variable"_s, P::Variable, u"app.popups.variablePopup.headerTextAdd"_s},
        {u"variable"_s, P::VariableValue, u"app.popups.variablePopup.headerTextSet"_s},
        {u"send"_s, P::Send, u"app.popups.receiveMsgPopup.headerText"_s},
        {u"wait"_s, P::Number, u"app.popups.waitPopup.headerText"_s},
        {u"say"_s, P::Note, u"app.popups.notePopup.headerText"_s},
        {u"function"_s, P::FunctionCall, {}},
        {u"push"_s, P::Push, {}},
        {u"send-stuff"_s, P::SendStuff, {}},
        {u"transfer-energy"_s, P::Energy, {}},
    };
    for (const Row &row : rows) {
        if (row.name == block.name()) {
            if (headerKey)
                *headerKey = row.header;
            return row.popup;
        }
    }
    // A name outside the table, such as that of a move, gets the plain number popup.
    if (headerKey)
        *headerKey = u"app.popups.numberPopup.headerText"_s;
    return P::Number;
}

bool BlockPopupGlue::showPopupIfNeeded(BlockItem *block)
{
    // The add-variable block opens its popup even when it reports no value.
    const bool addVariable = block && block->name() == u"add-variable"_s;
    if (!block || !(block->isValueAvailable() || addVariable))
        return false;
    // A move from the palette is added at once with a default count; its popup is for changing
    // that count later.
    if (block->group() == u"movement"_s && !editing())
        return false;
    QString header;
    // Both members are set before the signal and before the popup is shown, so a view that reads
    // them at either moment gets the new block and kind.
    m_popup = popupOf(*block, &header);
    m_processed = block;
    emit processedBlockChanged();
    // "editing": the popup changes the block it starts for instead of adding one.
    m_stack.show(m_popup, headingOf(*block, header),
                 {{u"block"_s, QVariant::fromValue<QObject *>(block)}, {u"editing"_s, editing()}});
    return true;
}

PopupHeading BlockPopupGlue::headingOf(const BlockItem &block, const QString &headerKey)
{
    PopupHeading h;
    h.titleColor = block.backgroundColor();
    h.titleKey = block.captionKey();
    h.titleSubject = block.captionSubject();
    // A call shows its function's name where other blocks show their picture.
    h.titleIcon = block.isCall() ? QString() : block.sourceImage();
    h.titleIconText = block.isCall() ? block.subname() : QString();
    h.headerKey = headerKey;
    h.ownHeader = headerKey.isEmpty();
    // A variable's value popup names the variable it sets.
    if (block.name() == u"variable"_s)
        h.headerSubject = block.variableName();
    return h;
}

void BlockPopupGlue::processAddBlockFromToolbar(BlockItem *paletteBlock)
{
    if (!paletteBlock || m_blocks.gameRunning())
        return;
    // The flag must fall before showPopupIfNeeded(), which reads it: left on from an earlier edit,
    // it would open a popup for a palette move and mark the popup as editing.
    m_blocks.setEditingBlock(false);
    m_modeBar.setCodeSended(false);
    if (showPopupIfNeeded(paletteBlock))
        return;
    requestCreateBlock(paletteBlock);
}

void BlockPopupGlue::blockValueClicked(BlockItem *block)
{
    if (!block || m_blocks.gameRunning())
        return;
    // Selecting comes first because the answers find the block to change through the selection.
    m_program.select(block);
    m_blocks.setEditingBlock(true);
    m_modeBar.setCodeSended(false);
    showPopupIfNeeded(block);
}

// Picks the builder by name or group, and the order matters: a collect, drop or click block is
// taken by its name before its group is looked at. Whatever matches no case is built as a move.
void BlockPopupGlue::requestCreateBlock(BlockItem *block)
{
    if (!block)
        return;
    const BlockDescriptor d = BlockEngine::createBlock(*block);
    const QString name = block->name();
    if (name == u"collect"_s || name == u"drop"_s || name == u"click"_s)
        add(BlockEngine::createSimpleActionBlock(d));
    else if (block->group() == u"character"_s)
        add(BlockEngine::createHeroBlock(d));
    else if (name == u"function"_s)
        add(BlockEngine::createFunctionBlock(d, block->subname(), block->parameters(), block->paramValues(),
                                             block->blockId()));
    else if (name == u"empty"_s)
        add(BlockEngine::createEmptyToInsertBlock(d));
    else
        add(BlockEngine::createMovementBlock(d, block->text().isEmpty() ? u"1"_s : block->text()));
}

void BlockPopupGlue::requestCreateBlock(const QVariantMap &descriptor)
{
    const BlockDescriptor d = BlockDescriptor::fromMap(descriptor);
    if (d.group == u"character"_s)
        add(BlockEngine::createHeroBlock(d));
}

// Works on a copy of the engine's record, so nothing changes in the engine until the final update.
// Without a selected block, or when the engine has no record for its id, the callback is not run
// and nothing is stored.
void BlockPopupGlue::editEngineBlock(const std::function<void(QVariantMap &block)> &change)
{
    BlockItem *block = edited();
    if (!block)
        return;
    QVariantMap record = m_engine.getBlockById(block->blockId()).toMap();
    if (record.isEmpty())
        return;
    change(record);
    // The block's list follows: the block shows what the program then holds (its count, a
    // call's values).
    m_engine.updateBlockById(record, block->blockId());
}

void BlockPopupGlue::editEngineTask(const std::function<void(QVariantMap &data)> &change)
{
    // The values sit three maps deep, at action, data, data. Each level is a copy, so after the
    // change they are put back from the inside out; leaving out one insert would lose the change.
    editEngineBlock([&](QVariantMap &record) {
        QVariantMap action = record.value(u"action"_s).toMap();
        QVariantMap task = action.value(u"data"_s).toMap();
        QVariantMap data = task.value(u"data"_s).toMap();
        change(data);
        task.insert(u"data"_s, data);
        action.insert(u"data"_s, task);
        record.insert(u"action"_s, action);
    });
}

void BlockPopupGlue::numberAccepted(const QString &number)
{
    if (editing()) {
        if (edited()) {
            // The count is a number or a name read when the loop starts: the loop's kind follows.
            editEngineBlock([&](QVariantMap &record) {
                // "5" gives a RepeatLoopBlock with repeats 5, and "n" gives a
                // RepeatLoopFromContextBlock with contextVariable "n". The key of the other kind
                // is removed so that the record does not hold both a fixed count and a name.
                if (isWholeNumber(number)) {
                    record.insert(u"type"_s, u"RepeatLoopBlock"_s);
                    record.insert(u"repeats"_s, number.toInt());
                    record.remove(u"contextVariable"_s);
                } else {
                    record.insert(u"type"_s, u"RepeatLoopFromContextBlock"_s);
                    record.insert(u"contextVariable"_s, number);
                    record.remove(u"repeats"_s);
                }
            });
        }
        m_blocks.setEditingBlock(false);
    } else if (m_processed && m_processed->name() == u"wait"_s) {
        add(BlockEngine::createWaitBlock(base(), number));
    } else if (m_processed) {
        add(BlockEngine::createRepeatLoopBlock(base(), number));
    }
    finish();
}

void BlockPopupGlue::pushAccepted(const QString &direction)
{
    // The engine stores a push direction as this number, while the block on screen keeps the
    // direction's text.
    const int orientation = BlockEngine::orientationOf(direction);
    if (editing()) {
        if (BlockItem *block = edited()) {
            block->setDirectionForImage(direction);
            block->setDirection(direction);
            editEngineTask([&](QVariantMap &data) { data.insert(u"direction"_s, orientation); });
        }
        m_blocks.setEditingBlock(false);
    } else if (m_processed) {
        add(BlockEngine::createPushBlock(base(), orientation, m_factory.styleUrl(u"images.objects.box"_s), direction));
    }
    finish();
}

void BlockPopupGlue::itemAccepted(const QString &item, const QString &picture, const QString &direction)
{
    if (editing()) {
        if (BlockItem *block = edited()) {
            block->setItemImageSource(picture);
            block->setDirection(direction);
            block->setDirectionForImage(direction);
            block->setItem(item);
            // Unlike a push, this task stores the direction as text, the same value the block
            // shows.
            editEngineTask([&](QVariantMap &data) {
                data.insert(u"item"_s, item);
                data.insert(u"direction"_s, direction);
            });
        }
        m_blocks.setEditingBlock(false);
    } else if (m_processed) {
        add(BlockEngine::createItemBlock(base(), item, direction, picture));
    }
    finish();
}

void BlockPopupGlue::sendAccepted(const QString &envelope, const QString &picture, const QVariant &note)
{
    if (editing()) {
        if (BlockItem *block = edited()) {
            block->setItemImageSource(picture);
            // The envelope goes in under "type" and the note keeps its variant type; the block
            // itself only changes its picture.
            editEngineTask([&](QVariantMap &data) {
                data.insert(u"type"_s, envelope);
                data.insert(u"note"_s, note);
            });
        }
        m_blocks.setEditingBlock(false);
    } else if (m_processed) {
        add(BlockEngine::createSendBlock(base(), envelope, picture, note));
    }
    finish();
}

void BlockPopupGlue::noteAccepted(const QString &note, const QString &direction, const QString &picture,
                                  const QString &message)
{
    if (editing()) {
        if (BlockItem *block = edited()) {
            block->setItemImageSource(picture);
            block->setDirection(direction);
            block->setDirectionForImage(direction);
            // The message follows the note, and the badge its direction.
            editEngineTask([&](QVariantMap &data) {
                data.insert(u"item"_s, note);
                data.insert(u"direction"_s, direction);
                data.insert(u"message"_s, message);
            });
        }
        m_blocks.setEditingBlock(false);
    } else if (m_processed) {
        add(BlockEngine::createSayBlock(base(), note, direction, picture, message));
    }
    finish();
}

// A picture means an object was chosen, and it wins over typed text. PLANT with UP and "==" gives
// "PLANT == FIELD_TOP". From the inventory, KNIFE with hero b1 gives "KNIFE_b1 > 0" for "==" and
// "KNIFE_b1 <= 0" for any other sign. Without a picture the sign is ignored and the typed text
// supplies its own operator.
QString BlockPopupGlue::conditionString(const QString &picture, const QString &item, const QString &direction,
                                        const QString &typed, const QString &sign, bool fromInventory,
                                        const QString &hero)
{
    static const QHash<QString, QString> fields = {{u"UNDER"_s, u"FIELD_CURRENT"_s}, {u"UP"_s, u"FIELD_TOP"_s},
                                                   {u"RIGHT"_s, u"FIELD_RIGHT"_s}, {u"LEFT"_s, u"FIELD_LEFT"_s},
                                                   {u"DOWN"_s, u"FIELD_BOTTOM"_s}};
    // An unknown or empty direction counts as UNDER, so it gives FIELD_CURRENT.
    if (!picture.isEmpty() && !fromInventory)
        return item + u' ' + sign + u' ' + fields.value(direction, fields.value(u"UNDER"_s));
    if (!picture.isEmpty())
        return item + u'_' + hero + (sign == u"=="_s ? u" > 0"_s : u" <= 0"_s);
    // The three parts must be separated by single spaces: "a = 3" becomes "a == 3", but "a=3" is
    // one part and "a  = 3" is four, since empty parts are kept. "a == " does split into three,
    // and the check for empty operands below refuses it.
    QStringList parts = typed.split(u' ');
    if (parts.size() != 3)
        return {};
    if (parts.at(1) == u"="_s)
        parts[1] = u"=="_s;
    static const QStringList operators = {u"=="_s, u"!="_s, u"<"_s, u"<="_s, u">"_s, u">="_s};
    if (!operators.contains(parts.at(1)) || parts.at(0).isEmpty() || parts.at(2).isEmpty())
        return {};
    return parts.join(u' ');
}

bool BlockPopupGlue::conditionAccepted(const QString &item, const QString &picture, const QString &direction,
                                       bool fromInventory, const QString &typed)
{
    // The target may be gone by the time the answer arrives, as both pointers drop to null when
    // their block is destroyed.
    BlockItem *target = editing() ? edited() : m_processed.data();
    if (!target)
        return false;
    const bool loop = target->name() == u"while"_s;
    const QString hero = m_program.heroAtSelection();
    // A while loop takes the opposite sign of an if: the same plant under the hero gives "PLANT !=
    // FIELD_CURRENT" for the loop and "PLANT == FIELD_CURRENT" for the if.
    const QString condition = conditionString(picture, item, direction, typed, loop ? u"!="_s : u"=="_s,
                                              fromInventory, hero);
    // This return comes before any change and before finish(), so the popup stays open with its
    // block recorded and the user can correct the text.
    if (condition.isEmpty())
        return false;
    if (editing()) {
        target->setItemImageSource(picture);
        target->setDirectionForImage(direction);
        // The block shows the text as it was typed, "a = 3", while the engine record gets the
        // normalised "a == 3". With a picture the text is cleared, so an old comparison does not
        // stay beside it.
        target->setText(picture.isEmpty() ? typed : QString());
        editEngineBlock([&](QVariantMap &record) { record.insert(u"condition"_s, condition); });
        m_blocks.setEditingBlock(false);
    } else {
        add(BlockEngine::createConditionalBlock(base(), condition, picture, typed, direction));
    }
    finish();
    return true;
}

void BlockPopupGlue::variableValueAccepted(const QString &typed, const QString &picture, const QString &item)
{
    // Typed text wins over a chosen item. The block's text takes only what was typed, so for an
    // item it becomes empty while the value holds the item.
    const QString value = typed.isEmpty() ? item : typed;
    if (editing()) {
        if (BlockItem *block = edited()) {
            block->setItemImageSource(picture);
            block->setText(typed);
            block->setValue(value);
            editEngineBlock([&](QVariantMap &record) { record.insert(u"value"_s, value); });
        }
        m_blocks.setEditingBlock(false);
    } else if (m_processed) {
        // The variable's name is read from the recorded block, so this has to happen before
        // finish().
        add(BlockEngine::createVariableBlock(base(), typed, picture, value, m_processed->variableName()));
    }
    finish();
}

void BlockPopupGlue::functionValuesAccepted(const QVariantList &paramValues)
{
    BlockItem *call = m_processed;
    if (!call) {
        finish();
        return;
    }
    if (editing()) {
        // Only the engine record is written here; the block on screen picks the values up from the
        // program.
        editEngineBlock([&](QVariantMap &record) { record.insert(u"readFromContext"_s, paramValues); });
        m_blocks.setEditingBlock(false);
    } else {
        // The call came from the palette: its values go into the new block only, so that the
        // palette's block opens empty for the next call.
        const QVariantMap row = m_editor.getFunctionById(call->blockId());
        add(BlockEngine::createFunctionBlock(base(), call->subname(), row.value(u"mParameters"_s).toString(),
                                             paramValues, call->blockId()));
    }
    finish();
}

void BlockPopupGlue::rejected()
{
    // Cancel of the function popup leaves the editing flag as it was.
    if (m_popup != PopupStack::Popup::FunctionCall)
        m_blocks.setEditingBlock(false);
    finish();
}

} // namespace plunio
