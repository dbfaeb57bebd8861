#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantList>

namespace plunio {

class BlockFactory;
class BlockItem;
class EditorController;
class TwoPlayerLink;

// The block palette (`BlocksToolbar`): the category buttons and the row of the chosen
// category's blocks. Whatever opens a category (a button, the mode bar's and the level load's
// clear, the toolbox of a newly loaded level) shows only what the level's toolbox offers; the
// level editor's state (setEditMode) is the one place that switches this filter off. Its
// blocks are made once and shared by every row that shows them; the function and variable
// categories follow the function and variable lists. In the level editor's state every
// category and block is shown, "Other" included, and the eyes of the categories and of the
// hero, move, action, loop and condition blocks switch them on and off in the toolbox.
class Palette : public QObject
{
    Q_OBJECT
    // The checked category ("hero", "function", "other", "variable", "condition", "loop",
    // "action", "move").
    Q_PROPERTY(QString category READ category NOTIFY rowChanged)
    // The blocks the row shows now (BlockItem objects).
    Q_PROPERTY(QList<QObject *> blocks READ blocks NOTIFY rowChanged)
    // The level editor's state: every category and block shown, with eye buttons; the
    // toolbox's filter is off while it is on.
    Q_PROPERTY(bool isInEditMode READ isInEditMode WRITE setEditMode NOTIFY stateChanged)
    // The function view: function blocks without their edit control, no add-function block.
    Q_PROPERTY(bool isInFunctionEditView READ isInFunctionEditView WRITE setFunctionEditView NOTIFY stateChanged)
    // Hero blocks may be added (the program views).
    Q_PROPERTY(bool canUserAddHeroBlocks READ canUserAddHeroBlocks WRITE setCanUserAddHeroBlocks NOTIFY stateChanged)
    // The two-player list without categories.
    Q_PROPERTY(bool viewWithoutCategory READ viewWithoutCategory NOTIFY stateChanged)
    // The categories whose buttons are shown (follows the toolbox and the state).
    Q_PROPERTY(QStringList shownCategories READ shownCategories NOTIFY stateChanged)
    // "STATE_GAMEPLAY" or "STATE_EDITOR".
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    // The categories the level offers in play (their toolbox switch is on), which the
    // categories' eyes show; "other" is never among them.
    Q_PROPERTY(QStringList playCategories READ playCategories NOTIFY stateChanged)
public:
    Palette(EditorController &editor, const BlockFactory &factory, TwoPlayerLink *network = nullptr,
            QObject *parent = nullptr);
    ~Palette() override;

    QString category() const { return m_category; }
    QList<QObject *> blocks() const;
    bool isInEditMode() const { return m_editMode; }
    void setEditMode(bool on);
    bool isInFunctionEditView() const { return m_functionView; }
    void setFunctionEditView(bool on);
    // The mode bar's view changed: the function view on or off, then the row of `category`
    // (as clear()), announced once, not once for each.
    void followView(const QString &category, bool functionView);
    bool canUserAddHeroBlocks() const { return m_heroes; }
    void setCanUserAddHeroBlocks(bool on);
    bool viewWithoutCategory() const;
    QString state() const { return m_editMode ? QStringLiteral("STATE_EDITOR") : QStringLiteral("STATE_GAMEPLAY"); }
    void setState(const QString &state) { setEditMode(state == QLatin1String("STATE_EDITOR")); }

    // Whether a category's button is shown (its toolbox switch, outside the editor).
    Q_INVOKABLE bool isCategoryShown(const QString &category) const;
    QStringList shownCategories() const;
    QStringList playCategories() const;
    // The level editor's eyes: a category, or a block of the hero, move, action, loop or
    // condition category, is switched on or off in the level's toolbox. Nothing outside the
    // editor's state, and nothing for "other", the functions and the variables.
    Q_INVOKABLE void toggleCategory(const QString &category);
    Q_INVOKABLE void toggleBlock(QObject *block);
    // A category button was pressed: its blocks that the toolbox offers.
    Q_INVOKABLE void pressCategory(const QString &category);
    // Opens "move", "function" or "variables" (any other text: "move"), filtered like a press.
    Q_INVOKABLE void clear(const QString &category);
    // The blocks of a category that the row may show: outside the editor's state only those the
    // level's toolbox offers (none of a category it switches off), in the editor's state all.
    QList<BlockItem *> offered(const QString &category) const;
    // Every block of a category, in palette order.
    QList<BlockItem *> categoryBlocks(const QString &category) const;
    // The palette block of a name (the first one), for the tests and the tutorial.
    Q_INVOKABLE plunio::BlockItem *block(const QString &name) const;

signals:
    void rowChanged();
    void stateChanged();

private:
    // Shows a category's offered blocks (the two-player row in a two-player role).
    void show(const QString &category);
    // Shows the checked category again, as the toolbox and the state now offer it; a category
    // the toolbox no longer shows gives way to "move".
    void refresh();
    void rebuildFunctions();
    void rebuildVariables();
    QList<BlockItem *> twoPlayerRow() const;
    // The toolbox or the network role changed: the buttons and the row follow.
    void followToolbox();
    // The blocks' eyes follow the toolbox's flags and the editor's state.
    void followFlags();

    EditorController &m_editor;
    const BlockFactory &m_factory;
    QPointer<TwoPlayerLink> m_network;
    QHash<QString, QList<BlockItem *>> m_fixed;
    QList<BlockItem *> m_functions;
    QList<BlockItem *> m_variables;
    BlockItem *m_addFunction = nullptr;
    BlockItem *m_addVariable = nullptr;
    QList<BlockItem *> m_twoPlayer;
    QList<QPointer<BlockItem>> m_row;
    QString m_category = QStringLiteral("move");
    bool m_editMode = false;
    bool m_functionView = false;
    bool m_heroes = true;
};

} // namespace plunio
