/*
 * Builds the blocks the child can take and decides which of them stand in the row. Category blocks
 * are made once, function and variable blocks again when their lists change, and a second set
 * serves the two-player row. The editor's toolbox records say what is offered; a change there runs
 * followToolbox, which renews the block flags and filters the row. The row is filled in show(),
 * from offered() or twoPlayerRow(), and rowChanged is raised when it differs. In edit mode the
 * filters are off, and toggleCategory and toggleBlock write to the records.
 */
#include "editor/palette.h"

#include "board/recordlistmodel.h"
#include "editor/blockfactory.h"
#include "editor/blockitem.h"
#include "editor/editorcontroller.h"
#include "editor/twoplayerlink.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The blocks of each category in palette order. The actions differ from the toolbox's order,
// so their flags are found by name.
const QList<QPair<QString, QStringList>> &categoryTable()
{
    // Except for the actions, a block's position here is also its index in the toolbox's
    // blockVisibility flags: "while" is loop block 1 and is ruled by loop flag 1. Reordering a
    // list would tie the flags to the wrong blocks.
    static const QList<QPair<QString, QStringList>> table = {
        {u"hero"_s, {u"main"_s, u"b1"_s, u"b2"_s}},
        {u"other"_s, {u"empty"_s}},
        {u"condition"_s, {u"condition"_s, u"condition-ifelse"_s}},
        {u"loop"_s, {u"repeat"_s, u"while"_s}},
        {u"action"_s, {u"collect"_s, u"use"_s, u"click"_s, u"push"_s, u"say"_s, u"send"_s, u"wait"_s, u"drop"_s,
                       u"send-stuff"_s, u"transfer-energy"_s}},
        {u"move"_s, {u"move-up"_s, u"move-down"_s, u"move-left"_s, u"move-right"_s}},
    };
    return table;
}

// The tutorial's names of palette blocks.
const QHash<QString, QString> &tutorialNames()
{
    static const QHash<QString, QString> names = {
        {u"b1"_s, u"b2HeroButton"_s}, {u"condition"_s, u"conditionBlockButton"_s},
        {u"repeat"_s, u"loopBlockButton"_s}, {u"while"_s, u"whileloopBlockButton"_s},
        {u"collect"_s, u"actionTakeButton"_s}, {u"move-down"_s, u"blockMoveDownButton"_s},
        {u"move-left"_s, u"moveBlockInToolbars"_s}, {u"move-right"_s, u"blockMoveRightButton"_s}};
    return names;
}

} // namespace

