#pragma once

#include <QtCore/QVariant>

namespace plunio {

class EditorController;
class QueueEngine;

// The editor's side of a program read back from the engine: block descriptors and the event
// and function rows with their block lists.
namespace editorrebuild {

// The descriptor of engine block `id` with its contents; an empty record for no such block.
QVariantMap describe(const QueueEngine &engine, int id, int depth = 0);
// The descriptors of the blocks of an engine queue (ids), in order.
QVariantList describeQueue(const QueueEngine &engine, const QVariant &queue);
// Refills the editor's rows and block lists from these block and event-loop records.
void rebuildRows(QueueEngine &engine, EditorController &editor, const QVariantList &blocks,
                 const QVariantList &events);

} // namespace editorrebuild
} // namespace plunio
