#pragma once

#include "editor/blockitem.h"
#include "editor/modebarview.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

namespace plunio {


// The editor's selection (`zr_blocksController`): the selected block of the strip being edited
// (a BlockItem: a block, a placeholder or a container's slot), the running blocks of the three
// strips during a run, where the next block goes, which event or function is edited, whether a
// run is on, and the signals through which blocks ask for removal. Changes of the selection and
// the run flags go to the debug log ("plunio.editor.selection", off unless enabled).
class BlocksController : public QObject
{
    Q_OBJECT
    // The selected block of the edited strip; during a run the running block of strip 1..3.
    Q_PROPERTY(QObject *selectedBlock READ selectedBlockObject NOTIFY selectedBlockChanged)
    Q_PROPERTY(QObject *selectedBlock1 READ selectedBlock1Object NOTIFY selectedBlock1Changed)
    Q_PROPERTY(QObject *selectedBlock2 READ selectedBlock2Object NOTIFY selectedBlock2Changed)
    // A block of a strip is selected (new blocks go next to it, else at the end). It changes
    // together with selectedBlock.
    Q_PROPERTY(bool isAnyBlockSelected READ isAnyBlockSelected NOTIFY isAnyBlockSelectedChanged)
    // A value popup edits an existing block.
    Q_PROPERTY(bool isEditingBlock READ isEditingBlock WRITE setEditingBlock NOTIFY isEditingBlockChanged)
    // The next block goes before the selected one.
    Q_PROPERTY(bool addBeforeBlock READ addBeforeBlock WRITE setAddBeforeBlock NOTIFY addBeforeBlockChanged)
    // A run is on (or its water or finish animation plays): every block widget is disabled.
    // The game controller derives it from the step timer and the animation.
    Q_PROPERTY(bool gameRunning READ gameRunning NOTIFY gameRunningChanged)
    // mId of the event / function whose program the strip shows.
    Q_PROPERTY(int selectedEventId READ selectedEventId WRITE setSelectedEventId NOTIFY selectedEventIdChanged)
    Q_PROPERTY(int selectedFunctionId READ selectedFunctionId WRITE setSelectedFunctionId NOTIFY selectedFunctionIdChanged)
    // The name of the mode bar's view (modeBarViewName).
    Q_PROPERTY(QString codeState READ codeState NOTIFY codeStateChanged)
public:
    explicit BlocksController(QObject *parent = nullptr);

    BlockItem *selectedItem() const { return m_selected; }
    QObject *selectedBlockObject() const;
    QObject *selectedBlock1Object() const;
    QObject *selectedBlock2Object() const;
    BlockItem *selectedBlock1() const { return m_running1; }
    BlockItem *selectedBlock2() const { return m_running2; }
    // Selects a block (null: nothing); isAnyBlockSelected follows.
    Q_INVOKABLE void select(plunio::BlockItem *block);
    // The running block of strip 0, 1 or 2.
    void setRunningBlock(int strip, BlockItem *block);
    bool isAnyBlockSelected() const { return m_selected != nullptr; }
    bool isEditingBlock() const { return m_isEditingBlock; }
    void setEditingBlock(bool on);
    bool gameRunning() const { return m_gameRunning; }
    void setGameRunning(bool on);
    int selectedEventId() const { return m_selectedEventId; }
    void setSelectedEventId(int id);
    int selectedFunctionId() const { return m_selectedFunctionId; }
    void setSelectedFunctionId(int id);
    QString codeState() const { return modeBarViewName(m_codeState); }
    void setCodeState(ModeBarView view);
    bool addBeforeBlock() const { return m_addBeforeBlock; }
    void setAddBeforeBlock(bool on);

    // No block selected.
    Q_INVOKABLE void clearSelection() { select(nullptr); }
    // The selected block's id; with none, the open function while editing one, else the event.
    Q_INVOKABLE int getSelectedBlockId() const;
    Q_INVOKABLE int getSelectedParentBlockId() const;
    // The selected block is a loop or an if (Stacked) or an if-else (StackedDouble).
    Q_INVOKABLE bool isSelectedBlockStacked() const;
    Q_INVOKABLE bool isThisBlockStacked(QObject *block) const;
    // The block that holds the selection is a loop, an if or an if-else (also when the
    // selection sits in one of a condition's branches).
    Q_INVOKABLE bool isSelectedBlockParentIsStacked() const;
    Q_INVOKABLE bool isSelectedBlockWait() const;
    Q_INVOKABLE bool isSelectedBlockMove() const;
    Q_INVOKABLE bool isCodeStateFunctions() const { return m_codeState == ModeBarView::Function; }
    Q_INVOKABLE bool isCodeStateEvents() const { return m_codeState == ModeBarView::Event; }

signals:
    void selectedBlockChanged();
    void selectedBlock1Changed();
    void selectedBlock2Changed();
    void isAnyBlockSelectedChanged();
    void isEditingBlockChanged();
    void addBeforeBlockChanged();
    void gameRunningChanged();
    void selectedEventIdChanged();
    void selectedFunctionIdChanged();
    void codeStateChanged();
    void removeBlock(const QString &blockId, bool replaceWithEmpty);
    void recalculate();

private:
    void logChanges();
    void forgetDestroyed();

    QPointer<BlockItem> m_selected;
    QPointer<BlockItem> m_running1;
    QPointer<BlockItem> m_running2;
    bool m_isEditingBlock = false;
    bool m_addBeforeBlock = false;
    bool m_gameRunning = false;
    int m_selectedEventId = 0;
    int m_selectedFunctionId = 0;
    ModeBarView m_codeState = ModeBarView::Event;
};

} // namespace plunio