Palette::Palette(EditorController &editor, const BlockFactory &factory, TwoPlayerLink *network, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_factory(factory)
    , m_network(network)
{
    for (const auto &[category, names] : categoryTable()) {
        for (const QString &name : names) {
            BlockItem *block = m_factory.createPaletteBlock(name);
            block->setParent(this);
            // Blocks without a tutorial name get a made-up one: "move-up" becomes
            // "palette_move-up", while "move-down" is "blockMoveDownButton".
            block->setObjectName(tutorialNames().value(name, u"palette_"_s + name));
            m_fixed[category] << block;
        }
    }
    // The two-player list: heroes, moves, actions in the toolbox's order, loops, conditions.
    for (const QString &name : {u"main"_s, u"b1"_s, u"b2"_s, u"move-up"_s, u"move-down"_s, u"move-left"_s,
                                u"move-right"_s, u"click"_s, u"collect"_s, u"use"_s, u"send"_s, u"push"_s, u"say"_s,
                                u"wait"_s, u"drop"_s, u"send-stuff"_s, u"transfer-energy"_s, u"repeat"_s, u"while"_s,
                                u"condition"_s, u"condition-ifelse"_s}) {
        // These are separate items from the category blocks above, without object names, and
        // block() does not search them. Their order must match the segments in twoPlayerRow, which
        // finds them by position.
        BlockItem *block = m_factory.createPaletteBlock(name);
        block->setParent(this);
        m_twoPlayer << block;
    }
    m_addFunction = m_factory.createPaletteBlock(u"add-function"_s);
    m_addFunction->setParent(this);
    m_addFunction->setText(u"+"_s);
    m_addFunction->setObjectName(u"addFunctionButton"_s);
    m_addVariable = m_factory.createPaletteBlock(u"add-variable"_s);
    m_addVariable->setParent(this);
    m_addVariable->setText(u"+"_s);
    m_addVariable->setObjectName(u"add_variable_button"_s);

    connect(m_editor.functions(), &RecordListModel::countChanged, this, &Palette::rebuildFunctions);
    connect(m_editor.functions(), &QAbstractItemModel::dataChanged, this, &Palette::rebuildFunctions);
    connect(&m_editor, &EditorController::variablesChanged, this, &Palette::rebuildVariables);
    connect(&m_editor, &EditorController::functionEdited, this, &Palette::rebuildFunctions);
    connect(&m_editor, &EditorController::categoriesChanged, this, &Palette::followToolbox);
    if (m_network)
        connect(m_network, &TwoPlayerLink::multiModeChanged, this, &Palette::followToolbox);
    rebuildFunctions();
    rebuildVariables();
    followFlags();
    // Comes last, when the blocks and their flags are ready to be filtered into the first row.
    clear(u"move"_s);
}

Palette::~Palette() = default;

QList<QObject *> Palette::blocks() const
{
    QList<QObject *> list;
    // The row holds guarded pointers: a function or variable block deleted by a rebuild reads as
    // null here and is left out.
    for (const QPointer<BlockItem> &block : m_row) {
        if (block)
            list << block.data();
    }
    return list;
}

void Palette::setEditMode(bool on)
{
    if (on == m_editMode)
        return;
    // Set before followFlags and the row's filtering, which both read it.
    m_editMode = on;
    followFlags();
    emit stateChanged();
    // Entering the editor opens the moves with every block; leaving it filters the row again,
    // so play never shows a block the level's toolbox switches off.
    if (on)
        clear(u"move"_s);
    else
        refresh();
}

namespace {

// The categories whose blocks carry an eye: their toolbox flags are one per block.
bool hasBlockEyes(const QString &category)
{
    return category == u"hero"_s || category == u"move"_s || category == u"action"_s || category == u"loop"_s
           || category == u"condition"_s;
}

} // namespace

void Palette::followFlags()
{
    for (auto it = m_fixed.cbegin(); it != m_fixed.cend(); ++it) {
        if (!hasBlockEyes(it.key()))
            continue;
        const QVariantList flags = m_editor.categoryRecord(it.key()).value(u"blockVisibility"_s).toList();
        for (int i = 0; i < it.value().size(); ++i) {
            BlockItem *block = it.value().at(i);
            // A flag list shorter than the category reads as false past its end, so those blocks
            // count as not offered.
            const bool offered = it.key() == u"action"_s ? m_editor.getBlockVisibilityActionsCategory(block->name())
                                                        : flags.value(i).toBool();
            block->setBlockVisibleInGameplay(offered);
            block->setInEditMode(m_editMode);
        }
    }
}

QStringList Palette::playCategories() const
{
    // Reads the toolbox alone, so the answer is the same in edit mode and in a two-player game,
    // where shownCategories gives all eight categories or none.
    QStringList offered;
    for (const QString &category : {u"hero"_s, u"function"_s, u"variable"_s, u"condition"_s, u"loop"_s, u"action"_s,
                                    u"move"_s}) {
        if (m_editor.categoryRecord(category).value(u"visible"_s).toBool())
            offered << category;
    }
    return offered;
}

void Palette::toggleCategory(const QString &category)
{
    // "other" has no toolbox category, and the eighth one, "event", no button.
    static const QStringList toolbox = {u"hero"_s, u"function"_s, u"variable"_s, u"condition"_s,
                                        u"loop"_s, u"action"_s, u"move"_s};
    if (!m_editMode || !toolbox.contains(category))
        return;
    // The palette changes nothing itself; it follows when the editor raises categoriesChanged.
    m_editor.changeCategoryVisibility(category);
}

void Palette::toggleBlock(QObject *object)
{
    auto *block = qobject_cast<BlockItem *>(object);
    if (!m_editMode || !block)
        return;
    for (auto it = m_fixed.cbegin(); it != m_fixed.cend(); ++it) {
        // Matched by pointer, so function, variable and two-player blocks are not found and the
        // call does nothing. For "while" the index is 1, and the editor is asked to change flag 1
        // of "loop".
        const qsizetype index = it.value().indexOf(block);
        if (index < 0 || !hasBlockEyes(it.key()))
            continue;
        if (it.key() == u"action"_s)
            m_editor.changeBlockVisibilityAtActionCateogry(block->name());
        else
            m_editor.changeBlockVisibility(it.key(), int(index));
        return;
    }
}

void Palette::setFunctionEditView(bool on)
{
    if (on == m_functionView)
        return;
    m_functionView = on;
    emit stateChanged();
    // The function category alone depends on this view: its add block is left out there.
    if (m_category == u"function"_s)
        refresh();
}

void Palette::followView(const QString &category, bool functionView)
{
    // The view is stored before the row is filled, so the function category is built once, already
    // with or without its add block.
    if (functionView != m_functionView) {
        m_functionView = functionView;
        emit stateChanged();
    }
    clear(category);
}

void Palette::setCanUserAddHeroBlocks(bool on)
{
    if (on == m_heroes)
        return;
    // Affects later presses on the heroes button; a row already open is not changed.
    m_heroes = on;
    emit stateChanged();
}

bool Palette::viewWithoutCategory() const
{
    return m_network && m_network->multiMode() && !m_editMode;
}

void Palette::rebuildFunctions()
{
    // The member list is emptied before its blocks are deleted, so it never holds dead pointers.
    // The row's guarded pointers to them turn null, which makes show() see a difference from the
    // new blocks even when their number is the same.
    qDeleteAll(std::exchange(m_functions, {}));
    const RecordListModel *rows = m_editor.functions();
    for (int i = 0; i < rows->count(); ++i) {
        const QVariantMap row = rows->get(i);
        BlockItem *block = m_factory.createPaletteBlock(u"function"_s);
        block->setParent(this);
        const QString subname = row.value(u"mSubname"_s).toString();
        // The call's context starts with "character", followed by one entry with an empty value
        // per parameter. Parameters are separated by spaces, and repeated spaces add no entry: "a
        // b" gives a and b.
        QVariantList context{u"character"_s};
        for (const QString &name : row.value(u"mParameters"_s).toString().split(u' ', Qt::SkipEmptyParts))
            context << QVariantMap{{u"name"_s, name}, {u"value"_s, QString()}};
        block->setCall(subname, row.value(u"mParameters"_s).toString(), context, row.value(u"mId"_s).toInt());
        block->setIds(row.value(u"mId"_s).toInt(), -1);
        // A function with the subname "Jump" gets the object name "functionJumpEditBlock", by
        // which block() can find it.
        block->setObjectName(u"function"_s + subname + u"EditBlock"_s);
        m_functions << block;
    }
    if (m_category == u"function"_s)
        refresh();
}

void Palette::rebuildVariables()
{
    // As with the functions, the old blocks are deleted and an open variable row is filled again
    // below.
    qDeleteAll(std::exchange(m_variables, {}));
    for (const QString &name : m_editor.availableVariables()) {
        BlockItem *block = m_factory.createPaletteBlock(u"variable"_s);
        block->setParent(this);
        block->setVariable(name, QString());
        block->setObjectName(u"palette_variable_"_s + name);
        m_variables << block;
    }
    if (m_category == u"variable"_s)
        refresh();
}

QList<BlockItem *> Palette::categoryBlocks(const QString &category) const
{
    if (category == u"function"_s) {
        QList<BlockItem *> list = m_functions;
        if (!m_functionView)
            list << m_addFunction;
        return list;
    }
    // Appends to a copy, so the add block does not end up in m_variables, whose blocks are deleted
    // on a rebuild.
    if (category == u"variable"_s)
        return QList<BlockItem *>(m_variables) << m_addVariable;
    return m_fixed.value(category);
}

bool Palette::isCategoryShown(const QString &category) const
{
    // Tested first, so that edit mode shows even "other", which play never does.
    if (m_editMode)
        return true;
    if (category == u"other"_s || viewWithoutCategory())
        return false;
    return m_editor.categoryRecord(category).value(u"visible"_s).toBool();
}

QStringList Palette::shownCategories() const
{
    QStringList shown;
    for (const QString &category : {u"hero"_s, u"function"_s, u"other"_s, u"variable"_s, u"condition"_s, u"loop"_s,
                                    u"action"_s, u"move"_s}) {
        if (isCategoryShown(category))
            shown << category;
    }
    return shown;
}

QList<BlockItem *> Palette::offered(const QString &category) const
{
    const QList<BlockItem *> all = categoryBlocks(category);
    if (m_editMode)
        return all;
    if (!isCategoryShown(category))
        return {};
    // These two have no flag per block: once the category is visible, all its blocks are offered.
    if (category == u"function"_s || category == u"variable"_s)
        return all;
    QList<BlockItem *> list;
    if (category == u"action"_s) {
        for (BlockItem *block : all) {
            if (m_editor.getBlockVisibilityActionsCategory(block->name()))
                list << block;
        }
        return list;
    }
    const QVariantList flags = m_editor.categoryRecord(category).value(u"blockVisibility"_s).toList();
    // Stops at the shorter of the two lists. With the loop flags true, false the row has "repeat"
    // and not "while"; a block without a flag is not offered.
    for (int i = 0; i < flags.size() && i < all.size(); ++i) {
        if (flags.at(i).toBool())
            list << all.at(i);
    }
    return list;
}

void Palette::pressCategory(const QString &category)
{
    // The heroes button changes nothing while heroes may not be added (the function views).
    if (category == u"hero"_s && !m_heroes)
        return;
    show(category);
}

void Palette::clear(const QString &category)
{
    // Just "function" and "variables" (in the plural) keep their category; any other text, "hero"
    // and "variable" included, opens the moves.
    show(category == u"function"_s ? category : category == u"variables"_s ? u"variable"_s : u"move"_s);
}

void Palette::refresh()
{
    // A category the toolbox has switched off gives way to the moves, as does "other" on leaving
    // edit mode. The two-player row is excepted because isCategoryShown is false for every
    // category there, and show() picks that row by itself.
    const bool gone = !m_editMode && !viewWithoutCategory() && !isCategoryShown(m_category);
    show(gone ? u"move"_s : m_category);
}

void Palette::followToolbox()
{
    followFlags();
    emit stateChanged();
    // A level's toolbox arrives after the gameplay screen has cleared the palette: the row is
    // filtered again, or it would offer the last level's blocks (or the whole category).
    refresh();
}

QList<BlockItem *> Palette::twoPlayerRow() const
{
    QList<BlockItem *> list;
    int offset = 0;
    // In multi mode a visible hero category is not enough: the heroes also need isServerEditMode.
    const bool heroes = m_editor.categoryRecord(u"hero"_s).value(u"visible"_s).toBool()
                        && (!(m_network && m_network->multiMode()) || m_editor.isServerEditMode());
    const QList<QPair<QString, bool>> segments = {{u"hero"_s, heroes}, {u"move"_s, true}, {u"action"_s, true},
                                                  {u"loop"_s, true}, {u"condition"_s, true}};
    for (const auto &[category, allowed] : segments) {
        const QVariantMap record = m_editor.categoryRecord(category);
        const QVariantList flags = record.value(u"blockVisibility"_s).toList();
        if (allowed && record.value(u"visible"_s).toBool()) {
            for (int j = 0; j < flags.size(); ++j) {
                if (flags.at(j).toBool() && offset + j < m_twoPlayer.size())
                    list << m_twoPlayer.at(offset + j);
            }
        }
        // Moves on past a hidden category too, or the later ones would pick its blocks. With 3
        // hero and 4 move flags the actions start at 7, so action flag 1 stands for block 8,
        // "collect". This relies on each category having as many flags as it has blocks in
        // m_twoPlayer.
        offset += int(flags.size());
    }
    return list;
}

BlockItem *Palette::block(const QString &name) const
{
    // Searches the unfiltered categories, so a block is found even when it is not offered at the
    // moment; the first match wins. "loopBlockButton" finds the block made as "repeat". In the
    // function view the add-function block is not found, as categoryBlocks leaves it out.
    for (const QList<BlockItem *> &list : {categoryBlocks(u"hero"_s), categoryBlocks(u"move"_s),
                                            categoryBlocks(u"action"_s), categoryBlocks(u"loop"_s),
                                            categoryBlocks(u"condition"_s), categoryBlocks(u"other"_s),
                                            categoryBlocks(u"function"_s), categoryBlocks(u"variable"_s)}) {
        for (BlockItem *block : list) {
            if (block->name() == name || block->objectName() == name)
                return block;
        }
    }
    return nullptr;
}

void Palette::show(const QString &category)
{
    // The two-player row has no categories; it stands where the moves would.
    const bool twoPlayer = viewWithoutCategory();
    // The category asked for is dropped in a two-player game, so when that ends the palette is at
    // the moves.
    const QString shown = twoPlayer ? u"move"_s : category;
    const QList<BlockItem *> blocks = twoPlayer ? twoPlayerRow() : offered(category);
    // The same row again (a run that follows a call switches the view to and fro) is no
    // change: the palette's view would make every block of it again.
    bool same = shown == m_category && blocks.size() == m_row.size();
    // Compares the items themselves in order, not their names, so rebuilt blocks count as a new
    // row.
    for (int i = 0; same && i < blocks.size(); ++i)
        same = m_row.at(i) == blocks.at(i);
    if (same)
        return;
    // Category and row are both in place before rowChanged, so whoever handles it reads a matching
    // pair. A change between two empty categories is signalled as well.
    m_category = shown;
    m_row.clear();
    for (BlockItem *block : blocks)
        m_row << block;
    emit rowChanged();
}

} // namespace plunio
