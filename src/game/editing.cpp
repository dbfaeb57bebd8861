// Editing: the editor rebuilt from the engine, and the engine side of every edit.
#include "game/game.h"

#include "board/boardmodel.h"
#include "board/cellanimations.h"
#include "board/grid.h"
#include "board/instructionmodel.h"
#include "board/levelserializable.h"
#include "board/recordlistmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "characters/boardpanel.h"
#include "characters/equipmentmodel.h"
#include "characters/ghost.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "dialogs/rundialogs.h"
#include "engine/engineblock.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/editorrebuild.h"
#include "game/programmerge.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
#include "screens/navigation.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonParseError>
#include <QtCore/QRegularExpression>
#include <QtCore/QtDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

void Game::initBlocks(bool secondList)
{
    QueueEngine *engine = &m_parts.engine;
    EditorController *editor = &m_parts.editor;
    m_parts.blocks.clearSelection();
    if (secondList) {
        // After a merge the loaded lists must describe the merged program.
        engine->deserialize(QVariant(engine->serialize().toVariantMap()));
    }
    WebSocketController *network = m_parts.network;
    const bool received = isClient() && network->codeFromServerReceived();
    if (received && !m_codeFromServer.isEmpty()) {
        const QString error = engine->deserialize(QVariant(m_codeFromServer));
        if (!error.isEmpty())
            qWarning().noquote() << u"Program from the host not loaded:"_s << error;
    }
    rebuildRows(engine->deserializedBlocks(), engine->deserializedEvents());
    if (editor->events()->count() > 0)
        m_parts.blocks.setSelectedEventId(editor->events()->get(0).value(u"mId"_s).toInt());
    // A host shows the players' programs only once it has merged them.
    if (isServer() && !secondList)
        m_parts.navigation.showEventStrips({-1});
    else if (secondList)
        m_parts.navigation.showEventStrips({0, 1});
    else
        m_parts.navigation.showEventStrips({0});
    if (isClient() && !received) {
        // A client's program starts with its own hero.
        m_parts.blocks.clearSelection();
        m_parts.navigation.requestCreateBlock({{u"name"_s, m_parts.navigation.currentCharacter()},
                                               {u"group"_s, u"character"_s},
                                               {u"parentBlockId"_s, QString()}});
        m_parts.blocks.clearSelection();
    }
    if (received)
        network->setCodeFromServerReceived(false);
    emit m_parts.blocks.recalculate();
    if (m_playerCode) {
        m_playerCode = false;
        emit playerCodeChanged();
    }
    emit blocksRebuildRequested(secondList);
}

int Game::blockAdded(const QVariantMap &descriptor)
{
    QueueEngine *engine = &m_parts.engine;
    BlocksController *blocks = &m_parts.blocks;
    if (!engine || !blocks)
        return -1;
    const QVariantMap selected = blocks->selectedBlock();
    const bool slot = selected.value(u"slot"_s).toBool();
    const bool any = !selected.isEmpty() && !slot;
    // A move onto the same move: one block with a higher count (up to 99).
    if (any && descriptor.value(u"group"_s).toString() == u"movement"_s
        && descriptor.value(u"name"_s) == selected.value(u"name"_s)) {
        bool number = false;
        const int count = selected.value(u"text"_s).toString().toInt(&number);
        const int id = selected.value(u"blockId"_s).toInt();
        if (!number || count >= 99)
            return -1;
        QVariantMap loop = engine->getBlockById(id).toMap();
        loop.insert(u"repeats"_s, count + 1);
        if (!engine->updateBlockById(loop, id).isEmpty())
            return -1;
        QVariantMap raised = selected;
        raised.insert(u"text"_s, QString::number(count + 1));
        blocks->setSelectedBlock(raised);
        rebuildRowsFromEngine();
        return id;
    }
    // The selected id: the block, else the open function, else the shown event's main function.
    int selectedId = blocks->getSelectedBlockId();
    if (selected.isEmpty() && !blocks->isCodeStateFunctions()) {
        selectedId = -1;
        for (const QVariant &entry : engine->serialize().value(u"eventsLoop"_s).toArray().toVariantList()) {
            const QVariantMap loop = entry.toMap();
            if (loop.value(u"id"_s).toInt() == blocks->selectedEventId())
                selectedId = loop.value(u"events"_s).toList().value(0, -1).toInt();
        }
    }
    const QVariantMap target = engine->getBlockById(selectedId).toMap();
    if (target.isEmpty())
        return -1;
    const QString kind = target.value(u"type"_s).toString();
    static const QStringList containers = {u"LOOP"_s, u"Condition"_s, u"Condition-ifelse"_s, u"RepeatLoopBlock"_s,
                                           u"RepeatLoopFromContextBlock"_s, u"WhileLoopBlock"_s};
    const QString selectedType = selected.value(u"type"_s).toString();
    const bool stacked = any && (selectedType == u"loop"_s || selectedType.startsWith(u"condition"_s));
    const int parent = selected.isEmpty() ? selectedId : selected.value(u"parentBlockId"_s).toInt();
    int container = parent;
    if (containers.contains(kind)) {
        if (stacked)
            container = parent;
        else if (slot && target.value(u"ifId"_s).isValid() && !target.value(u"ifId"_s).isNull())
            container = target.value(u"ifId"_s).toInt();
        else if (any)
            container = parent;
        else
            container = selectedId;
    }
    if (engine->getBlockById(container).toMap().isEmpty())
        return -1;
    const int previous = any ? selectedId : -1;
    const int id = BlockTranslator::addBlockToCode(*engine, descriptor, container, previous, blocks->addBeforeBlock());
    if (id < 0)
        return -1;
    const bool replacing = (kind == u"EMPTY"_s || kind == u"Empty"_s) && !(m_parts.navigation.isEditMode());
    if (replacing)
        engine->deleteBlock(selectedId);
    rebuildRowsFromEngine();
    // The new block is selected; a loop or condition leaves its slot selected for what follows.
    QVariantMap created = editorrebuild::describe(*engine, id);
    const QString createdType = created.value(u"type"_s).toString();
    if (createdType == u"loop"_s || createdType.startsWith(u"condition"_s))
        created = {{u"slot"_s, true}, {u"blockId"_s, id}, {u"parentBlockId"_s, container}, {u"type"_s, u"empty"_s}};
    blocks->setSelectedBlock(created);
    blocks->setProperty("isAnyBlockSelected", true);
    return id;
}

