#pragma once

#include "editor/blockdescriptor.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace plunio {

class QueueEngine;

// Turns the editor's block descriptors into engine blocks: an action record per descriptor
// (what the engine is to create), the engine blocks of each record, events and functions.
class BlockTranslator
{
public:
    // The action record of a block descriptor, or an empty record when none fits.
    static QVariantMap mapBlockToAction(const BlockDescriptor &block);
    // Creates the engine blocks of the descriptor and puts the outermost one into the
    // container next to prevBlockId (after it, or before when `before`; last when -1).
    // Returns its id, or -1 when nothing was created.
    static int addBlockToCode(QueueEngine &engine, const BlockDescriptor &block, int containerId,
                              int prevBlockId, bool before);
    // The event type an event popup's answer {name, envelope, item, hero} stands for.
    static QString eventType(const QVariantMap &action);
    // A new event loop of that type with an empty main function: {eventLoopId, mainId}.
    static QVariantMap addEvent(QueueEngine &engine, const QString &type);
    // A new function definition taking the parameters (records {name}).
    static int addFunction(QueueEngine &engine, const QVariantList &parameters);
};

} // namespace plunio
