#pragma once

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class BlockItem;
class ProgramStore;
class Style;

// Turns UI block descriptors into editor blocks, and engine blocks back into descriptors.
// A descriptor is the record that travels between the palette, the popups, the engine side
// and the strip: {name, group, type, parentBlockId, blockId, ifId, elseId, text, data,
// itemImageSource, direction, item, subname, parameters, paramValues, functionid,
// variableName, value}.
class BlockFactory
{
public:
    // The picture URL of an item, object, envelope or hero name (empty for none).
    using ItemPicture = std::function<QString(const QString &name)>;

    // style gives colours, icons and the theme of the converted pictures; either may be null.
    explicit BlockFactory(const Style *style = nullptr, ItemPicture itemPicture = {});

    // A new block for the descriptor, owned by the caller; null with *error set for a name or
    // group the editor does not know.
    BlockItem *create(const QVariantMap &descriptor, QString *error = nullptr) const;
    // A palette block of a kind (no engine block), null for an unknown name.
    BlockItem *createPaletteBlock(const QString &name) const;

    // The descriptor of engine block `id` held by `parentId`; empty for a block the editor
    // does not show (a bare container, a missing id).
    QVariantMap describe(const ProgramStore &program, int id, int parentId) const;
    // Picture and direction of a condition string ({itemImageSource, direction}).
    QVariantMap conditionLook(const QString &condition) const;
    // The picture the converter gives a task's item (a use, say, give or charge block).
    QString taskPicture(const QString &taskName, const QVariantMap &data) const;

    // A colour slot or literal, and a dotted style key, resolved through the style.
    QString color(const QString &slotOrLiteral) const;
    QString styleUrl(const QString &dottedKey) const;

private:
    void applyLook(BlockItem &item) const;

    const Style *m_style;
    ItemPicture m_itemPicture;
};

// The builders of descriptors: each takes a descriptor, adds the fields of its kind and returns it.
namespace BlockEngine {
QVariantMap createBlock(const BlockItem &paletteBlock);
QVariantMap createMovementBlock(QVariantMap d, const QVariant &repetitions);
QVariantMap createWaitBlock(QVariantMap d, const QVariant &repetitions);
QVariantMap createSimpleActionBlock(QVariantMap d);
QVariantMap createItemBlock(QVariantMap d, const QString &item, const QString &direction, const QString &picture);
QVariantMap createSayBlock(QVariantMap d, const QString &item, const QString &direction, const QString &picture,
                           const QString &message);
QVariantMap createSendBlock(QVariantMap d, const QString &envelope, const QString &picture, const QVariant &note);
QVariantMap createPushBlock(QVariantMap d, int orientation, const QString &picture, const QString &direction);
QVariantMap createRepeatLoopBlock(QVariantMap d, const QVariant &repetitions);
QVariantMap createConditionalBlock(QVariantMap d, const QString &condition, const QString &picture,
                                   const QString &typed, const QString &direction);
QVariantMap createVariableBlock(QVariantMap d, const QString &text, const QString &picture, const QString &value,
                                const QString &variableName);
QVariantMap createFunctionBlock(QVariantMap d, const QString &subname, const QString &parameters,
                                const QVariantList &paramValues, int functionId);
QVariantMap createHeroBlock(QVariantMap d);
QVariantMap createEmptyToInsertBlock(QVariantMap d);
// The orientation number of a push direction: RIGHT 0, DOWN 1, LEFT 2, UP 3; -1 otherwise.
int orientationOf(const QString &direction);
QString directionOfOrientation(int orientation);
} // namespace BlockEngine

} // namespace plunio
