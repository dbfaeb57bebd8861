#pragma once

#include "editor/blockdescriptor.h"
#include "editor/blockitem.h"
#include "popups/popupstack.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class BlockFactory;
class BlockItem;
class BlocksController;
class EditorController;
class ModeBar;
class ProgramEditor;
class QueueEngine;

// The glue between the blocks and their parameter popups: which popup a block opens (from the
// palette, creating a block, or from its value in the strip, editing it), and what each answer
// does: a new block's descriptor for the editor, or the edited block changed on screen and in
// the engine together. The popups themselves are views; they call the answer operations.
class BlockPopupGlue : public QObject
{
    Q_OBJECT
    // The block the open popup was opened for: a palette block when creating, the strip's
    // block when editing; null while no value popup is open.
    Q_PROPERTY(plunio::BlockItem *processedBlock READ processedBlock NOTIFY processedBlockChanged)
    // The value popup open for it (None while none is).
    Q_PROPERTY(plunio::PopupStack::Popup openPopup READ openPopup NOTIFY processedBlockChanged)
public:
    // The value popups open and close on `stack`.
    BlockPopupGlue(ProgramEditor &program, EditorController &editor, BlocksController &blocks, QueueEngine &engine,
                   ModeBar &modeBar, const BlockFactory &factory, PopupStack &stack, QObject *parent = nullptr);

    BlockItem *processedBlock() const { return m_processed; }
    PopupStack::Popup openPopup() const { return m_popup; }

    // The palette's userAddedBlock: opens the block's popup, or adds the block at once.
    Q_INVOKABLE void processAddBlockFromToolbar(plunio::BlockItem *paletteBlock);
    // A press on the value of the selected strip block: its popup opens to edit it.
    Q_INVOKABLE void blockValueClicked(plunio::BlockItem *block);
    // Opens the popup of a block with a value (a move only while editing); false when none opens.
    Q_INVOKABLE bool showPopupIfNeeded(plunio::BlockItem *block);
    // The popup a block opens, with its header text key ("" for none: the popup keeps its own).
    static PopupStack::Popup popupOf(const BlockItem &block, QString *headerKey = nullptr);
    // What the popup opened for `block` shows above its content: the block's colour, caption and
    // picture, the header of that key and, for a variable block, the variable it sets.
    static PopupHeading headingOf(const BlockItem &block, const QString &headerKey);
    // Adds a block that needs no popup (collect, click, drop, heroes, calls without parameters,
    // the empty block, the moves).
    Q_INVOKABLE void requestCreateBlock(plunio::BlockItem *paletteBlock);
    // The same for a block the game asks for by its descriptor's record ({name, group,
    // parentBlockId}): a two-player client's own hero block at the head of its program.
    void requestCreateBlock(const QVariantMap &descriptor);

    // Answers of the value popups.
    Q_INVOKABLE void numberAccepted(const QString &number);
    Q_INVOKABLE void pushAccepted(const QString &direction);
    // Use, give and charge.
    Q_INVOKABLE void itemAccepted(const QString &item, const QString &picture, const QString &direction);
    Q_INVOKABLE void sendAccepted(const QString &envelope, const QString &picture, const QVariant &note);
    Q_INVOKABLE void noteAccepted(const QString &note, const QString &direction, const QString &picture,
                                  const QString &message);
    // False, changing nothing, for a typed comparison whose operator is not one of the six.
    Q_INVOKABLE bool conditionAccepted(const QString &item, const QString &picture, const QString &direction,
                                       bool fromInventory, const QString &typed);
    Q_INVOKABLE void variableValueAccepted(const QString &typed, const QString &picture, const QString &item);
    Q_INVOKABLE void functionValuesAccepted(const QVariantList &paramValues);
    // Cancel of a value popup (the function popup's keeps the editing flag).
    Q_INVOKABLE void rejected();

    // The condition string of a condition popup's answer: an object on a field
    // ("PLANT == FIELD_CURRENT"), an item in the hero's inventory ("KNIFE_b1 > 0"), or a typed
    // comparison ("a == 3"). Empty for a typed comparison with an operator outside
    // ==, !=, <, <=, >, >= (an "=" reads as "==").
    static QString conditionString(const QString &picture, const QString &item, const QString &direction,
                                   const QString &typed, const QString &sign, bool fromInventory,
                                   const QString &hero);

signals:
    void processedBlockChanged();

private:
    bool editing() const;
    void finish();
    BlockDescriptor base() const;
    void add(const BlockDescriptor &descriptor);
    // The engine block of the edited block, changed by `change` and stored back.
    void editEngineTask(const std::function<void(QVariantMap &data)> &change);
    void editEngineBlock(const std::function<void(QVariantMap &block)> &change);
    BlockItem *edited() const;

    ProgramEditor &m_program;
    EditorController &m_editor;
    BlocksController &m_blocks;
    QueueEngine &m_engine;
    ModeBar &m_modeBar;
    const BlockFactory &m_factory;
    PopupStack &m_stack;
    QPointer<BlockItem> m_processed;
    PopupStack::Popup m_popup = PopupStack::Popup::None;
};

} // namespace plunio
