/*
 * Holds the program's event rows, function rows and variable names, and answers lookups about item
 * pictures, directions and the visibility of palette blocks. Each event or function row is paired
 * by index with a block list in a BlockListSet, so rows and lists are added, removed and cleared
 * together. Visibility is not stored here: it is read from the toolbox on request, and the
 * toolbox's signals make the categories be announced again. The engine, toolbox, texts and blocks
 * controller may be null, and the methods that use them check for that.
 */
#include "editor/editorcontroller.h"

#include "board/recordlistmodel.h"
#include "board/textlookup.h"
#include "board/toolsmodel.h"
#include "engine/heros.h"
#include "engine/queueengine.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/styleurl.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace plunio {

// The row models and list sets have this object as their parent, which deletes them. The names
// given to the two row models are the keys that the append, update and lookup code below must use.
EditorController::EditorController(const EditorControllerParts &parts, QObject *parent)
    : QObject(parent)
    , m_engine(parts.engine)
    , m_tools(parts.tools)
    , m_texts(parts.texts)
    , m_style(parts.style)
    , m_blocks(parts.blocks)
    , m_events(new RecordListModel({u"mId"_s, u"mAction"_s, u"mEnvelope"_s, u"mItem"_s, u"mHero"_s}, this))
    , m_functions(new RecordListModel({u"mId"_s, u"mName"_s, u"mSubname"_s, u"mParameters"_s}, this))
    , m_eventLists(new BlockListSet(this))
    , m_functionLists(new BlockListSet(this))
{
    // availableValueNames joins the variables with the parameters of the selected function, so a
    // change in either source has to announce the joined list again.
    connect(this, &EditorController::variablesChanged, this, &EditorController::valueNamesChanged);
    // An edited row, a changed row count and a full reset are separate signals of the model, so
    // each gets its own connection.
    connect(m_functions, &QAbstractItemModel::dataChanged, this, &EditorController::valueNamesChanged);
    connect(m_functions, &RecordListModel::countChanged, this, &EditorController::valueNamesChanged);
    connect(m_functions, &QAbstractItemModel::modelReset, this, &EditorController::valueNamesChanged);
    // The open function's parameters are offered with the variables while it is edited.
    if (m_blocks) {
        connect(m_blocks, &BlocksController::codeStateChanged, this, &EditorController::valueNamesChanged);
        connect(m_blocks, &BlocksController::selectedFunctionIdChanged, this, &EditorController::valueNamesChanged);
    }
    // Every change of the toolbox (a level load, an eye button) re-announces the categories.
    if (m_tools) {
        connect(m_tools, &ToolsModel::toolsChanged, this, &EditorController::updateCategories);
        connect(m_tools, &QAbstractItemModel::modelReset, this, &EditorController::updateCategories);
    }
}

EditorController::~EditorController() = default;

void EditorController::setDeveloperMode(bool on)
{
    // Setting the same value again emits nothing, so listeners react to real changes only.
    if (on == m_isDeveloperMode)
        return;
    m_isDeveloperMode = on;
    emit isDeveloperModeChanged();
}

void EditorController::setRobotSpeed(int ms)
{
    // Zero and negative values are ignored and the earlier speed stays in force.
    if (ms <= 0 || ms == m_robotSpeed)
        return;
    m_robotSpeed = ms;
    emit robotSpeedChanged();
}

QVariantMap EditorController::availableRobotSpeeds() const
{
    return {{u"normal"_s, 400}, {u"fast"_s, 200}};
}

void EditorController::setBasicCodeAtLevel(bool on)
{
    if (on == m_isBasicCodeAtLevel)
        return;
    m_isBasicCodeAtLevel = on;
    emit isBasicCodeAtLevelChanged();
}

// Both lists are replaced before the single signal, so a listener does not see a new list next to
// an old one.
void EditorController::setItems(const QStringList &usable, const QStringList &condition)
{
    m_usableItems = usable;
    m_conditionItems = condition;
    emit itemsChanged();
}

QObject *EditorController::modelEventsObject() const { return m_events; }
QObject *EditorController::modelFunctionsObject() const { return m_functions; }

// Gives the first row with the id, or -1 when there is none.
static int rowOf(const RecordListModel *rows, int id)
{
    for (int row = 0; row < rows->count(); ++row) {
        if (rows->get(row).value(u"mId"_s).toInt() == id)
            return row;
    }
    return -1;
}

