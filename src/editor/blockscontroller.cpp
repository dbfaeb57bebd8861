#include "editor/blockscontroller.h"

#include "engine/queueengine.h"

#include <QtCore/QLoggingCategory>

using namespace Qt::StringLiterals;

namespace plunio {

// Off unless enabled (QT_LOGGING_RULES="plunio.editor.selection.debug=true").
Q_LOGGING_CATEGORY(lcSelection, "plunio.editor.selection", QtInfoMsg)

BlocksController::BlocksController(QObject *parent) : QObject(parent)
{
    logChanges();
}

BlocksController::BlocksController(QueueEngine *engine, ShownBlocks shownBlocks, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_shownBlocks(std::move(shownBlocks))
{
    logChanges();
}

void BlocksController::logChanges()
{
    // The MEMBER properties are written from QML too, so the log listens to the notifications.
    connect(this, &BlocksController::selectedBlockChanged, this, [this] {
        qCDebug(lcSelection).noquote() << u"selectedBlock:"_s << m_selectedBlock.value(u"blockId"_s).toString()
                                       << m_selectedBlock.value(u"name"_s).toString();
    });
    connect(this, &BlocksController::gameRunningChanged, this,
            [this] { qCDebug(lcSelection) << "gameRunning:" << m_gameRunning; });
    connect(this, &BlocksController::isAnyBlockSelectedChanged, this,
            [this] { qCDebug(lcSelection) << "isAnyBlockSelected:" << m_isAnyBlockSelected; });
    connect(this, &BlocksController::isEditingBlockChanged, this,
            [this] { qCDebug(lcSelection) << "isEditingBlock:" << m_isEditingBlock; });
}

void BlocksController::setSelectedBlock(const QVariantMap &block)
{
    if (block == m_selectedBlock)
        return;
    m_selectedBlock = block;
    emit selectedBlockChanged();
}

void BlocksController::setGameRunning(bool on)
{
    if (on == m_gameRunning)
        return;
    m_gameRunning = on;
    emit gameRunningChanged();
}

void BlocksController::setSelectedEventId(int id)
{
    if (id == m_selectedEventId)
        return;
    m_selectedEventId = id;
    emit selectedEventIdChanged();
}

void BlocksController::setSelectedFunctionId(int id)
{
    if (id == m_selectedFunctionId)
        return;
    m_selectedFunctionId = id;
    emit selectedFunctionIdChanged();
}

void BlocksController::setCodeState(const QString &state)
{
    if (state == m_codeState)
        return;
    m_codeState = state;
    emit codeStateChanged();
}

void BlocksController::setAddBeforeBlock(bool on)
{
    if (on == m_addBeforeBlock)
        return;
    m_addBeforeBlock = on;
    emit addBeforeBlockChanged();
}

void BlocksController::clearSelection()
{
    setSelectedBlock({});
    if (m_isAnyBlockSelected) {
        m_isAnyBlockSelected = false;
        emit isAnyBlockSelectedChanged();
    }
}

int BlocksController::getSelectedBlockId() const
{
    if (!m_selectedBlock.isEmpty())
        return m_selectedBlock.value(u"blockId"_s).toInt();
    return isCodeStateFunctions() ? m_selectedFunctionId : m_selectedEventId;
}

int BlocksController::getSelectedParentBlockId() const
{
    if (!m_selectedBlock.isEmpty())
        return m_selectedBlock.value(u"parentBlockId"_s).toInt();
    return isCodeStateFunctions() ? m_selectedFunctionId : m_selectedEventId;
}

BlocksController::WidgetType BlocksController::widgetTypeOf(const QVariant &block)
{
    QVariant type;
    if (block.typeId() == QMetaType::QVariantMap)
        type = block.toMap().value(u"type"_s);
    else if (QObject *widget = block.value<QObject *>())
        type = widget->property("type");
    else
        return WidgetType::Normal;
    // A widget's own kind (the enumeration's number or name) ...
    bool number = false;
    const int n = type.toInt(&number);
    if (number)
        return n >= 0 && n <= 3 ? WidgetType(n) : WidgetType::Normal;
    const QString name = type.toString();
    if (name == u"Stacked"_s || name == u"loop"_s || name == u"condition"_s)
        return WidgetType::Stacked;
    // ... or the descriptor's kind of block.
    if (name == u"StackedDouble"_s || name == u"condition-ifelse"_s)
        return WidgetType::StackedDouble;
    if (name == u"Empty"_s || name == u"empty"_s)
        return WidgetType::Empty;
    return WidgetType::Normal;
}

bool BlocksController::isThisBlockStacked(const QVariant &block) const
{
    const WidgetType type = widgetTypeOf(block);
    return type == WidgetType::Stacked || type == WidgetType::StackedDouble;
}

bool BlocksController::isSelectedBlockStacked() const
{
    return !m_selectedBlock.isEmpty() && isThisBlockStacked(m_selectedBlock);
}

namespace {

bool holdsId(const QVariantMap &block, const QString &key, int id)
{
    const QVariant value = block.value(key);
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    const int held = value.toInt(&ok);
    return ok && held == id;
}

} // namespace

QVariantMap BlocksController::findBlock(int id, const QVariantList &blocks)
{
    // The widgets name a condition's branches fblockId and sblockId, the descriptors ifId and elseId.
    static const QString idKeys[] = {u"blockId"_s, u"fblockId"_s, u"sblockId"_s, u"ifId"_s, u"elseId"_s};
    for (const QVariant &entry : blocks) {
        const QVariantMap block = entry.toMap();
        for (const QString &key : idKeys) {
            if (holdsId(block, key, id))
                return block;
        }
        for (const QString &list : {u"blocks"_s, u"elseBlocks"_s}) {
            const QVariantMap inner = findBlock(id, block.value(list).toList());
            if (!inner.isEmpty())
                return inner;
        }
    }
    return {};
}

bool BlocksController::isSelectedBlockParentIsStacked() const
{
    if (m_selectedBlock.isEmpty())
        return false;
    bool ok = false;
    const int parentId = m_selectedBlock.value(u"parentBlockId"_s).toInt(&ok);
    if (!ok)
        return false;
    const QVariantList shown = m_shownBlocks ? m_shownBlocks() : QVariantList();
    const QVariantMap parent = findBlock(parentId, shown);
    if (!parent.isEmpty())
        return isThisBlockStacked(parent);
    // Else the parent is the container of a condition's branch: the condition holds it.
    if (!m_engine)
        return false;
    const QVariantMap condition = m_engine->getBlockByIfId(parentId).toMap();
    if (condition.isEmpty())
        return false;
    const QVariantMap widget = findBlock(condition.value(u"id"_s).toInt(), shown);
    return !widget.isEmpty() && isThisBlockStacked(widget);
}

bool BlocksController::isSelectedBlockWait() const
{
    return m_selectedBlock.value(u"name"_s).toString() == u"wait"_s;
}

bool BlocksController::isSelectedBlockMove() const
{
    return m_selectedBlock.value(u"group"_s).toString() == u"movement"_s;
}

} // namespace plunio
