#pragma once

#include "board/levelserializable.h"
#include "editor/blocklistset.h"
#include "uikit/style.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace plunio {

class BlockList;
class BlockListSet;
class BlocksController;
class QueueEngine;
class RecordListModel;
class TextLookup;
class ToolsModel;

// What the editor controller reads from the rest of the game. Every member may be null: the
// operations that need it then answer as if nothing were known (empty URLs, no texts, hidden
// categories) and change nothing.
struct EditorControllerParts {
    // Holds the function definitions whose parameter lists editFunction rewrites.
    QueueEngine *engine = nullptr;
    // The level's toolbox: which palette categories and blocks are offered.
    ToolsModel *tools = nullptr;
    // The translation tables (direction descriptions).
    const TextLookup *texts = nullptr;
    // The style table (zr_style): its `images` and `icons` maps are read at each call, so the
    // answers follow the theme and language.
    const Style *style = nullptr;
    // The selection: which event the strip shows.
    BlocksController *blocks = nullptr;
};

// The code editor's main controller (`zr_gameController`): the editor-side program model as
// data (event rows, function rows, one block list per row, the variable list), the items the
// popups offer, and the run-wide settings (hero speed, field animation time, developer mode).
// It owns the level file's "variables" key.
class EditorController : public QObject, public LevelSerializable
{
    Q_OBJECT
    // Hidden developer mode (level editor, developer loads); toggled by Ctrl+J, Ctrl+Y, Ctrl+H.
    Q_PROPERTY(bool isDeveloperMode READ isDeveloperMode WRITE setDeveloperMode NOTIFY isDeveloperModeChanged)
    // Step interval of a run in ms: one of availableRobotSpeeds (400 at start).
    Q_PROPERTY(int robotSpeed READ robotSpeed WRITE setRobotSpeed NOTIFY robotSpeedChanged)
    // {normal: 400, fast: 200}.
    Q_PROPERTY(QVariantMap availableRobotSpeeds READ availableRobotSpeeds CONSTANT)
    // Length of one field animation in ms (200).
    Q_PROPERTY(int animationFieldDuration READ animationFieldDuration CONSTANT)
    // The starting program of the level loaded last holds empty placeholder blocks to complete
    // (its program is then not stored); every level load sets it anew.
    Q_PROPERTY(bool isBasicCodeAtLevel READ isBasicCodeAtLevel NOTIFY isBasicCodeAtLevelChanged)
    // Energy per cell of a hero's battery gauge (10).
    Q_PROPERTY(int energyCellSize READ energyCellSize CONSTANT)
    // The host edits a level for two players; nothing in this edition sets it.
    Q_PROPERTY(bool isServerEditMode MEMBER m_isServerEditMode NOTIFY isServerEditModeChanged)
    // The level's variables as the level file holds them: [{modelName}, ...].
    Q_PROPERTY(QVariantList variables READ serialize NOTIFY variablesChanged)
    // Event rows {mId, mAction, mEnvelope, mItem, mHero} and function rows
    // {mId, mName, mSubname, mParameters}.
    Q_PROPERTY(QObject *modelEvents READ modelEventsObject CONSTANT)
    Q_PROPERTY(QObject *modelFunctions READ modelFunctionsObject CONSTANT)
    // One block list per event row and per function row (`itemAt(i).model`).
    Q_PROPERTY(plunio::BlockListSet *repEventsBlocks READ eventLists CONSTANT)
    Q_PROPERTY(plunio::BlockListSet *repFunctionsBlocks READ functionLists CONSTANT)
    // Variable names in order of creation; the letters still free, alphabetical.
    Q_PROPERTY(QStringList availableVariables READ availableVariables NOTIFY variablesChanged)
    Q_PROPERTY(QStringList availableVariablesToAdd READ availableVariablesToAdd NOTIFY variablesChanged)
    // The names a block's value may take where the child edits: the variables, and inside a
    // function also its parameters (which are not variables), in that order.
    Q_PROPERTY(QStringList availableValueNames READ availableValueNames NOTIFY valueNamesChanged)
    // Items offered by the use popups and the condition popups for the loaded board.
    Q_PROPERTY(QStringList usableInvertoryItems MEMBER m_usableItems NOTIFY itemsChanged)
    Q_PROPERTY(QStringList availableConditionItems MEMBER m_conditionItems NOTIFY itemsChanged)