int EditorController::eventRowOf(int id) const
{
    return rowOf(m_events, id);
}

int EditorController::functionRowOf(int id) const
{
    return rowOf(m_functions, id);
}

void EditorController::removeEventRow(int row)
{
    // The range check also covers the -1 of eventRowOf, so its result can be passed straight in.
    if (row < 0 || row >= m_events->count())
        return;
    QList<QVariantMap> rows = m_events->records();
    rows.removeAt(row);
    // The block list goes first. With rows A, B, C and row 1 removed, the lists already stand for
    // A and C when the model announces its new records, so the indexes match for anyone who
    // reacts.
    m_eventLists->removeRow(row);
    m_events->setRecords(rows);
}

void EditorController::removeFunctionRow(int row)
{
    if (row < 0 || row >= m_functions->count())
        return;
    QList<QVariantMap> rows = m_functions->records();
    rows.removeAt(row);
    // The same order as for events: the list goes before the records change.
    m_functionLists->removeRow(row);
    m_functions->setRecords(rows);
}

// With "a" and "c" in use this gives b, d and so on up to z. The result is empty once all 26
// letters are taken.
QStringList EditorController::availableVariablesToAdd() const
{
    QStringList free;
    for (char c = 'a'; c <= 'z'; ++c) {
        const QString letter(QChar::fromLatin1(c));
        if (!m_variables.contains(letter))
            free << letter;
    }
    return free;
}

QStringList EditorController::availableValueNames() const
{
    QStringList names = m_variables;
    // Outside the function view the variables alone are offered.
    if (!m_blocks || !m_blocks->isCodeStateFunctions())
        return names;
    const QVariantMap row = m_functions->get(functionRowOf(m_blocks->selectedFunctionId()));
    // The row holds the parameters as one text joined by spaces, so a name must contain no space
    // to come back whole. With variables a and b and the parameters "x a", the result is a, b, x,
    // because a name already listed is not repeated.
    for (const QString &parameter : row.value(u"mParameters"_s).toString().split(u' ', Qt::SkipEmptyParts)) {
        if (!names.contains(parameter))
            names << parameter;
    }
    return names;
}

// Duplicates are not checked here. availableVariablesToAdd lists the names that are still free.
void EditorController::appendVariable(const QString &variable)
{
    m_variables.append(variable);
    emit variablesChanged();
}

static QString joinedNames(const QVariantList &parameters)
{
    QStringList names;
    for (const QVariant &p : parameters) {
        const QVariantMap record = p.toMap();
        // Takes records {name} as well as bare strings, since a string converts to an empty map. A
        // record named x followed by the string "y" gives "x y".
        names << (record.isEmpty() ? p.toString() : record.value(u"name"_s).toString());
    }
    return names.join(u' ');
}

// Returns the name in use, because it may have been generated here. A name passed in is taken as
// it is, without a check against the other rows.
QString EditorController::appendFunction(int id, const QVariantList &parameters, const QString &name)
{
    QString subname = name;
    if (subname.isEmpty()) {
        // "F" and the row count + 1, moved on past names already in use.
        int n = m_functions->count() + 1;
        // With the rows F1 and F3 the search starts at F3, finds it taken and stops at F4. The gap
        // at F2 is not filled.
        while (isFunctionWithName(u"F"_s + QString::number(n)))
            ++n;
        subname = u"F"_s + QString::number(n);
    }
    // The list is added before the row, so whoever is told of the new row finds its list at the
    // same index.
    m_functionLists->append()->setFunSubname(subname);
    m_functions->append({{u"mId"_s, id}, {u"mName"_s, u"Funkcja"_s}, {u"mSubname"_s, subname},
                         {u"mParameters"_s, joinedNames(parameters)}});
    return subname;
}

void EditorController::appendEvent(int id, const QString &action, const QString &envelope,
                                   const QString &item, const QString &hero)
{
    // As in appendFunction, the list has to be there before its row is announced.
    m_eventLists->append();
    m_events->append({{u"mId"_s, id}, {u"mAction"_s, action}, {u"mEnvelope"_s, envelope},
                      {u"mItem"_s, item}, {u"mHero"_s, hero}});
}

bool EditorController::isFunctionWithName(const QString &name) const
{
    for (const QVariantMap &row : m_functions->records()) {
        if (row.value(u"mSubname"_s).toString() == name)
            return true;
    }
    return false;
}

