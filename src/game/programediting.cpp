// Editing: the editor rebuilt from the engine, and the engine side of every edit.
#include "game/programediting.h"

#include "board/recordlistmodel.h"
#include "editor/blockscontroller.h"
#include "editor/blocktranslator.h"
#include "editor/codeeditor.h"
#include "editor/editorcontroller.h"
#include "editor/programeditor.h"
#include "editor/programlistglue.h"
#include "editor/twoplayerlink.h"
#include "engine/programstore.h"
#include "engine/queueengine.h"
#include "game/gamerecords.h"
#include "game/networkrole.h"
#include "screens/navigation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonObject>
#include <QtCore/QtDebug>

#include <future>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace plunio {

using namespace gamerecords;

ProgramEditing::ProgramEditing(const GameParts &parts, QObject *parent) : QObject(parent), m_parts(parts) {}

// Dropping a merged program under way waits for its part on the other thread.
ProgramEditing::~ProgramEditing() = default;

void ProgramEditing::setPlayerCode(bool on)
{
    if (on == m_playerCode)
        return;
    m_playerCode = on;
    emit playerCodeChanged();
}

void ProgramEditing::setCodeFromServer(const QString &program)
{
    if (program == m_codeFromServer)
        return;
    m_codeFromServer = program;
    emit codeFromServerChanged();
}

void ProgramEditing::dropMergedProgram()
{
    m_mergedLoad.reset();
}

void ProgramEditing::initBlocks(bool secondList)
{
    // The engine's program as it is now replaces a merged program still on its way in.
    m_mergedLoad.reset();
    if (secondList) {
        // After a merge the loaded lists must describe the merged program.
        m_parts.engine.deserialize(m_parts.engine.serialize());
    }
    rebuildFromLoaded(secondList);
}

// A host's merged program on its way in: the step it is at, and what the steps pass on. The
// merge and the engine's reading of the merged document run on a thread of their own (they
// only read the players' documents); waiting for them ends the wait of `read`.
struct ProgramEditing::MergedLoad {
    enum class Step { Merge, Read, Rows, Strips };
    struct Read {
        QJsonObject document;
        std::optional<ProgramStore> store;
        QString why;
        bool mergeRefused = false;
    };
    Step step = Step::Merge;
    std::function<QJsonObject(QString *)> merge;
    std::function<void(const QString &)> refused;
    std::future<Read> read;
    quint64 number = 0;
};

namespace {
// A pass of the event loop makes the editor's blocks for about this long, a few at a time.
constexpr int kRowsPartMs = 8;
constexpr int kRowsPartBlocks = 64;
} // namespace

void ProgramEditing::loadMergedProgram(std::function<QJsonObject(QString *why)> merge,
                             std::function<void(const QString &why)> refused)
{
    m_mergedLoad = std::make_shared<MergedLoad>();
    m_mergedLoad->merge = std::move(merge);
    m_mergedLoad->refused = std::move(refused);
    m_mergedLoad->number = ++m_mergedLoads;
    continueMergedLoad(false);
}

void ProgramEditing::askNextMergedPart()
{
    // Queued behind what the window has to do: it draws before the part is made.
    QMetaObject::invokeMethod(this, [this, number = m_mergedLoad->number] {
        if (m_mergedLoad && m_mergedLoad->number == number)
            continueMergedLoad(false);
    }, Qt::QueuedConnection);
}

void ProgramEditing::settleMergedProgram()
{
    continueMergedLoad(true);
}

void ProgramEditing::continueMergedLoad(bool all)
{
    using Step = MergedLoad::Step;
    MergedLoad *load = m_mergedLoad.get();
    if (!load)
        return;
    // The merge and the engine's read each take a pass; the blocks as many as they need.
    const auto refuse = [this](const QString &why) {
        const auto refused = std::move(m_mergedLoad->refused);
        m_mergedLoad.reset();
        if (refused)
            refused(why);
    };
    bool passUsed = false;
    while (m_mergedLoad.get() == load && (all || !passUsed)) {
        switch (load->step) {
        case Step::Merge: {
            // Off the window's thread; once done it asks for the next part.
            load->read = std::async(std::launch::async, [this, merge = load->merge, number = load->number] {
                MergedLoad::Read read;
                QString why;
                read.document = merge(&why);
                if (!why.isEmpty()) {
                    read.why = why;
                    read.mergeRefused = true;
                } else {
                    read.store = ProgramStore::fromJson(read.document, &read.why);
                }
                QMetaObject::invokeMethod(this, [this, number] {
                    if (m_mergedLoad && m_mergedLoad->number == number)
                        continueMergedLoad(false);
                }, Qt::QueuedConnection);
                return read;
            });
            load->step = Step::Read;
            if (!all)
                return;
            break;
        }
        case Step::Read: {
            MergedLoad::Read read = load->read.get();
            if (read.mergeRefused)
                return refuse(read.why);
            // A program the engine refuses leaves the one it held, and the strips as they were.
            const QString why = m_parts.engine.deserialize(std::move(read.store), read.why, read.document);
            if (!why.isEmpty())
                return refuse(why);
            // The lists just read describe the merged program: it need not be written and read again.
            beginLoadedRows();
            load->step = Step::Rows;
            passUsed = true;
            break;
        }
        case Step::Rows: {
            QElapsedTimer spent;
            spent.start();
            bool done = false;
            while (!done && (all || spent.elapsed() < kRowsPartMs))
                done = moreLoadedRows(all ? std::numeric_limits<int>::max() : kRowsPartBlocks);
            if (done)
                load->step = Step::Strips;
            passUsed = true;
            break;
        }
        case Step::Strips:
            m_mergedLoad.reset();
            endLoadedRows(true, false);
            return;
        }
    }
    if (m_mergedLoad.get() == load)
        askNextMergedPart();
}

