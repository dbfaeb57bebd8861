/*
 * Plays one list of script steps at a time. init() runs step 0; from then on the bubble's accepted
 * signal brings each next step through onAccepted() and advance(), while step(), seek() and
 * carryOut() take a step from its number to its effect. m_index is the step to run next, one ahead
 * of the step in hand. A finished fade-out, a skip, an element that never comes and a restart all
 * emit endTutorial(), which the constructor connects to onEnded(), where the shared state is
 * cleared.
 */
#include "tutorial/tutorialengine.h"

#include "tutorial/tipbubble.h"
#include "tutorial/tutorialtarget.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

Q_LOGGING_CATEGORY(lcTutorial, "plunio.tutorial")

// The pause of a timer step, which lets the elements of the previous action be built.
constexpr int kTimerStepMs = 20;

// carryOut() takes an empty answer to mean a tip, and offerPress() takes it to mean that the next
// step is no press the child could make.
std::optional<TargetAction> actionOf(StepKind kind)
{
    switch (kind) {
    case StepKind::ClickStep: return TargetAction::Click;
    case StepKind::SelectBookmarks: return TargetAction::SelectBookmarks;
    case StepKind::AcceptPopup: return TargetAction::AcceptPopup;
    case StepKind::ClosePopup: return TargetAction::ClosePopup;
    case StepKind::EntriesClick: return TargetAction::OpenEvent;
    case StepKind::EntriesClickFunc: return TargetAction::OpenFunction;
    case StepKind::ClickBlockValue: return TargetAction::OpenValue;
    default: return std::nullopt;
    }
}

} // namespace

