#pragma once

#include "editor/blocklist.h"
#include "editor/playerstrip.h"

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
    // Two-player host: player I's strip (the main one) and player II's (the second).
    Q_PROPERTY(plunio::PlayerStrip *player1 READ player1 CONSTANT)
    Q_PROPERTY(plunio::PlayerStrip *player2 READ player2 CONSTANT)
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

    PlayerStrip *player1() { return &m_players[0]; }
    PlayerStrip *player2() { return &m_players[1]; }
    // Strip 0 or 1's player; null for any other strip.
    PlayerStrip *player(int strip) { return strip == 0 || strip == 1 ? &m_players[strip] : nullptr; }
    // Host: strip 0 or 1 shows that player I's / player II's program has arrived.
    bool codeSended(int strip) const { return (strip == 0 || strip == 1) && m_players[strip].codeSended(); }
    void setCodeSended(int strip, bool sent);
    // Both players' strips show their real blocks (Play) or blank ones (a host's new level).
    void setServerClickPlayButton(bool on);

    // Where a strip scrolls to show a block (stripScrollToShow): a new block with `margin`
    // after it, a running block (`lead`) with `margin` before it.
    Q_INVOKABLE double scrollToShow(double contentX, double viewWidth, double contentWidth, double left, double width,
                                    double margin, bool lead) const;
    // How wide a strip's content is drawn (stripContentWidth), `lefts` its blocks' left edges.
    Q_INVOKABLE double contentWidth(double rowWidth, double margin, double viewWidth, const QList<double> &lefts,
                                    double gap) const;

signals:
    void blocksModelChanged();
    void blocksModel1Changed();
    void blocksModel2Changed();

private:
    QPointer<BlockList> m_main;
    QPointer<BlockList> m_second;
    QPointer<BlockList> m_third;
    PlayerStrip m_players[2];
};

} // namespace plunio
