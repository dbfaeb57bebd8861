#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>

namespace plunio {

class QueueEngine;

// The editor's selection (`zr_blocksController`). Blocks are held as descriptors (records
// with blockId, parentBlockId, name, group, type, text); an empty record means no selection.
// A container's descriptor holds its contents under "blocks" (an if-else's else branch under
// "elseBlocks"). Changes of the selection and the run flags go to the debug log
// ("plunio.editor.selection", off unless enabled).
class BlocksController : public QObject
{
    Q_OBJECT
    // The selected block of the edited strip; during a run the running block of strip 1..3.
    Q_PROPERTY(QVariantMap selectedBlock READ selectedBlock WRITE setSelectedBlock NOTIFY selectedBlockChanged)
    Q_PROPERTY(QVariantMap selectedBlock1 MEMBER m_selectedBlock1 NOTIFY selectedBlock1Changed)
    Q_PROPERTY(QVariantMap selectedBlock2 MEMBER m_selectedBlock2 NOTIFY selectedBlock2Changed)
    // A block of a strip is selected (new blocks go next to it, else at the end).
    Q_PROPERTY(bool isAnyBlockSelected MEMBER m_isAnyBlockSelected NOTIFY isAnyBlockSelectedChanged)
    // A value popup edits an existing block.
    Q_PROPERTY(bool isEditingBlock MEMBER m_isEditingBlock NOTIFY isEditingBlockChanged)
    // The next block goes before the selected one.
    Q_PROPERTY(bool addBeforeBlock MEMBER m_addBeforeBlock NOTIFY addBeforeBlockChanged)
    // A run is on (or its water or finish animation plays): every block widget is disabled.
    Q_PROPERTY(bool gameRunning READ gameRunning WRITE setGameRunning NOTIFY gameRunningChanged)
    // mId of the event / function whose program the strip shows.
    Q_PROPERTY(int selectedEventId MEMBER m_selectedEventId NOTIFY selectedEventIdChanged)
    Q_PROPERTY(int selectedFunctionId MEMBER m_selectedFunctionId NOTIFY selectedFunctionIdChanged)
    // The mode bar's state ("STATE_EVENT", "STATE_FUNCTION", ...).
    Q_PROPERTY(QString codeState MEMBER m_codeState NOTIFY codeStateChanged)
public:
    // The descriptors of the strip being edited, in program order.
    using ShownBlocks = std::function<QVariantList()>;
    // The kinds of block widget.
    enum class WidgetType { Normal = 0, Empty = 1, Stacked = 2, StackedDouble = 3 };
    Q_ENUM(WidgetType)

    explicit BlocksController(QObject *parent = nullptr);
    // engine answers which condition owns a branch; shownBlocks is the edited strip's list.
    // Either may be null: the parent lookups then find nothing.
    BlocksController(QueueEngine *engine, ShownBlocks shownBlocks, QObject *parent = nullptr);

    QVariantMap selectedBlock() const { return m_selectedBlock; }
    void setSelectedBlock(const QVariantMap &block);
    bool gameRunning() const { return m_gameRunning; }
    void setGameRunning(bool on);
    int selectedEventId() const { return m_selectedEventId; }
    void setSelectedEventId(int id);
    int selectedFunctionId() const { return m_selectedFunctionId; }
    void setSelectedFunctionId(int id);
    QString codeState() const { return m_codeState; }
    void setCodeState(const QString &state);
    bool addBeforeBlock() const { return m_addBeforeBlock; }
    void setAddBeforeBlock(bool on);

    // No block selected.
    Q_INVOKABLE void clearSelection();
    // The selected block's id; with none, the open function while editing one, else the event.
    Q_INVOKABLE int getSelectedBlockId() const;
    Q_INVOKABLE int getSelectedParentBlockId() const;
    // The selected block is a loop or an if (Stacked) or an if-else (StackedDouble).
    Q_INVOKABLE bool isSelectedBlockStacked() const;
    Q_INVOKABLE bool isThisBlockStacked(const QVariant &block) const;
    // The block that holds the selection is a loop, an if or an if-else (also when the
    // selection sits in one of a condition's branches).
    Q_INVOKABLE bool isSelectedBlockParentIsStacked() const;
    Q_INVOKABLE bool isSelectedBlockWait() const;
    Q_INVOKABLE bool isSelectedBlockMove() const;
    Q_INVOKABLE bool isCodeStateFunctions() const { return m_codeState == QStringLiteral("STATE_FUNCTION"); }
    Q_INVOKABLE bool isCodeStateEvents() const { return m_codeState == QStringLiteral("STATE_EVENT"); }

    // The widget kind of a descriptor (its "type": "loop" and "condition" are Stacked,
    // "condition-ifelse" is StackedDouble, "empty" is Empty), or of a block widget.
    static WidgetType widgetTypeOf(const QVariant &block);
    // The descriptor in `blocks`, or inside their contents, whose id or branch id is `id`;
    // an empty record when there is none.
    static QVariantMap findBlock(int id, const QVariantList &blocks);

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

    QPointer<QueueEngine> m_engine;
    ShownBlocks m_shownBlocks;
    QVariantMap m_selectedBlock;
    QVariantMap m_selectedBlock1;
    QVariantMap m_selectedBlock2;
    bool m_isAnyBlockSelected = false;
    bool m_isEditingBlock = false;
    bool m_addBeforeBlock = false;
    bool m_gameRunning = false;
    int m_selectedEventId = 0;
    int m_selectedFunctionId = 0;
    QString m_codeState = QStringLiteral("STATE_EVENT");
};

} // namespace plunio
