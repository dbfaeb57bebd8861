#include "tutorial/tutorialengine.h"

#include "tutorial/tipbubble.h"
#include "tutorial/tutorialtarget.h"

using namespace Qt::StringLiterals;

namespace plunio {

namespace {

// The pause of a timer step, which lets the elements of the previous action be built.
constexpr int kTimerStepMs = 20;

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
    connect(m_bubble, &TipBubble::disapeared, this, &TutorialEngine::endTutorial);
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
    m_index = 0;
    m_running = true;
    setMuted(true);
    m_bubble->show();
    m_dataIndex = list;
    emit runningChanged();
    m_advanceArmed = true;
    m_skipArmed = true;
    m_index = 1;
    step(m_script.lists.at(list).at(0));
    emit runningChanged();
    return true;
}

void TutorialEngine::advance()
{
    const QList<TutorialStep> &steps = m_script.lists.at(m_dataIndex);
    const int current = m_index++;
    if (m_index < steps.size() && !m_skipped)
        m_advanceArmed = true;
    emit runningChanged();
    step(steps.at(current));
}

void TutorialEngine::onAccepted()
{
    if (!m_running || !m_advanceArmed)
        return;
    m_advanceArmed = false;
    advance();
}

void TutorialEngine::onSkipped()
{
    if (!m_running || !m_skipArmed)
        return;
    m_skipArmed = false;
    setMuted(false);
    emit endTutorial();
}

void TutorialEngine::onEnded()
{
    m_skipped = true;
    m_advanceArmed = false;
    m_skipArmed = false;
    m_bubble->reset();
    setMuted(false);
    m_skipped = false;
    if (m_running) {
        m_running = false;
        emit runningChanged();
    }
}

void TutorialEngine::step(const TutorialStep &step)
{
    setMuted(true);
    if (step.kind == StepKind::End) {
        m_bubble->disapear();
        return;
    }
    if (step.kind == StepKind::TimerStep) {
        m_bubble->clickButton(kTimerStepMs);
        return;
    }
    const std::unique_ptr<TutorialTarget> target = m_targets.find(step.targetName());
    if (!target) {
        // The screen is not in the state the script expects: end rather than point at nothing.
        emit endTutorial();
        return;
    }
    if (const auto action = actionOf(step.kind)) {
        target->perform(*action, step.index);
        m_bubble->clickButton();
        return;
    }
    setMuted(false);
    if (m_sounds.click)
        m_sounds.click();
    // m_index already names the following step, so this tip is the one before it.
    m_bubble->init(target->highlight(), step.header, counterOf(m_index - 1), step.helpText, step.position,
                   step.toolTipWidth);
}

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
