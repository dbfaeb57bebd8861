#pragma once

#include "editor/blockkinds.h"
#include "editor/blocklist.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace plunio {

// One block of the program as the editor holds it (a "block widget" of the strip, or of the
// palette): which engine block it shows, its look, its values and, for a container, its child
// lists and the slots at their heads. The views only draw these objects; every change is made
// by the editor's core, which keeps each one in step with its engine block.
class BlockItem : public QObject
{
    Q_OBJECT
    // The engine block shown (-1: none, a palette block). For a move or a wait the repeat loop
    // around its task, for a call its FunctionContainerBlock, for a slot its container.
    Q_PROPERTY(int blockId READ blockId NOTIFY changed)
    // The engine container that holds the block (for a slot the same as blockId).
    Q_PROPERTY(int parentBlockId READ parentBlockId NOTIFY changed)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString group READ group CONSTANT)
    // How the block is drawn (BlockFamily.Action, .Character, .Empty, .Stacked, .StackedDouble,
    // .Function).
    Q_PROPERTY(plunio::BlockFamilies::BlockFamily family READ family CONSTANT)
    // Normal 0, Empty 1, Stacked 2, StackedDouble 3.
    Q_PROPERTY(int type READ widgetType CONSTANT)
    // The widget type's name ("BlockMoveUp", ...), and the caption's translation key.
    Q_PROPERTY(QString widget READ widget CONSTANT)
    Q_PROPERTY(QString displayKey READ displayKey CONSTANT)
    // The caption under a palette block and on its popup's title bar: the text of captionKey,
    // followed after a blank by captionSubject when that is not empty (a call's function name).
    Q_PROPERTY(QString captionKey READ captionKey CONSTANT)
    Q_PROPERTY(QString captionSubject READ captionSubject NOTIFY changed)
    // A call of a function (a Function-family block other than the palette's add-function).
    Q_PROPERTY(bool isCall READ isCall CONSTANT)
    // The block's colour and its icon's URL, from the style table.
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QString sourceImage READ sourceImage NOTIFY changed)
    Q_PROPERTY(bool isValueAvailable READ isValueAvailable NOTIFY changed)
    Q_PROPERTY(bool directionBlockVisible READ directionBlockVisible CONSTANT)
    // A slot at the head of a container's list (not a block of the program).
    Q_PROPERTY(bool isSlot READ isSlot CONSTANT)
    // Values shown: the value box's text, the item's picture, the direction badge's name.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString itemImageSource READ itemImageSource NOTIFY changed)
    Q_PROPERTY(QString directionForImage READ directionForImage NOTIFY changed)
    Q_PROPERTY(QString direction READ direction NOTIFY changed)
    Q_PROPERTY(QString item READ item NOTIFY changed)
    Q_PROPERTY(QString variableName READ variableName NOTIFY changed)
    Q_PROPERTY(QString value READ value NOTIFY changed)
    // A call: the function's name, its parameter names joined by blanks, the context list
    // ("character", then {name, value} per parameter) and the engine id of the definition.
    Q_PROPERTY(QString subname READ subname NOTIFY changed)
    Q_PROPERTY(QString parameters READ parameters NOTIFY changed)
    Q_PROPERTY(QVariantList paramValues READ paramValues NOTIFY changed)
    Q_PROPERTY(int paramsCount READ paramsCount NOTIFY changed)
    Q_PROPERTY(int functionId READ functionId NOTIFY changed)
    // The call was made while the function had parameters: it shows and follows them.
    Q_PROPERTY(bool withParams READ withParams NOTIFY changed)
    // If and if-else: the engine ids of the branch containers (-1 for others).
    Q_PROPERTY(int fblockId READ fblockId NOTIFY changed)
    Q_PROPERTY(int sblockId READ sblockId NOTIFY changed)
    // The remove button removes the block (false: the block is locked).
    Q_PROPERTY(bool isRemoveBlockAvailable READ isRemoveBlockAvailable NOTIFY changed)
    // The block took an empty placeholder's place: removing it puts a placeholder back.
    Q_PROPERTY(bool createdAtEmptyBlock READ createdAtEmptyBlock NOTIFY changed)
    // Containers: the child lists, the slots at their heads and the nesting depth (1 for an
    // empty container).
    Q_PROPERTY(plunio::BlockList *model READ model CONSTANT)
    Q_PROPERTY(plunio::BlockList *modelSecond READ modelSecond CONSTANT)
    Q_PROPERTY(plunio::BlockItem *emptyBlock READ emptyBlock CONSTANT)
    Q_PROPERTY(plunio::BlockItem *emptyBlockElse READ emptyBlockElse CONSTANT)
    Q_PROPERTY(int stackedLevel READ stackedLevel NOTIFY changed)
    // The list that holds the block, and its place there (-1 for a slot or outside a list).
    Q_PROPERTY(plunio::BlockList *parentModel READ parentModel NOTIFY changed)
    Q_PROPERTY(int blockModelIndex READ blockModelIndex NOTIFY changed)
    // The palette's level-editor eye: the block is offered in play.
    Q_PROPERTY(bool blockVisibleInGameplay READ blockVisibleInGameplay NOTIFY changed)
    // The palette is in the level editor's state and this block carries the eye that switches
    // it on and off in the level's toolbox.
    Q_PROPERTY(bool isInEditMode READ isInEditMode NOTIFY changed)
