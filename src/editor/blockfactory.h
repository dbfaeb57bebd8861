#pragma once

#include "editor/blockdescriptor.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class BlockItem;
struct BlockKind;
class ProgramStore;
class Style;

// Turns block descriptors into editor blocks, and engine blocks back into descriptors.
class BlockFactory
{
public:
    // The picture URL of an item, object, envelope or hero name (empty for none).
    using ItemPicture = std::function<QString(const QString &name)>;

    // style gives colours, icons and the theme of the converted pictures; either may be null.
    explicit BlockFactory(const Style *style = nullptr, ItemPicture itemPicture = {});

    // A new block for the descriptor, owned by the caller; null with *error set for a name or
    // group the editor does not know.
    BlockItem *create(const BlockDescriptor &descriptor, QString *error = nullptr) const;
    // A palette block of a kind (no engine block), null for an unknown name.
    BlockItem *createPaletteBlock(const QString &name) const;

    // The descriptor of engine block `id` held by `parentId`, read from the engine's program;
    // empty for a block the editor does not show (a bare container, a missing id).
    BlockDescriptor describe(const ProgramStore &program, int id, int parentId) const;
    // The block shows again what the program holds for it after an edit of its engine block: a
    // move's, a wait's or a loop's count, a call's parameter names and values.
    void showStored(BlockItem &item, const ProgramStore &program) const;
    // What a condition string shows: the item's picture (none for a typed comparison) and the
    // field's direction.
    struct ConditionLook {
        QString picture;
        QString direction;
    };
    ConditionLook conditionLook(const QString &condition) const;
    // The picture the converter gives a task's item (a use, say, give or charge block).
    QString taskPicture(const QString &taskName, const QVariantMap &data) const;

    // A colour slot or literal, and a dotted style key, resolved through the style.
    QString color(const QString &slotOrLiteral) const;
    QString styleUrl(const QString &dottedKey) const;

private:
    struct Look {
        QString color;
        QString icon;
    };
    void applyLook(BlockItem &item) const;

    const Style *m_style;
    ItemPicture m_itemPicture;
    // Each kind's look, read from the style's tables once (a program has thousands of blocks
    // of a few kinds); forgotten when the style makes new tables.
    mutable QHash<const BlockKind *, Look> m_looks;
    mutable QVariantMap m_looksIcons;
    mutable QVariantMap m_looksImages;
    mutable QVariantMap m_looksColors;
};

// The builders of descriptors: each takes a descriptor, adds the fields of its kind and returns it.
namespace BlockEngine {
BlockDescriptor createBlock(const BlockItem &paletteBlock);
BlockDescriptor createMovementBlock(BlockDescriptor d, const QVariant &repetitions);
BlockDescriptor createWaitBlock(BlockDescriptor d, const QString &repetitions);
BlockDescriptor createSimpleActionBlock(BlockDescriptor d);
BlockDescriptor createItemBlock(BlockDescriptor d, const QString &item, const QString &direction, const QString &picture);
BlockDescriptor createSayBlock(BlockDescriptor d, const QString &item, const QString &direction, const QString &picture,
                               const QString &message);
BlockDescriptor createSendBlock(BlockDescriptor d, const QString &envelope, const QString &picture, const QVariant &note);
BlockDescriptor createPushBlock(BlockDescriptor d, int orientation, const QString &picture, const QString &direction);
BlockDescriptor createRepeatLoopBlock(BlockDescriptor d, const QString &repetitions);
BlockDescriptor createConditionalBlock(BlockDescriptor d, const QString &condition, const QString &picture,
                                       const QString &typed, const QString &direction);
BlockDescriptor createVariableBlock(BlockDescriptor d, const QString &text, const QString &picture, const QString &value,
                                    const QString &variableName);
BlockDescriptor createFunctionBlock(BlockDescriptor d, const QString &subname, const QString &parameters,
                                    const QVariantList &paramValues, int functionId);
BlockDescriptor createHeroBlock(BlockDescriptor d);
BlockDescriptor createEmptyToInsertBlock(BlockDescriptor d);
// The orientation number of a push direction: RIGHT 0, DOWN 1, LEFT 2, UP 3; -1 otherwise.
int orientationOf(const QString &direction);
QString directionOfOrientation(int orientation);
} // namespace BlockEngine

} // namespace plunio
