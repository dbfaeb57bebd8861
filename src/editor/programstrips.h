#pragma once

#include "editor/blocklist.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

namespace plunio {

// Which block list each of the gameplay screen's three program strips shows (null: none).
// The main strip is the one the child edits; the second and third show further events during
// a run. A list is shown by one strip at a time.
class ProgramStrips : public QObject
{
    Q_OBJECT
    Q_PROPERTY(plunio::BlockList *blocksModel READ blocksModel WRITE setBlocksModel NOTIFY blocksModelChanged)
    Q_PROPERTY(plunio::BlockList *blocksModel1 READ blocksModel1 WRITE setBlocksModel1 NOTIFY blocksModel1Changed)
    Q_PROPERTY(plunio::BlockList *blocksModel2 READ blocksModel2 WRITE setBlocksModel2 NOTIFY blocksModel2Changed)
public:
    explicit ProgramStrips(QObject *parent = nullptr);

    BlockList *blocksModel() const { return m_main; }
    void setBlocksModel(BlockList *list);
    BlockList *blocksModel1() const { return m_second; }
    void setBlocksModel1(BlockList *list);
    BlockList *blocksModel2() const { return m_third; }
    void setBlocksModel2(BlockList *list);
    // Strip 0, 1 or 2.
    BlockList *strip(int index) const;
    void setStrip(int index, BlockList *list);

    // Host: strip 0 or 1 shows that player I's / player II's program has arrived.
    Q_INVOKABLE bool codeSended(int strip) const { return strip >= 0 && strip < 2 && m_codeSended[strip]; }
    void setCodeSended(int strip, bool sent);

signals:
    void codeSendedChanged();
    void blocksModelChanged();
    void blocksModel1Changed();
    void blocksModel2Changed();

private:
    QPointer<BlockList> m_main;
    QPointer<BlockList> m_second;
    QPointer<BlockList> m_third;
    bool m_codeSended[2] = {false, false};
};

} // namespace plunio
