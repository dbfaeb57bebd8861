#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

namespace plunio {

// How a block is drawn: every block widget is one of these six families, configured by its
// row of the kind table. The views compare a block's family by these names (`BlockFamily.Stacked`).
class BlockFamilies : public QObject
{
    Q_OBJECT
public:
    enum class BlockFamily {
        Action,        // a value block: moves, actions, variables
        Character,     // a hero block
        Empty,         // a placeholder, or the slot at the head of a container's list
        Stacked,       // a loop or an if: one child list
        StackedDouble, // an if-else: two child lists
        Function,      // a function call
    };
    Q_ENUM(BlockFamily)
};
using BlockFamily = BlockFamilies::BlockFamily;

// One row of the table of block kinds: everything the editor knows about a block name.
struct BlockKind
{
    QString name;        // "move-up", "repeat", "main", ...
    QString group;       // "movement", "action", "loop", "condition", "variable", "function", "character", "empty"
    QString type;        // the class by which the engine side maps a descriptor ("action", "movement", "loop", ...)
    BlockFamily family;
    QString widget;      // the widget type's name ("BlockMoveUp", ...)
    QString displayKey;  // translation key of the caption, under app.blocks.
    QString color;       // a style colour slot ("color7") or a literal colour ("#094B7F")
    QString icon;        // dotted key into the style's icons or images ("icons.actions.moveUp")
    bool valueAvailable = false;  // has a value box and a popup
    bool directionBadge = false;  // shows the direction badge
    bool itemPicture = false;     // draws the chosen item over the block
    QString startText;            // the value box's text of a new palette block
    bool paletteOnly = false;     // a palette button that makes no program block ("add-function")

    // The Qt Type enumeration value of the widget (Normal 0, Empty 1, Stacked 2, StackedDouble 3).
    int widgetType() const;
    bool isContainer() const { return family == BlockFamily::Stacked || family == BlockFamily::StackedDouble; }
    bool isMove() const { return group == QLatin1String("movement"); }
    // The translation key of the caption: a palette-only button's under the toolbar's keys,
    // every other block's under app.blocks.
    QString captionKey() const;
};

// The table of every block kind the editor makes: the four moves, the ten actions, the
// variable, the three heroes, the two loops, the two conditions, the function call and the
// empty block. Lookups answer null for any other name.
class BlockKinds
{
public:
    // Every row: the program's block kinds, then the palette-only ones.
    static const QList<BlockKind> &all();
    // The program block kind of that name (never a palette-only one), or null.
    static const BlockKind *find(const QString &name);
    // The group a block name belongs to, or an empty text for a name outside the table.
    static QString groupOf(const QString &name);
    static bool isMove(const QString &name);
    // The palette's own blocks that are no program blocks: "add-function", "add-variable".
    static const BlockKind *findPaletteOnly(const QString &name);
};

} // namespace plunio