TutorialEngine::TutorialEngine(Scheduler &scheduler, TutorialTargetFinder &targets, TutorialSounds sounds,
                               QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_targets(targets)
    , m_sounds(std::move(sounds))
    , m_bubble(new TipBubble(scheduler, this))
{
    connect(m_bubble, &TipBubble::accepted, this, &TutorialEngine::onAccepted);
    connect(m_bubble, &TipBubble::skipped, this, &TutorialEngine::onSkipped);
    connect(m_bubble, &TipBubble::disapeared, this, [this] {
        // Set before the signal, because onEnded() runs during the emit and reads it to decide
        // whether lessonOver() is raised.
        m_completed = m_running;
        emit endTutorial();
    });
    // Whoever raises the end, the engine answers it.
    connect(this, &TutorialEngine::endTutorial, this, &TutorialEngine::onEnded);
}

TutorialEngine::~TutorialEngine() = default;

void TutorialEngine::setScript(const TutorialScript &script)
{
    m_script = script;
    emit scriptChanged();
}

QVariantList TutorialEngine::tutorialLevelIndex() const
{
    QVariantList levels;
    for (int level : m_script.levels)
        levels << level;
    return levels;
}

bool TutorialEngine::init(int levelIndex)
{
    const int list = m_script.listOf(levelIndex);
    if (list < 0)
        return false;
    // A tutorial still under way ends first, so none of its answers reaches the new one.
    if (m_running)
        emit endTutorial();
    ++m_run;
    // Step 0 is run directly below, so the first advance has to find 1 here.
    m_index = 1;
    m_running = true;
    m_completed = false;
    m_dataIndex = list;
    emit lessonStarting(levelIndex);
    setMuted(true);
    m_bubble->show();
    m_skipArmed = true;
    emit runningChanged();
    step(0);
    return true;
}

// With m_index at 3, it becomes 4, listeners are told, and then step 3 runs.
void TutorialEngine::advance()
{
    const int current = m_index++;
    emit runningChanged();
    step(current);
}

void TutorialEngine::armAdvance()
{
    // m_skipped is true only while onEnded() clears up, so nothing called from there can arm the
    // engine again. In a list of 5 steps, m_index is 5 once step 4 is in hand, and no step is left
    // to arm for.
    if (m_running && !m_skipped && m_index < m_script.lists.at(m_dataIndex).size())
        m_advanceArmed = true;
}

void TutorialEngine::onAccepted()
{
    if (!m_running || !m_advanceArmed)
        return;
    // Used up before the next step runs: a second accepted signal for the same tip does nothing
    // until a later step arms again.
    m_advanceArmed = false;
    advance();
}

void TutorialEngine::offerPress(int position, const QRectF &hole)
{
    const QList<TutorialStep> &steps = m_script.lists.at(m_dataIndex);
    const TutorialStep &next = steps.value(position + 1);
    const auto action = actionOf(next.kind);
    const std::unique_ptr<TutorialTarget> target = action ? m_targets.find(next.targetName()) : nullptr;
    if (!target)
        return;
    // Only a press on what the tip highlights is the press it asks for (the button it points at,
    // the keys of the popup it points into), not one somewhere else that the script makes next.
    const QList<QRectF> areas = target->pressAreas(*action, next.index);
    // intersects() is false for a rectangle without size, so the corner test lets a hole that is
    // only a point count too.
    const auto meetsHole = [&hole](const QRectF &area) {
        return area.intersects(hole) || area.contains(hole.topLeft());
    };
    if (areas.isEmpty() || !(meetsHole(target->highlight()) || std::any_of(areas.cbegin(), areas.cend(), meetsHole)))
        return;
    m_pressStep = position + 1;
    m_pressThenAnswers = target->pressThenAnswers();
    m_bubble->setPassAreas(areas);
    emit pressOfferedChanged();
}

void TutorialEngine::withdrawPress()
{
    // The areas are cleared even when no press was offered; only the signal depends on a real
    // change.
    m_bubble->setPassAreas({});
    if (m_pressStep < 0)
        return;
    m_pressStep = -1;
    emit pressOfferedChanged();
}

// For a tip at step 2 with its press at step 3, m_index is 3. A press that completes the step
// moves it to 4, so the bubble's answer runs step 4. If the script still has to answer, m_index
// stays 3 and step 3 is performed. Withdrawing the offer first makes a second press return early.
void TutorialEngine::childPressed()
{
    if (!m_running || !m_advanceArmed || m_pressStep < 0 || m_index != m_pressStep)
        return;
    // A press that did what the script's step does leaves that step out.
    if (!m_pressThenAnswers) {
        m_index = m_pressStep + 1;
        emit runningChanged();
    }
    withdrawPress();
    m_bubble->clickButton();
}

void TutorialEngine::onSkipped()
{
    if (!m_running || !m_skipArmed)
        return;
    m_skipArmed = false;
    // Has to be set before the emit, since onEnded() reads and clears it there.
    m_skippedByChild = true;
    setMuted(false);
    emit endTutorial();
}

// Raising m_run makes a frame still awaited drop out when it arrives. m_running falls before the
// signals, and lessonOver() comes last, so its listeners find the engine at rest. A second call,
// such as finish() after the signal, finds m_running false and reports nothing again.
void TutorialEngine::onEnded()
{
    m_skipped = true;
    ++m_run;
    m_advanceArmed = false;
    m_skipArmed = false;
    setWaiting(false);
    withdrawPress();
    m_bubble->reset();
    setMuted(false);
    m_skipped = false;
    const bool skipped = std::exchange(m_skippedByChild, false);
    if (m_running) {
        m_running = false;
        emit runningChanged();
        if (m_completed || skipped)
            emit lessonOver(skipped);
    }
}

void TutorialEngine::step(int position)
{
    const TutorialStep &current = m_script.lists.at(m_dataIndex).at(position);
    setMuted(true);
    withdrawPress();
    if (current.kind == StepKind::End) {
        // The lesson is still running here; it ends when the bubble reports that it has gone.
        m_bubble->disapear();
        return;
    }
    if (current.kind == StepKind::TimerStep) {
        m_bubble->clickButton(kTimerStepMs);
        armAdvance();
        return;
    }
    // A tip is placed where its element is drawn: the frame after the previous steps shows
    // their effects (a palette laid out again, a popup opened).
    if (current.kind == StepKind::Tip)
        setWaiting(true);
    // A tip starts at -1, which skips the first lookup and waits a frame; an action starts at 0
    // and looks at once.
    seek(position, current.kind == StepKind::Tip ? -1 : 0);
}

// Lookups happen at counts 0 to kFramesToWait, so with 60 an action is looked up 61 times over 60
// awaited frames, and a tip waits one frame more. The target is found anew on each try and is not
// kept between frames.
void TutorialEngine::seek(int position, int framesWaited)
{
    const TutorialStep &current = m_script.lists.at(m_dataIndex).at(position);
    if (framesWaited >= 0) {
        const std::unique_ptr<TutorialTarget> target = m_targets.find(current.targetName());
        // An action reaches its element drawn or not; a tip must point at something seen.
        if (target && (current.kind != StepKind::Tip || target->shown())) {
            setWaiting(false);
            carryOut(position, *target);
            return;
        }
        if (framesWaited >= kFramesToWait) {
            qCWarning(lcTutorial).noquote()
                << u"the lesson of level %1 ends at its step %2: %3 did not show within %4 frames"_s
                       .arg(m_script.levels.at(m_dataIndex)).arg(position).arg(current.targetName())
                       .arg(kFramesToWait);
            // Neither m_completed nor m_skippedByChild is set on this path, so lessonOver() is not
            // raised.
            emit endTutorial();
            return;
        }
    }
    setWaiting(true);
    const quint64 run = m_run;
    m_targets.afterNextFrame([this, self = QPointer<TutorialEngine>(this), run, position, framesWaited] {
        // self is tested first, because m_run belongs to the engine and must not be read once that
        // is gone.
        if (self && run == m_run)
            seek(position, framesWaited + 1);
    });
}

void TutorialEngine::carryOut(int position, TutorialTarget &target)
{
    const TutorialStep &current = m_script.lists.at(m_dataIndex).at(position);
    if (const auto action = actionOf(current.kind)) {
        target.perform(*action, current.index);
        // The accepted signal has to arrive after armAdvance(); one that came during this call
        // would be dropped by onAccepted() and the lesson would stand still.
        m_bubble->clickButton();
        armAdvance();
        return;
    }
    // Unmuted before the click, or the new tip's own sound would be silent.
    setMuted(false);
    if (m_sounds.click)
        m_sounds.click();
    const QRectF hole = target.highlight();
    m_bubble->init(hole, current.header, counterOf(position), current.helpText, current.position,
                   current.toolTipWidth, TipRoom{m_targets.bounds(), target.keepClear()});
    armAdvance();
    offerPress(position, hole);
}

void TutorialEngine::setWaiting(bool waiting)
{
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

// Counts tips only. For tip, click, tip, end, position 0 gives "1/2" and position 2 gives "2/2";
// the loop runs past position to complete the total.
QString TutorialEngine::counterOf(int position) const
{
    const QList<TutorialStep> &steps = m_script.lists.at(m_dataIndex);
    int n = 0;
    int total = 0;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).kind != StepKind::Tip)
            continue;
        ++total;
        if (i <= position)
            n = total;
    }
    return QString::number(n) + u'/' + QString::number(total);
}

void TutorialEngine::setMuted(bool muted)
{
    if (m_sounds.setMuted)
        m_sounds.setMuted(muted);
}

} // namespace plunio
