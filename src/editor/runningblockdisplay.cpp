#include "editor/runningblockdisplay.h"

#include "board/recordlistmodel.h"
#include "editor/blocklist.h"
#include "editor/blocklistset.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "editor/openprogram.h"
#include "editor/programeditor.h"
#include "editor/programstrips.h"
#include "engine/recordtypes.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

constexpr int kStrips = 3;

} // namespace

RunningBlockDisplay::RunningBlockDisplay(EditorController &editor, BlocksController &blocks, ProgramStrips &strips,
                                         ModeBar &modeBar, OpenProgram &open, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_blocks(blocks)
    , m_strips(strips)
    , m_modeBar(modeBar)
    , m_open(open)
{
}

QList<BlockList *> RunningBlockDisplay::prevModel() const
{
    QList<BlockList *> lists;
    for (const QPointer<BlockList> &list : m_prevModel)
        lists << list.data();
    return lists;
}

void RunningBlockDisplay::startRun()
{
    m_prevModel.clear();
    m_editor.eventLists()->setFinishedEvents({});
    if (m_finishedEventCount != 0) {
        m_finishedEventCount = 0;
        emit finishedEventCountChanged();
    }
}

void RunningBlockDisplay::handle(const QVariantMap &record)
{
    switch (recordTypeOf(record)) {
    case RecordType::Accid:
        accid(record.value(u"id"_s).toInt());
        break;
    case RecordType::StartFunc:
        startFunction(record.value(u"name"_s).toString());
        break;
    case RecordType::EndFunc:
        endFunction();
        break;
    case RecordType::StartEvent:
        startEvent(record.value(u"id"_s).toInt());
        break;
    case RecordType::EndEvent:
        endEvent(record.value(u"id"_s).toInt());
        break;
    default:
        break;
    }
}

void RunningBlockDisplay::accid(int id)
{
    // The engine reports every level of the running path, outermost first, so the innermost
    // block found is the one left marked.
    for (int strip = 0; strip < kStrips; ++strip) {
        if (BlockItem *found = ProgramEditor::findBlock(id, m_strips.strip(strip)))
            m_blocks.setRunningBlock(strip, found);
    }
}

void RunningBlockDisplay::startFunction(const QString &name)
{
    // The main strip follows the call by opening the function, so that what it shows, the mode
    // bar's title and the program edited after the run stay one.
    auto *list = qobject_cast<BlockList *>(m_editor.getModelOfFunctionWithName(name).value<QObject *>());
    if (list && m_prevModel.contains(list)) {
        // Called again from a call it made: the strip stays on the call being shown.
        m_open.openList(m_strips.blocksModel());
        return;
    }
    m_prevModel.append(m_strips.blocksModel());
    if (list) {
        m_open.openList(list);
        return;
    }
    // A function no row has: the function view without a program until the call ends.
    m_blocks.setSelectedFunctionId(-1);
    m_modeBar.switchTo(ModeBarView::Function);
}

void RunningBlockDisplay::endFunction()
{
    if (!m_prevModel.isEmpty())
        m_prevModel.removeLast();
    if (!m_prevModel.isEmpty()) {
        m_open.openList(m_prevModel.last());
        return;
    }
    m_open.openEvent(0);
}

BlockList *RunningBlockDisplay::eventList(int eventId) const
{
    return m_editor.eventLists()->list(m_editor.eventRowOf(eventId));
}

void RunningBlockDisplay::endEvent(int id)
{
    if (m_editor.events()->count() <= kStrips) {
        ++m_finishedEventCount;
        emit finishedEventCountChanged();
        return;
    }
    QVariantList finished = m_editor.eventLists()->finishedEvents();
    finished << id;
    m_editor.eventLists()->setFinishedEvents(finished);
}

void RunningBlockDisplay::startEvent(int id)
{
    if (m_editor.events()->count() <= kStrips)
        return;
    QVariantList finished = m_editor.eventLists()->finishedEvents();
    if (finished.isEmpty())
        return;
    const int ended = finished.takeFirst().toInt();
    m_editor.eventLists()->setFinishedEvents(finished);
    BlockList *endedList = eventList(ended);
    BlockList *startedList = eventList(id);
    // An id that no event row has changes no strip.
    if (!endedList || !startedList)
        return;
    for (int strip = 0; strip < kStrips; ++strip) {
        if (m_strips.strip(strip) == endedList) {
            // The main strip shows the open program: the started event is opened in it.
            if (strip == 0)
                m_open.openList(startedList);
            else
                m_strips.setStrip(strip, startedList);
            return;
        }
    }
}

} // namespace plunio