void Game::eventAdded(const QVariantMap &action)
{
        const QString name = action.value(u"name"_s).toString();
    const QVariantMap ids = BlockTranslator::addEvent(m_parts.engine, BlockTranslator::eventType(action));
    m_parts.editor.appendEvent(ids.value(u"eventLoopId"_s).toInt(), name,
                                name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"item"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"hero"_s).toString() : QString());
}

void Game::eventEdited(const QVariantMap &action, int index)
{
        const QVariantMap row = m_parts.editor.events()->get(index);
    if (row.isEmpty())
        return;
    const QString name = action.value(u"name"_s).toString();
    m_parts.engine.editEvent(BlockTranslator::eventType(action), row.value(u"mId"_s).toInt());
    m_parts.editor.events()->update(index, {
        {u"mAction"_s, name},
        {u"mEnvelope"_s, name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString()},
        {u"mItem"_s, name == u"collision"_s ? action.value(u"item"_s).toString() : QString()},
        {u"mHero"_s, name == u"collision"_s ? action.value(u"hero"_s).toString() : QString()}});
}

QString Game::functionAdded(const QVariantList &parameters, bool switchState)
{
    const int id = BlockTranslator::addFunction(m_parts.engine, parameters);
    const QString name = m_parts.editor.appendFunction(id, parameters);
    QVariantMap block = m_parts.engine.getBlockById(id).toMap();
    block.insert(u"subname"_s, name);
    m_parts.engine.updateBlockById(block, id);
    if (switchState) {
        m_parts.blocks.setSelectedFunctionId(id);
        m_parts.blocks.setCodeState(u"STATE_FUNCTION"_s);
        m_parts.blocks.clearSelection();
    }
    return name;
}

bool Game::functionEdited(int index, const QVariantList &parameters)
{
    return m_parts.editor.editFunction(index, parameters);
}

void Game::removeBlock(const QString &blockId, bool replaceWithEmpty)
{
    QueueEngine *engine = &m_parts.engine;
    bool ok = false;
    const int id = blockId.toInt(&ok);
    const QVariantMap block = ok ? engine->getBlockById(id).toMap() : QVariantMap();
    if (block.isEmpty())
        return;
    // A function definition is removed only through its own confirmation.
    if (block.value(u"type"_s).toString() == u"FunctionBlock"_s && block.value(u"subname"_s).toString() != u"Main"_s)
        return;
    if (replaceWithEmpty) {
        QVariantMap empty = engine->getEmptyBlock(QVariantMap{{u"name"_s, u"empty"_s}, {u"type"_s, u"EMPTY"_s}});
        empty.insert(u"id"_s, id);
        empty.insert(u"parentId"_s, block.value(u"parentId"_s));
        engine->updateBlockById(empty, id);
    } else {
        engine->deleteBlock(id);
    }
}

void Game::rebuildRows(const QVariantList &blocks, const QVariantList &events)
{
    editorrebuild::rebuildRows(m_parts.engine, m_parts.editor, blocks, events);
}

void Game::rebuildRowsFromEngine()
{
    const QJsonObject program = m_parts.engine.serialize();
    rebuildRows(program.value(u"blocks"_s).toArray().toVariantList(),
                program.value(u"eventsLoop"_s).toArray().toVariantList());
}

QVariantMap Game::mergeCodes(const QStringList &texts)
{
    return mergePrograms(texts);
}

} // namespace plunio
