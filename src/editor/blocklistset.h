#pragma once

#include "editor/blocklist.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVariantList>

namespace plunio {

// One row's block list, as the views reach it (`itemAt(i).model`).
class BlockListEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(plunio::BlockList *model READ model CONSTANT)
public:
    explicit BlockListEntry(QObject *parent = nullptr);
    BlockList *model() const { return m_model; }

private:
    BlockList *m_model;
};

// The block lists of the event rows (`repEventsBlocks`) or of the function rows
// (`repFunctionsBlocks`): entry i belongs to row i of its list model and lives as long as it.
class BlockListSet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Events whose run has ended and whose strip the next starting event may take (ids).
    Q_PROPERTY(QVariantList finishedEvents READ finishedEvents NOTIFY finishedEventsChanged)
public:
    explicit BlockListSet(QObject *parent = nullptr);

    int count() const { return int(m_entries.size()); }
    Q_INVOKABLE plunio::BlockListEntry *itemAt(int row) const { return m_entries.value(row); }
    BlockList *list(int row) const;
    // The row whose list this is, or -1.
    int rowOf(const BlockList *list) const;

    BlockList *append();
    void removeRow(int row);
    void clear();

    QVariantList finishedEvents() const { return m_finished; }
    void setFinishedEvents(const QVariantList &ids);

signals:
    void countChanged();
    void finishedEventsChanged();

private:
    QList<BlockListEntry *> m_entries;
    QVariantList m_finished;
};

} // namespace plunio