void ProgramEditing::rebuildFromLoaded(bool secondList)
{
    const bool received = beginLoadedRows();
    moreLoadedRows(std::numeric_limits<int>::max());
    endLoadedRows(secondList, received);
}

bool ProgramEditing::beginLoadedRows()
{
    QueueEngine *engine = &m_parts.engine;
    m_parts.blocks.clearSelection();
    TwoPlayerLink *network = m_parts.network;
    const bool received = networkrole::isClient(m_parts.network) && network->codeFromServerReceived();
    if (received && !m_codeFromServer.isEmpty()) {
        const QString error = engine->deserialize(QVariant(m_codeFromServer));
        if (!error.isEmpty())
            qWarning().noquote() << u"Program from the host not loaded:"_s << error;
    }
    // Blocks of a level's starting program are locked; the child's own or the host's are not.
    if (m_parts.code)
        m_parts.code->program().beginRebuild(engine->deserializedBlockRecords(), engine->deserializedEventRecords(),
                                             m_playerCode || received);
    return received;
}

bool ProgramEditing::moreLoadedRows(int blocks)
{
    return !m_parts.code || m_parts.code->program().rebuildMore(blocks);
}

void ProgramEditing::endLoadedRows(bool secondList, bool received)
{
    EditorController *editor = &m_parts.editor;
    TwoPlayerLink *network = m_parts.network;
    if (editor->events()->count() > 0)
        m_parts.blocks.setSelectedEventId(editor->events()->get(0).value(u"mId"_s).toInt());
    // A host shows the players' programs only once it has merged them.
    if (networkrole::isServer(m_parts.network) && !secondList)
        m_parts.navigation.showEventStrips({-1});
    else if (secondList)
        m_parts.navigation.showEventStrips({0, 1});
    else
        m_parts.navigation.showEventStrips({0});
    if (networkrole::isClient(m_parts.network) && !received) {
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

int ProgramEditing::blockAdded(const QVariantMap &descriptor)
{
    return m_parts.code ? m_parts.code->program().addBlock(descriptor) : -1;
}

void ProgramEditing::eventAdded(const QVariantMap &action)
{
        const QString name = action.value(u"name"_s).toString();
    const QVariantMap ids = BlockTranslator::addEvent(m_parts.engine, BlockTranslator::eventType(action));
    m_parts.editor.appendEvent(ids.value(u"eventLoopId"_s).toInt(), name,
                                name == u"receive-message"_s ? action.value(u"envelope"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"item"_s).toString() : QString(),
                                name == u"collision"_s ? action.value(u"hero"_s).toString() : QString());
}

void ProgramEditing::eventEdited(const QVariantMap &action, int index)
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

QString ProgramEditing::functionAdded(const QVariantList &parameters, bool switchState)
{
    const int id = BlockTranslator::addFunction(m_parts.engine, parameters);
    const QString name = m_parts.editor.appendFunction(id, parameters);
    QVariantMap block = m_parts.engine.getBlockById(id).toMap();
    block.insert(u"subname"_s, name);
    m_parts.engine.updateBlockById(block, id);
    if (switchState && m_parts.code)
        m_parts.code->lists().processEditFunctionFromToolbar(id, name, m_parts.editor.functions()->count() - 1);
    return name;
}

bool ProgramEditing::functionEdited(int index, const QVariantList &parameters)
{
    return m_parts.editor.editFunction(index, parameters);
}

void ProgramEditing::removeBlock(const QString &blockId, bool replaceWithEmpty)
{
    bool ok = false;
    const int id = blockId.toInt(&ok);
    if (ok && m_parts.code)
        m_parts.code->program().removeBlock(id, replaceWithEmpty);
}

} // namespace plunio
