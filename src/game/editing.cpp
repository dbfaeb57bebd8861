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
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/playercontroller.h"
#include "editor/programeditor.h"
#include "editor/programlistglue.h"
#include "editor/twoplayerlink.h"
#include "engine/engineblock.h"
#include "engine/queueengine.h"
#include "engine/scheduler.h"
#include "game/enginecodeowner.h"
#include "game/gamerecords.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/programmerge.h"
#include "game/steprunner.h"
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

// Rebuilds the editor's rows from the engine's program and puts the selection and strips back to a
// start state. The flags for a received program and for the child's own code are read while the
// rows are built and cleared near the end, so each holds for one rebuild.
void Game::initBlocks(bool secondList)
{
    QueueEngine *engine = &m_parts.engine;
    EditorController *editor = &m_parts.editor;
    m_parts.blocks.clearSelection();
    if (secondList) {
        // After a merge the loaded lists must describe the merged program.
        engine->deserialize(QVariant(engine->serialize().toVariantMap()));
    }
    TwoPlayerLink *network = m_parts.network;
    // A received program counts even when its record is empty: the rows are then removable and no
    // hero block is requested, but the engine keeps the program it has.
    const bool received = isClient() && network->codeFromServerReceived();
    if (received && !m_codeFromServer.isEmpty()) {
        const QString error = engine->deserialize(QVariant(m_codeFromServer));
        // A failed load is only logged; the rows below are then built from whatever lists the
        // engine reports.
        if (!error.isEmpty())
            qWarning().noquote() << u"Program from the host not loaded:"_s << error;
    }
    // Blocks of a level's starting program are locked; the child's own or the host's are not.
    rebuildRows(engine->deserializedBlocks(), engine->deserializedEvents(), m_playerCode || received);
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
    // Reset only after rebuildRows has used it; cleared earlier, the child's own blocks would be
    // locked like a level's starting program.
    if (m_playerCode) {
        m_playerCode = false;
        emit playerCodeChanged();
    }
    emit blocksRebuildRequested(secondList);
}

int Game::blockAdded(const QVariantMap &descriptor)
{
    return m_parts.code ? m_parts.code->program().addBlock(descriptor) : -1;
}

void Game::eventAdded(const QVariantMap &action)
{
        const QString name = action.value(u"name"_s).toString();
    // The engine creates the event first because the row needs its id: eventLoopId becomes the
    // row's mId, which eventEdited later hands back to the engine.
    const QVariantMap ids = BlockTranslator::addEvent(m_parts.engine, BlockTranslator::eventType(action));
    // Only the fields of the action's own kind are filled: a collision sets item and hero and
    // leaves the envelope empty.
    m_parts.editor.appendEvent(ids.value(u"eventLoopId"_s).toInt(), name,
                                name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"item"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"hero"_s).toString() : QString());
}

void Game::eventEdited(const QVariantMap &action, int index)
{
        // An empty record stops the edit before the engine is touched, so engine and rows stay in
        // step.
        const QVariantMap row = m_parts.editor.events()->get(index);
    if (row.isEmpty())
        return;
    const QString name = action.value(u"name"_s).toString();
    m_parts.engine.editEvent(BlockTranslator::eventType(action), row.value(u"mId"_s).toInt());
    // Fields of the former kind are overwritten with empty text, so a collision turned into a
    // receive-message keeps no item or hero.
    m_parts.editor.events()->update(index, {
        {u"mAction"_s, name},
        {u"mEnvelope"_s, name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString()},
        {u"mItem"_s, name == u"collision"_s ? action.value(u"item"_s).toString() : QString()},
        {u"mHero"_s, name == u"collision"_s ? action.value(u"hero"_s).toString() : QString()}});
}

// The name travels from the editor to the engine: the engine makes the block and its id, the
// editor picks a free name for that id, and the name is then stored in the block as subname, from
// which a later rebuild names the row again.
QString Game::functionAdded(const QVariantList &parameters, bool switchState)
{
    const int id = BlockTranslator::addFunction(m_parts.engine, parameters);
    const QString name = m_parts.editor.appendFunction(id, parameters);
    // toMap gives a copy, so the changed record has to be written back with updateBlockById.
    QVariantMap block = m_parts.engine.getBlockById(id).toMap();
    block.insert(u"subname"_s, name);
    m_parts.engine.updateBlockById(block, id);
    // The new function is the last row, hence count - 1.
    if (switchState && m_parts.code)
        m_parts.code->lists().processEditFunctionFromToolbar(id, name, m_parts.editor.functions()->count() - 1);
    return name;
}

bool Game::functionEdited(int index, const QVariantList &parameters)
{
    return m_parts.editor.editFunction(index, parameters);
}

void Game::removeBlock(const QString &blockId, bool replaceWithEmpty)
{
    bool ok = false;
    // The ok flag keeps text such as an empty string, which converts to 0, from removing the block
    // with id 0.
    const int id = blockId.toInt(&ok);
    if (ok && m_parts.code)
        m_parts.code->program().removeBlock(id, replaceWithEmpty);
}

void Game::rebuildRows(const QVariantList &blocks, const QVariantList &events, bool removable)
{
    if (m_parts.code)
        m_parts.code->program().rebuild(blocks, events, removable);
}

QVariantMap Game::mergeCodes(const QStringList &texts, QString *error)
{
    return mergePrograms(texts, error);
}

} // namespace plunio
