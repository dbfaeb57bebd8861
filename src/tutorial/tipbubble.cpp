/*
 * Holds what the tip bubble shows and answers where it sits, leaving the geometry to placeTipIn().
 * init() sets a tip's content, while show() and disapear() switch its visibility. Delayed presses
 * and fade ends run on the scheduler and carry the generation they were started in; reset() raises
 * it, which makes those still waiting do nothing.
 */
#include "tutorial/tipbubble.h"

#include "engine/scheduler.h"

#include <QtCore/QPointer>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {
constexpr int kFadeMs = 500;
}

TipBubble::TipBubble(Scheduler &scheduler, QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
{
}

QString TipBubble::nextLabelKey() const
{
    // Compares the two halves of the counter: "10/10" gives the end label, "1/10" the next one.
    return m_counter.section(u'/', 0, 0) == m_counter.section(u'/', 1, 1) ? u"app.tutorials.endButton"_s
                                                                          : u"app.tutorials.nextButton"_s;
}

bool TipBubble::skipShown() const
{
    // "1/10" offers Skip; "1/1" and "2/10" do not.
    return m_counter.section(u'/', 0, 0) == u"1" && m_counter.section(u'/', 1, 1) != u"1";
}

std::optional<TipPlacement> TipBubble::placed(const QSizeF &size, double f) const
{
    TipSide side;
    if (!tipSideFromName(m_placement, &side))
        return std::nullopt;
    // A copy, since adding the top bar's ends to m_room itself would pile them up with each call.
    TipRoom room = m_room;
    // The child's ways out of the lesson stay in view.
    if (room.bounds.width() > 0 && room.bounds.height() > 0)
        room.keepClear << topBarEnds(room.bounds, f);
    return placeTipIn(side, m_hole, size, f, room);
}

QRectF TipBubble::bubbleRect(const QSizeF &size, double f) const
{
    const auto p = placed(size, f);
    return p ? p->bubble : QRectF();
}

QRectF TipBubble::arrowRect(const QSizeF &size, double f) const
{
    const auto p = placed(size, f);
    return p ? p->arrow : QRectF();
}

QString TipBubble::placedSide(const QSizeF &size, double f) const
{
    const auto p = placed(size, f);
    return p ? tipSideName(p->side) : QString();
}

void TipBubble::init(const QRectF &hole, const QString &header, const QString &counter, const QString &text,
                     const QString &placement, double bodyWidth, const TipRoom &room)
{
    m_hole = hole;
    m_room = room;
    m_header = header;
    m_counter = counter;
    m_text = text;
    m_placement = placement;
    m_bodyWidth = bodyWidth;
    emit tipChanged();
}

void TipBubble::show()
{
    if (m_shown && m_arrowVisible)
        return;
    m_shown = true;
    m_arrowVisible = true;
    emit shownChanged();
}

void TipBubble::disapear()
{
    m_shown = false;
    m_arrowVisible = false;
    emit shownChanged();
    const quint64 generation = m_generation;
    m_scheduler.after(kFadeMs, [this, self = QPointer<TipBubble>(this), generation] {
        // `self` is tested first, because reading m_generation needs a living bubble. A fade begun
        // in generation 3 ends silently once reset() has made it 4.
        if (!self || generation != m_generation)
            return;
        // The bubble is hidden by now, so the arrow can be restored for the next tip.
        m_arrowVisible = true;
        emit shownChanged();
        emit disapeared();
    });
}

void TipBubble::clickButton(int delayMs)
{
    const quint64 generation = m_generation;
    m_scheduler.after(delayMs, [this, self = QPointer<TipBubble>(this), generation] {
        if (self && generation == m_generation)
            emit accepted();
    });
}

void TipBubble::reset()
{
    ++m_generation;
    setPassAreas({});
    // Signals only if something differs from the resting state, which is bubble hidden and arrow
    // visible.
    if (m_shown || !m_arrowVisible) {
        m_shown = false;
        m_arrowVisible = true;
        emit shownChanged();
    }
}

bool TipBubble::letsThrough(const QPointF &point) const
{
    for (const QRectF &area : m_pass) {
        if (area.contains(point))
            return true;
    }
    // With no areas set, as after reset(), the mask stops every press.
    return false;
}

void TipBubble::pressNext()
{
    emit accepted();
}

void TipBubble::pressSkip()
{
    // The condition is checked again here, so a call while Skip is not offered has no effect.
    if (skipShown())
        emit skipped();
}

} // namespace plunio