    // The fixed vocabularies the block-parameter popups offer.
    Q_PROPERTY(QStringList availableGameDirections READ availableGameDirections CONSTANT)
    Q_PROPERTY(QStringList pushActionDirections READ pushActionDirections CONSTANT)
    Q_PROPERTY(QStringList availableEnvelope READ availableEnvelope CONSTANT)
    Q_PROPERTY(QStringList availableNoteItems READ availableNoteItems CONSTANT)
    Q_PROPERTY(QStringList availableHero READ availableHero CONSTANT)
    Q_PROPERTY(QStringList availableInvertoryItems READ availableInvertoryItems CONSTANT)
    // What the use and condition popups offer while the level editor is open.
    Q_PROPERTY(QStringList usableInvertoryItemsEditMode READ usableInvertoryItemsEditMode CONSTANT)
    Q_PROPERTY(QStringList availableConditionItemsEditMode READ availableConditionItemsEditMode CONSTANT)

    // The palette's categories as the toolbox offers them: {name, visible, blockVisibility},
    // one flag per block of the category in the toolbox's order.
    Q_PROPERTY(QVariantMap categoryHeroes READ categoryHeroes NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantMap categoryMove READ categoryMove NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantMap categoryActions READ categoryActions NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantMap categoryLoops READ categoryLoops NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantMap categoryConditions READ categoryConditions NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantMap categoryVariables READ categoryVariables NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantMap categoryFunctions READ categoryFunctions NOTIFY categoriesChanged)
public:
    explicit EditorController(const EditorControllerParts &parts = {}, QObject *parent = nullptr);
    ~EditorController() override;

    bool isDeveloperMode() const { return m_isDeveloperMode; }
    bool isBasicCodeAtLevel() const { return m_isBasicCodeAtLevel; }
    void setDeveloperMode(bool on);
    int robotSpeed() const { return m_robotSpeed; }
    void setRobotSpeed(int ms);
    QVariantMap availableRobotSpeeds() const;
    int animationFieldDuration() const { return 200; }
    int energyCellSize() const { return 10; }
    void setBasicCodeAtLevel(bool on);
    bool isServerEditMode() const { return m_isServerEditMode; }
    void setItems(const QStringList &usable, const QStringList &condition);
    QStringList usableItems() const { return m_usableItems; }
    QStringList conditionItems() const { return m_conditionItems; }

    RecordListModel *events() const { return m_events; }
    RecordListModel *functions() const { return m_functions; }
    QObject *modelEventsObject() const;
    QObject *modelFunctionsObject() const;
    // The block lists of the event rows and of the function rows, row by row.
    BlockListSet *eventLists() const { return m_eventLists; }
    BlockListSet *functionLists() const { return m_functionLists; }
    // The row of the event / function with that mId, or -1.
    Q_INVOKABLE int eventRowOf(int id) const;
    Q_INVOKABLE int functionRowOf(int id) const;
    // Takes a row out, with its block list and every block in it.
    void removeEventRow(int row);
    void removeFunctionRow(int row);

    QStringList availableVariables() const { return m_variables; }
    QStringList availableVariablesToAdd() const;
    QStringList availableValueNames() const;
    Q_INVOKABLE void appendVariable(const QString &variable);
    Q_INVOKABLE QString appendFunction(int id, const QVariantList &parameters = {}, const QString &name = {});
    Q_INVOKABLE void appendEvent(int id, const QString &action, const QString &envelope = {},
                                 const QString &item = {}, const QString &hero = {});
    Q_INVOKABLE bool isFunctionWithName(const QString &name) const;
    Q_INVOKABLE QVariantMap getFunctionById(int id) const;
    // Empties the event list, the function list and their block lists.
    void clearRows();
    // Empties the rows and the variable list (a fresh level load).
    void clearProgram();

    static QStringList availableGameDirections();
    static QStringList pushActionDirections();
    static QStringList availableEnvelope();
    static QStringList availableNoteItems();
    static QStringList availableHero();
    static QStringList availableInvertoryItems();
    static QStringList usableInvertoryItemsEditMode();
    static QStringList availableConditionItemsEditMode();