// An unknown id gives an empty record.
QVariantMap EditorController::getFunctionById(int id) const
{
    for (const QVariantMap &row : m_functions->records()) {
        if (row.value(u"mId"_s).toInt() == id)
            return row;
    }
    return {};
}

// Rows go before their lists, so no row is left pointing at a list that is gone. The variables
// stay, and clearProgram drops those too.
void EditorController::clearRows()
{
    m_events->clear();
    m_functions->clear();
    m_eventLists->clear();
    m_functionLists->clear();
}

void EditorController::clearProgram()
{
    clearRows();
    setVariables({});
}

// ---------------------------------------------------------------------------------------------
// Vocabularies

QStringList EditorController::availableGameDirections()
{
    return {u"UNDER"_s, u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s};
}

QStringList EditorController::pushActionDirections()
{
    // The game directions without UNDER. getAvailableGameDirections also returns this list for
    // items that lie to one side.
    return {u"DOWN"_s, u"UP"_s, u"RIGHT"_s, u"LEFT"_s};
}

QStringList EditorController::availableEnvelope()
{
    // Gives ENVELOPE_1 to ENVELOPE_8. itemPictures builds its entries from this list too, so a
    // longer list also needs more pictures in the style.
    QStringList envelopes;
    for (int n = 1; n <= 8; ++n)
        envelopes << u"ENVELOPE_"_s + QString::number(n);
    return envelopes;
}

QStringList EditorController::availableNoteItems()
{
    return {u"NOTE_1"_s, u"NOTE_2"_s};
}

QStringList EditorController::availableHero()
{
    return Heros::all();
}

QStringList EditorController::availableInvertoryItems()
{
    return {u"KNIFE"_s, u"PICK"_s, u"WOOD"_s, u"BRANCH"_s, u"BUCKET"_s, u"PLANT"_s, u"POISON"_s,
            u"ELIXIR_BROWN"_s, u"ELIXIR_BLUE"_s, u"ELIXIR_GREEN"_s};
}

QStringList EditorController::usableInvertoryItemsEditMode()
{
    return {u"KNIFE"_s, u"PICK"_s, u"WOOD"_s, u"BRANCH"_s, u"BUCKET"_s, u"ELIXIR_BROWN"_s,
            u"ELIXIR_BLUE"_s, u"ELIXIR_GREEN"_s, u"FIGURINE"_s, u"KEY_BLUE"_s, u"KEY_GOLD"_s,
            u"KEY_RED"_s, u"MATCHSTICK"_s, u"FUSE_WIRE"_s, u"ELECTRIC_WIRE"_s};
}

QStringList EditorController::availableConditionItemsEditMode()
{
    return {u"PLANT"_s, u"KNIFE"_s, u"PICK"_s, u"WOOD"_s, u"BRANCH"_s, u"BUCKET"_s,
            u"ELIXIR_BROWN"_s, u"ELIXIR_BLUE"_s, u"ELIXIR_GREEN"_s, u"BIGROCK"_s, u"LIANAS"_s,
            u"FIRE"_s, u"WATER"_s, u"TRAP"_s, u"SNAKE_BROWN"_s, u"SNAKE_GREEN"_s, u"SNAKE_BLUE"_s,
            u"CHEST_BLUE"_s, u"CHEST_RED"_s, u"CHEST_GOLD"_s, u"EMPTY"_s, u"END"_s};
}