public:
    // A block of the kind, or a slot (kind "empty") of `container`.
    explicit BlockItem(const BlockKind &kind, QObject *parent = nullptr);
    ~BlockItem() override;

    const BlockKind &kind() const { return m_kind; }
    BlockFamily family() const { return m_kind.family; }
    int widgetType() const { return m_kind.widgetType(); }
    QString widget() const { return m_kind.widget; }
    QString displayKey() const { return m_kind.displayKey; }
    QString captionKey() const { return m_kind.captionKey(); }
    // A call's caption names its function.
    QString captionSubject() const { return isCall() ? m_subname : QString(); }
    // A call of a function (not the palette's add-function button).
    bool isCall() const { return m_kind.family == BlockFamily::Function && !m_kind.paletteOnly; }
    bool isContainer() const { return m_kind.isContainer(); }

    int blockId() const;
    int parentBlockId() const { return isSlot() ? blockId() : m_parentBlockId; }
    void setIds(int blockId, int parentBlockId);
    QString name() const { return m_kind.name; }
    QString group() const { return m_kind.group; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString sourceImage() const { return m_sourceImage; }
    void setLook(const QString &color, const QString &icon);
    bool isValueAvailable() const;
    bool directionBlockVisible() const { return m_kind.directionBadge; }
    bool isSlot() const { return m_slotOf != nullptr; }
    // The container whose slot this is (null for a block).
    BlockItem *slotOf() const { return m_slotOf; }
    // The engine container a block put into this slot goes to (the loop, or a branch).
    int slotContainerId() const { return blockId(); }

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString itemImageSource() const { return m_itemImageSource; }
    void setItemImageSource(const QString &url);
    QString directionForImage() const { return m_directionForImage; }
    void setDirectionForImage(const QString &direction);
    QString direction() const { return m_direction; }
    void setDirection(const QString &direction);
    QString item() const { return m_item; }
    void setItem(const QString &item);
    QString variableName() const { return m_variableName; }
    QString value() const { return m_value; }
    void setVariable(const QString &name, const QString &value);
    void setValue(const QString &value);
    QString subname() const { return m_subname; }
    QString parameters() const { return m_parameters; }
    QVariantList paramValues() const { return m_paramValues; }
    int paramsCount() const { return m_paramValues.isEmpty() ? 0 : int(m_paramValues.size()) - 1; }
    int functionId() const { return m_functionId; }
    bool withParams() const { return m_withParams; }
    void setCall(const QString &subname, const QString &parameters, const QVariantList &paramValues, int functionId);
    void setParamValues(const QVariantList &values);
    void setParameters(const QString &parameters, const QVariantList &paramValues);
    int fblockId() const { return m_fblockId; }
    int sblockId() const { return m_sblockId; }
    void setBranches(int ifId, int elseId);
    bool isRemoveBlockAvailable() const { return m_removable; }
    void setRemovable(bool on);
    bool createdAtEmptyBlock() const { return m_createdAtEmpty; }
    void setCreatedAtEmptyBlock(bool on);
    bool blockVisibleInGameplay() const { return m_visibleInGameplay; }
    void setBlockVisibleInGameplay(bool on);
    bool isInEditMode() const { return m_inEditMode; }
    void setInEditMode(bool on);

    BlockList *model() const { return m_model; }
    BlockList *modelSecond() const { return m_modelSecond; }
    BlockItem *emptyBlock() const { return m_emptyBlock; }
    BlockItem *emptyBlockElse() const { return m_emptyBlockElse; }
    // The child list a slot heads.
    BlockList *slotList() const;
    int stackedLevel() const { return m_stackedLevel; }
    // Recomputes the depth of this container (and answers the depth of the block itself:
    // 1 for a simple block, 1 + its level for a container).
    int recalculateLevel();

    BlockList *parentModel() const { return m_parentModel; }
    void setParentModel(BlockList *list);
    int blockModelIndex() const;
    // Tells the views that the block's place in its list changed.
    void announcePlace() { emit changed(); }

signals:
    void changed();

private:
    // A slot heading `list` of `container`.
    BlockItem(BlockItem *container, BlockList *list);
    static const BlockKind &emptyKind();

    const BlockKind &m_kind;
    BlockItem *m_slotOf = nullptr;
    BlockList *m_slotList = nullptr;
    int m_blockId = -1;
    int m_parentBlockId = -1;
    QString m_backgroundColor;
    QString m_sourceImage;
    QString m_text;
    QString m_itemImageSource;
    QString m_directionForImage;
    QString m_direction;
    QString m_item;
    QString m_variableName;
    QString m_value;
    QString m_subname;
    QString m_parameters;
    QVariantList m_paramValues;
    int m_functionId = -1;
    bool m_withParams = false;
    int m_fblockId = -1;
    int m_sblockId = -1;
    bool m_removable = true;
    bool m_createdAtEmpty = false;
    bool m_visibleInGameplay = true;
    bool m_inEditMode = false;
    BlockList *m_model = nullptr;
    BlockList *m_modelSecond = nullptr;
    BlockItem *m_emptyBlock = nullptr;
    BlockItem *m_emptyBlockElse = nullptr;
    int m_stackedLevel = 1;
    QPointer<BlockList> m_parentModel;
};

} // namespace plunio
