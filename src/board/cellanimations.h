#pragma once

#include "engine/promise.h"

#include <QtCore/QObject>

#include <functional>

namespace plunio {

class BoardModel;
class Scheduler;

// The short picture animations of a cell (a bridge being built, an obstacle breaking, a chest
// opening, the finish and the drowning): each shows its frames by setting the cell's overlay on
// the scheduler's clock and resolves when the last frame has had its time. The view just draws
// the overlay.
class CellAnimations : public QObject
{
    Q_OBJECT
public:
    // The frame time d, in milliseconds.
    static constexpr int DefaultFrameDuration = 200;
    using Hook = std::function<void()>;

    // `startJingle` and `stopJingle` (may be empty) play and stop the finish jingle.
    CellAnimations(BoardModel *board, Scheduler *scheduler, Hook startJingle = {}, Hook stopJingle = {},
                   QObject *parent = nullptr);

    void setFrameDuration(int ms) { m_frame = ms; }
    int frameDuration() const { return m_frame; }

    // Turns the overlay to `orientation`, then the three bridge frames, d apart (2d in all).
    Promise buildBridgeAnimation(int index, int orientation);
    // The finish: three frames for 1.5d, 1.5d and 3d, with the jingle (6d in all).
    Promise metaFieldAnimation(int index);
    // The drowning of hero `robot`: two frames for 1.5d and 3d, with the jingle.
    Promise waterFieldAnimation(int index, const QString &robot);
    // Each frame ("traps/" + name) for d, then no overlay.
    Promise removeObstacleAnimation(int index, const QStringList &states);
    // Each frame for d.
    Promise openContainerAnimation(int index, const QStringList &states);

private:
    struct Frame {
        QString foreground;
        int ms;
    };
    // Shows the frames in turn; `last` (when set) is the overlay left at the end.
    Promise play(int index, QList<Frame> frames, std::optional<QString> last, bool jingle);

    BoardModel *m_board;
    Scheduler *m_scheduler;
    Hook m_startJingle;
    Hook m_stopJingle;
    // Bumped by every new board: frames of an animation started on an earlier board are dropped.
    quint64 m_generation = 0;
    int m_frame = DefaultFrameDuration;
};

} // namespace plunio