namespace {

// One entry of the picture table. The flag says whether a side has to be asked for, and
// getItemData passes it on as the third value.
struct ItemPicture {
    QString url;          // "images.<table>.<name>" in the style
    bool asksDirection;
};

const QHash<QString, ItemPicture> &itemPictures()
{
    // Built on the first call and shared from then on. The groups are inserted one after another,
    // and the last loop corrects the flag of entries that are already there.
    static const QHash<QString, ItemPicture> table = [] {
        QHash<QString, ItemPicture> t;
        // Things that lie on a field nearby: the popup then asks on which side.
        const char *items[] = {"ROD", "FISH", "PLANT", "POISON", "WOOD", "BUCKET", "BRANCH", "KNIFE",
                               "PICK", "FIGURINE", "KEY_BLUE", "KEY_RED", "KEY_GOLD", "FUSE_WIRE",
                               "ELECTRIC_WIRE", "MATCHSTICK", "ELIXIR_BROWN", "ELIXIR_BLUE",
                               "ELIXIR_GREEN", "NOTE_1", "NOTE_2"};
        for (const char *name : items) {
            const QString n = QString::fromLatin1(name);
            // The picture name is the item name in lower case, so "KEY_BLUE" leads to
            // "items.key_blue".
            t.insert(n, {u"items."_s + n.toLower(), true});
        }
        QStringList objects = {u"NPC_1"_s, u"NPC_2"_s, u"DOOR_BUTTON"_s, u"LIGHTS_BUTTON"_s, u"FUSE"_s,
                               u"GATE"_s, u"EMPTY"_s, u"CHEST_BLUE"_s, u"CHEST_GOLD"_s, u"CHEST_RED"_s,
                               u"BIGROCK"_s, u"LIANAS"_s, u"FIRE"_s, u"WATER"_s, u"TRAP"_s,
                               u"SNAKE_BROWN"_s, u"SNAKE_GREEN"_s, u"SNAKE_BLUE"_s, u"STONE_HOLE"_s};
        objects << EditorController::availableEnvelope();
        for (const QString &n : objects)
            t.insert(n, {u"objects."_s + n.toLower(), true});
        // Names whose picture cannot be derived by lowering the case, such as "BOX_WOOD" with
        // "objects.box". Keys are case-sensitive, so the heroes stay in lower case.
        const std::pair<const char *, const char *> renamed[] = {
            {"IF-EMPTY", "objects.if_empty"}, {"BOX_WOOD", "objects.box"},
            {"TELEPORT_BUTTON", "objects.tp_button"}, {"TELEPORT", "objects.tp"},
            {"SWITCH_DOOR", "objects.door"}, {"SWITCH_DOOR_OPEN", "objects.door_open"},
            {"END", "objects.meta"}, {"main", "characters.hero1Large"},
            {"b1", "characters.hero2Large"}, {"b2", "characters.hero3Large"},
        };
        for (const auto &[name, url] : renamed)
            t.insert(QString::fromLatin1(name), {QString::fromLatin1(url), true});
        // Fish and poison are only carried, a stone hole and the envelopes are not on a side.
        for (const QString &n : QStringList{u"FISH"_s, u"POISON"_s, u"STONE_HOLE"_s} + EditorController::availableEnvelope())
            t[n].asksDirection = false;
        return t;
    }();
    return table;
}

// "KEY_BLUE" -> "key blue": a short title for the item lists of the level editor's notes.
QString titleOf(const QString &name)
{
    QString title = name.toLower();
    title.replace(u'_', u' ').replace(u'-', u' ');
    return title;
}

// The position in this array is the block's index in the visibility flags of the "action"
// category: "push" is 4, for example. The order must match the toolbox's flags, or a name would
// read and change the flag of another block.
const char *const kActionBlocks[] = {"click", "collect", "use", "send", "push",
                                     "say", "wait", "drop", "send-stuff", "transfer-energy"};

} // namespace

QString EditorController::styleUrl(const QString &table, const QString &dottedKey) const
{
    // The namespace is spelled out because this method hides the free function of the same name.
    // "images" and "items.key_blue" become "images.items.key_blue".
    return plunio::styleUrl(m_style, table + u'.' + dottedKey);
}

QVariant EditorController::getItemData(const QString &type) const
{
    // An unknown item gives null rather than a list, so callers can tell it apart from an item
    // whose style has no picture.
    const auto it = itemPictures().constFind(type);
    if (it == itemPictures().constEnd())
        return QVariant::fromValue(nullptr);
    // Callers read the list by position as title, picture address and direction flag. CodeEditor
    // takes index 1 for the block factory, so the order must stay.
    return QVariantList{titleOf(type), styleUrl(u"images"_s, it->url), it->asksDirection};
}

QVariantList EditorController::getDirectionNameAndIcon(const QString &direction) const
{
    // The result has two entries in this case as well, so callers can read both without checking
    // the length.
    if (!availableGameDirections().contains(direction))
        return {QString(), QString()};
    // "UP" looks up the text under "app.popups.directionsDescriptions.up" and the icon under
    // "icons.directions.up". Without a text source the text is empty, but the icon is still given.
    const QString key = direction.toLower();
    const QString text = m_texts ? m_texts->lookup(u"app.popups.directionsDescriptions."_s + key).toString() : QString();
    return {text, styleUrl(u"icons"_s, u"directions."_s + key)};
}