    // [title, picture URL, asks for a direction] of an item, object, envelope or hero name;
    // null for any other name.
    Q_INVOKABLE QVariant getItemData(const QString &type) const;
    // [description, icon URL] of LEFT, RIGHT, UP, DOWN or UNDER; two empty texts otherwise.
    Q_INVOKABLE QVariantList getDirectionNameAndIcon(const QString &direction) const;
    // The directions a popup offers after the item was chosen; null when it asks for none.
    Q_INVOKABLE QVariant getAvailableGameDirections(const QString &item) const;

    QVariantMap categoryHeroes() const { return category(u"hero"); }
    QVariantMap categoryMove() const { return category(u"move"); }
    QVariantMap categoryActions() const { return category(u"action"); }
    QVariantMap categoryLoops() const { return category(u"loop"); }
    QVariantMap categoryConditions() const { return category(u"condition"); }
    QVariantMap categoryVariables() const { return category(u"variable"); }
    QVariantMap categoryFunctions() const { return category(u"function"); }
    // Flag `index` of a category record (false outside its flags).
    Q_INVOKABLE bool getBlockVisibility(const QVariant &category, int index) const;
    // Position of an action block in the action category; -1 for any other name.
    Q_INVOKABLE int getIndexOfBlockInActionCategory(const QString &name) const;
    Q_INVOKABLE bool getBlockVisibilityActionsCategory(const QString &name) const;
    // Toggles a block in the toolbox (the level editor's eye buttons); the categories follow.
    Q_INVOKABLE void changeBlockVisibility(const QVariant &category, int index);
    Q_INVOKABLE void changeBlockVisibilityAtActionCateogry(const QString &name);
    // Switches a whole toolbox category on or off (a category's eye button); the categories follow.
    Q_INVOKABLE void changeCategoryVisibility(const QString &name);
    // Announces the seven categories again, so everything that reads them re-evaluates.
    Q_INVOKABLE void updateCategories();
    // Makes every palette category and every block in it available again.
    Q_INVOKABLE void resetBlocksToolbarVisibility();
    // The record {name, visible, blockVisibility} of a toolbox category ("hero", "move", ...).
    QVariantMap categoryRecord(const QString &name) const { return category(name); }

    // New parameter list of function row `index` (records {name} or {name, value}): the row's
    // mParameters and the engine definition's context list follow, then functionEdited.
    // Returns false, changing nothing, for a row that does not exist or a list the engine
    // refuses.
    Q_INVOKABLE bool editFunction(int index, const QVariantList &parameters);
    // The block list (a BlockList) of the first function row named `name`, or null.
    Q_INVOKABLE QVariant getModelOfFunctionWithName(const QString &name) const;
    // mAction of the event the strip shows, or an empty text.
    Q_INVOKABLE QString getAcctualEventRunOption() const;

    // Level-file "variables".
    Q_INVOKABLE QVariantList serialize() const;
    Q_INVOKABLE void deserialize(const QVariant &variables);
    void setVariables(const QStringList &names);
    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

signals:
    void isDeveloperModeChanged();
    void robotSpeedChanged();
    void isBasicCodeAtLevelChanged();
    void isServerEditModeChanged();
    void variablesChanged();
    void valueNamesChanged();
    void itemsChanged();
    void categoriesChanged();
    void functionEdited(int fIndex, const QVariant &fParams, const QString &subname);

private:
    QVariantMap category(QStringView name) const;
    QString styleUrl(const QString &table, const QString &dottedKey) const;

    QPointer<QueueEngine> m_engine;
    QPointer<ToolsModel> m_tools;
    const TextLookup *m_texts = nullptr;
    QPointer<const Style> m_style;
    QPointer<BlocksController> m_blocks;
    bool m_isDeveloperMode = false;
    int m_robotSpeed = 400;
    bool m_isBasicCodeAtLevel = false;
    bool m_isServerEditMode = false;
    QStringList m_variables;
    QStringList m_usableItems;
    QStringList m_conditionItems;
    RecordListModel *m_events;
    RecordListModel *m_functions;
    BlockListSet *m_eventLists;
    BlockListSet *m_functionLists;
};

} // namespace plunio
