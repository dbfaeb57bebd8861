/*
 * Animates a cell by merging one picture after another into its foreground, with the scheduler
 * timing the steps. The public animations only choose frames, final picture and jingle; play runs
 * them and returns a promise that resolves after the last frame. A generation counter, raised when
 * the board is replaced, stops running chains from writing into the new one.
 */
#include "board/cellanimations.h"

#include "board/boardmodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

CellAnimations::CellAnimations(BoardModel *board, Scheduler *scheduler, Hook startJingle, Hook stopJingle,
                               QObject *parent)
    : QObject(parent), m_board(board), m_scheduler(scheduler), m_startJingle(std::move(startJingle)),
      m_stopJingle(std::move(stopJingle))
{
    if (m_board) {
        // One replacement may raise the counter twice; that does no harm, as play only compares
        // for inequality.
        connect(m_board, &BoardModel::boardChanged, this, [this] { ++m_generation; });
        connect(m_board, &QAbstractItemModel::modelReset, this, [this] { ++m_generation; });
    }
}

// The first frame is merged before this returns. Without `last`, the final frame stays on the
// cell; an empty `last` clears the overlay. With no frames, it finishes at once.
Promise CellAnimations::play(int index, QList<Frame> frames, std::optional<QString> last, bool jingle)
{
    Promise done(*m_scheduler);
    if (jingle && m_startJingle)
        m_startJingle();
    auto step = std::make_shared<std::function<void(int)>>();
    // The chain holds itself only through the scheduled tasks; it ends with the last frame.
    const quint64 generation = m_generation;
    *step = [this, index, frames, last, jingle, done, generation, weak = std::weak_ptr(step)](int k) {
        const bool stale = generation != m_generation;
        if (stale || k >= frames.size()) {
            // A new board took the cell's place: its fields stay as they were loaded.
            if (last && !stale)
                m_board->merge(index, {{FieldKeys::foreground, *last}});
            // A stale chain also stops its jingle and resolves with true, so a waiting caller goes
            // on either way.
            if (jingle && m_stopJingle)
                m_stopJingle();
            done.resolve(true);
            return;
        }
        m_board->merge(index, {{FieldKeys::foreground, frames.at(k).foreground}});
        // The lock succeeds because play itself, or the task now running, holds the function
        // during the call.
        auto self = weak.lock();
        m_scheduler->after(frames.at(k).ms, [self, k] { (*self)(k + 1); });
    };
    (*step)(0);
    return done;
}

Promise CellAnimations::buildBridgeAnimation(int index, int orientation)
{
    m_board->merge(index, {{FieldKeys::orientation, orientation}});
    return play(index, {{u"bridge/action-use-object-5a.png"_s, m_frame}, {u"bridge/action-use-object-5b.png"_s, m_frame}},
                u"bridge/action-use-object-5c.png"_s, false);
}

Promise CellAnimations::metaFieldAnimation(int index)
{
    // With an m_frame of 100, the pictures last 150, 150 and 300 ms.
    const int half = m_frame * 3 / 2;
    return play(index, {{u"../fields/meta-field-1a.png"_s, half}, {u"../fields/meta-field-1b.png"_s, half},
                        {u"../fields/meta-field.png"_s, 3 * m_frame}}, std::nullopt, true);
}

Promise CellAnimations::waterFieldAnimation(int index, const QString &robot)
{
    return play(index, {{u"../fields/water_anim_1a.png"_s, m_frame * 3 / 2},
                        {u"../fields/water_anim_1b-"_s + robot + u".png"_s, 3 * m_frame}}, std::nullopt, true);
}

Promise CellAnimations::removeObstacleAnimation(int index, const QStringList &states)
{
    QList<Frame> frames;
    for (const QString &s : states)
        frames.append({u"traps/"_s + s, m_frame});
    return play(index, frames, QString(), false);
}

Promise CellAnimations::openContainerAnimation(int index, const QStringList &states)
{
    QList<Frame> frames;
    for (const QString &s : states)
        frames.append({s, m_frame});
    return play(index, frames, std::nullopt, false);
}

} // namespace plunio