QVariant EditorController::getAvailableGameDirections(const QString &item) const
{
    // Keys can only be UNDER, and the items in the second list get the four sides. Everything else
    // gives null, which differs from an empty list of directions.
    static const QStringList underOnly = {u"KEY_RED"_s, u"KEY_BLUE"_s, u"KEY_GOLD"_s};
    static const QStringList aside = {u"PLANT"_s, u"WOOD"_s, u"BUCKET"_s, u"BRANCH"_s, u"ELIXIR_BLUE"_s,
                                      u"ELIXIR_BROWN"_s, u"ELIXIR_GREEN"_s, u"KNIFE"_s, u"PICK"_s,
                                      u"FIGURINE"_s, u"FUSE_WIRE"_s, u"ELECTRIC_WIRE"_s, u"MATCHSTICK"_s,
                                      u"NOTE_1"_s, u"NOTE_2"_s, u"ROD"_s, u"main"_s, u"b1"_s, u"b2"_s};
    if (underOnly.contains(item))
        return QStringList{u"UNDER"_s};
    if (aside.contains(item))
        return pushActionDirections();
    return QVariant::fromValue(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Palette categories

QVariantMap EditorController::category(QStringView name) const
{
    // The record is a snapshot taken at the time of the call, so after categoriesChanged it has to
    // be read again. Without a toolbox the category is hidden and has no block flags.
    const QString n = name.toString();
    return {{u"name"_s, n},
            {u"visible"_s, m_tools ? m_tools->getActive(n) : false},
            {u"blockVisibility"_s, m_tools ? m_tools->getActiveBlocks(n) : QVariantList()}};
}

bool EditorController::getBlockVisibility(const QVariant &category, int index) const
{
    if (index < 0)
        return false;
    // An index past the end, or a value that is not a category record, reads as hidden.
    return category.toMap().value(u"blockVisibility"_s).toList().value(index).toBool();
}

int EditorController::getIndexOfBlockInActionCategory(const QString &name) const
{
    for (int i = 0; i < int(std::size(kActionBlocks)); ++i) {
        if (name == QLatin1StringView(kActionBlocks[i]))
            return i;
    }
    return -1;
}

// The name is turned into its index first: "wait" becomes 6, and flag 6 of the action category
// decides. A name outside the array counts as hidden.
bool EditorController::getBlockVisibilityActionsCategory(const QString &name) const
{
    const int index = getIndexOfBlockInActionCategory(name);
    return index >= 0 && getBlockVisibility(categoryActions(), index);
}

// Only the name is taken from a record. Its flags may be out of date, so the toolbox works from
// its own state.
void EditorController::changeBlockVisibility(const QVariant &category, int index)
{
    // A category record from the palette, or its name.
    const QString name = category.typeId() == QMetaType::QVariantMap
                             ? category.toMap().value(u"name"_s).toString()
                             : category.toString();
    if (!m_tools || name.isEmpty() || index < 0)
        return;
    // The toolbox announces the change, and the categories follow it (see the constructor).
    m_tools->changeBlockVisibility(name, index);
}

void EditorController::changeBlockVisibilityAtActionCateogry(const QString &name)
{
    // Names that are not action blocks are ignored, so -1 does not reach the toolbox.
    const int index = getIndexOfBlockInActionCategory(name);
    if (index >= 0)
        changeBlockVisibility(u"action"_s, index);
}

void EditorController::changeCategoryVisibility(const QString &name)
{
    if (m_tools && !name.isEmpty())
        m_tools->changeCategoryVisibility(name);
}

// One signal stands for all the categories, since their records are built anew on each read.
void EditorController::updateCategories()
{
    emit categoriesChanged();
}

void EditorController::resetBlocksToolbarVisibility()
{
    if (m_tools) {
        for (const QString &name : {u"hero"_s, u"move"_s, u"action"_s, u"loop"_s, u"condition"_s, u"variable"_s,
                                    u"function"_s}) {
            // The toolbox's change calls take no target state, so the current one is checked first
            // and the call is made just for what is off.
            if (!m_tools->getActive(name))
                m_tools->changeCategoryVisibility(name);
            // Read after the category has been switched on, so the flags include whatever that
            // switch did. The loop walks over this copy while the toolbox changes.
            const QVariantList flags = m_tools->getActiveBlocks(name);
            for (int i = 0; i < flags.size(); ++i) {
                if (!flags.at(i).toBool())
                    m_tools->changeBlockVisibility(name, i);
            }
        }
    }
    // Announced even without a toolbox or when nothing had to be switched on.
    updateCategories();
}

// ---------------------------------------------------------------------------------------------
// Functions and events

bool EditorController::editFunction(int index, const QVariantList &parameters)
{
    // The index is a row of the functions model. An empty record means there is no such function,
    // and nothing is changed.
    const QVariantMap row = m_functions->get(index);
    if (row.isEmpty())
        return false;
    const QString joined = joinedNames(parameters);
    // With an engine the block is changed first and the row afterwards. Without one, just the row
    // is updated and the signal sent.
    if (m_engine) {
        const int id = row.value(u"mId"_s).toInt();
        // This is a copy of the block's record. Editing it has no effect on the engine until it is
        // handed back through updateBlockById.
        QVariantMap block = m_engine->getBlockById(id).toMap();
        if (block.isEmpty()) {
            qWarning().noquote() << u"editFunction: no function block"_s << id;
            return false;
        }
        // The same layout as BlockTranslator::addFunction gives a new function, with "character"
        // before the parameters.
        QVariantList context{u"character"_s};
        for (const QVariant &p : parameters) {
            // A bare name stands for the record {name}.
            context << (p.typeId() == QMetaType::QString ? QVariant(QVariantMap{{u"name"_s, p}}) : p);
        }
        // The whole list is replaced, not extended. An empty answer from the update below counts
        // as success, and anything else stops the edit.
        block.insert(u"readFromContext"_s, context);
        // A list the engine refuses leaves the row as it was, so the two never disagree.
        if (!m_engine->updateBlockById(block, id).isEmpty())
            return false;
    }
    // The signal comes after the update, so a listener that reads the row finds the new parameters
    // in it.
    m_functions->update(index, {{u"mParameters"_s, joined}});
    emit functionEdited(index, joined, row.value(u"mSubname"_s).toString());
    return true;
}

QVariant EditorController::getModelOfFunctionWithName(const QString &name) const
{
    // The row number serves as the index into the block lists, which works because rows and lists
    // are kept in step. The cast to QObject makes the variant hold a plain object pointer, and an
    // unknown name gives null.
    for (int row = 0; row < m_functions->count(); ++row) {
        if (m_functions->get(row).value(u"mSubname"_s).toString() == name)
            return QVariant::fromValue(static_cast<QObject *>(m_functionLists->list(row)));
    }
    return QVariant::fromValue(nullptr);
}

QString EditorController::getAcctualEventRunOption() const
{
    if (!m_blocks)
        return {};
    // Finds the row of the selected event and gives its action. The text is empty when no row has
    // the selected id.
    for (const QVariantMap &row : m_events->records()) {
        if (row.value(u"mId"_s).toInt() == m_blocks->selectedEventId())
            return row.value(u"mAction"_s).toString();
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Level file

QVariantList EditorController::serialize() const
{
    // The variables a and b become [{modelName: a}, {modelName: b}], the form that deserialize
    // reads.
    QVariantList list;
    for (const QString &name : m_variables)
        list << QVariantMap{{u"modelName"_s, name}};
    return list;
}

void EditorController::deserialize(const QVariant &variables)
{
    QStringList names;
    // Entries without a modelName are skipped. A value that is not a list yields no names, so the
    // variables end up empty.
    for (const QVariant &entry : variables.toList()) {
        const QString name = entry.toMap().value(u"modelName"_s).toString();
        if (!name.isEmpty())
            names << name;
    }
    setVariables(names);
}

void EditorController::setVariables(const QStringList &names)
{
    // Replaces the whole list and emits even when it is the same. Through the constructor's
    // connection this also announces the value names.
    m_variables = names;
    emit variablesChanged();
}

QString EditorController::validateLevelValue(const QJsonValue &value) const
{
    // An empty answer means the value is accepted. A missing key and null pass as well, and
    // deserializeLevelValue then leaves the variables alone.
    if (value.isUndefined() || value.isNull() || value.isArray())
        return {};
    return u"variables must be a list"_s;
}

void EditorController::deserializeLevelValue(const QJsonValue &value)
{
    // A file without the key leaves the list as the level load left it.
    if (value.isArray())
        deserialize(value.toArray().toVariantList());
}

QJsonValue EditorController::serializeLevelValue() const
{
    // Written in the form deserializeLevelValue reads, so a saved list comes back with the same
    // names in the same order.
    return QJsonArray::fromVariantList(serialize());
}

} // namespace plunio
