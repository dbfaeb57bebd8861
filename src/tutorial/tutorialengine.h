#pragma once

#include "tutorial/tutorialscript.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>

#include <functional>

namespace plunio {

class Scheduler;
class TipBubble;
class TutorialTarget;
class TutorialTargetFinder;

// The sound player as the tutorial uses it: the effects' mute flag and the click of a new tip.
struct TutorialSounds {
    std::function<void(bool)> setMuted;
    std::function<void()> click;
};

// Runs a level's list of the tutorial script: each tip points the bubble at its target and
// waits for Next; each action does to its target what the child would do and moves on by itself
// on the next turn. A tip is placed once the screen has drawn the state the previous steps left,
// and a step whose element is not there yet waits for it, frame by frame, a bounded while; an
// element that never comes ends the lesson with a warning in the log. A tip followed by the
// scripted press it asks the child for (a press on what the tip highlights) also lets the child
// make that press: the mask lets it through, and once made the lesson moves on as after the
// scripted press (a press that only chooses, as a key of a popup, is then answered by the
// script's step, which takes the child's choice). Effects are muted from the
// start of every step until a tip shows, so the scripted presses are silent. endTutorial() is
// raised when the last step has faded out and when the child skips; others raise it to end a
// tutorial early, and every end leaves no advance, no wait and no Skip answer behind.
class TutorialEngine : public QObject
{
    Q_OBJECT
    // The levels that have a tutorial (positions in the level list).
    Q_PROPERTY(QVariantList tutorialLevelIndex READ tutorialLevelIndex NOTIFY scriptChanged)
    // A tutorial is under way (between init() and its end).
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // Position of the next step in the current list, and of the current list (-1: none).
    Q_PROPERTY(int index READ index NOTIFY runningChanged)
    Q_PROPERTY(int dataIndex READ dataIndex NOTIFY runningChanged)
    // The step at index - 1 waits for its element to be drawn; the bubble still shows the tip
    // before it, and its Next does nothing meanwhile.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    // The last tutorial ran to its last step (rather than being skipped or left); what its last
    // tip invited the child to do, in a popup it opened, stays on screen.
    Q_PROPERTY(bool completed READ completed NOTIFY runningChanged)
    // The tip on show lets the child make the press it asks for (the bubble's passAreas).
    Q_PROPERTY(bool pressOffered READ pressOffered NOTIFY pressOfferedChanged)
    Q_PROPERTY(plunio::TipBubble *tooltip READ tooltip CONSTANT)
public:
    TutorialEngine(Scheduler &scheduler, TutorialTargetFinder &targets, TutorialSounds sounds,
                   QObject *parent = nullptr);
    ~TutorialEngine() override;

    void setScript(const TutorialScript &script);
    const TutorialScript &script() const { return m_script; }
    QVariantList tutorialLevelIndex() const;
    bool running() const { return m_running; }
    int index() const { return m_index; }
    int dataIndex() const { return m_dataIndex; }
    bool waiting() const { return m_waiting; }
    bool completed() const { return m_completed; }
    bool pressOffered() const { return m_pressStep >= 0; }
    TipBubble *tooltip() const { return m_bubble; }

    // How many frames a step waits for its element before the lesson ends.
    static constexpr int kFramesToWait = 60;

    // Starts the tutorial of that level; false (and nothing changes) when the script has none.
    // A tutorial still running is ended first.
    Q_INVOKABLE bool init(int levelIndex);
    // The engine's answer to an end raised by someone else (the level list, the exit
    // confirmation, the main menu): no advance and no Skip answer stay armed, the mute is cleared.
    // It raises nothing itself.
    Q_INVOKABLE void finish() { onEnded(); }
    // The child pressed, through the mask, where the tip on show lets a press through: the
    // lesson moves on on the next turn (the press has done its work by then).
    void childPressed();

signals:
    void endTutorial();
    // A lesson is about to run its first step at that level (before anything of it is done).
    void lessonStarting(int levelIndex);
    // The lesson is over: every tip shown, or skipped by the child (`skipped`); not raised for
    // a lesson cut off by leaving its level or starting it again.
    void lessonOver(bool skipped);
    void pressOfferedChanged();
    void scriptChanged();
    void runningChanged();
    void waitingChanged();

private:
    // Runs the step at `position` of the current list.
    void step(int position);
    // Looks for the element of that step and carries the step out, or waits another frame.
    void seek(int position, int framesWaited);
    void carryOut(int position, TutorialTarget &target);
    // The step just carried out lets the next one follow on the bubble's next press.
    void armAdvance();
    // The press that the tip at `position` asks for, when the step after it is that press.
    void offerPress(int position, const QRectF &hole);
    void withdrawPress();
    void setWaiting(bool waiting);
    void advance();
    void onAccepted();
    void onSkipped();
    void onEnded();
    void setMuted(bool muted);
    // "n/total" of the tip at `position` in the current list.
    QString counterOf(int position) const;

    Scheduler &m_scheduler;
    TutorialTargetFinder &m_targets;
    TutorialSounds m_sounds;
    TipBubble *m_bubble;
    TutorialScript m_script;
    int m_index = 0;
    int m_dataIndex = -1;
    bool m_skipped = false;
    bool m_running = false;
    bool m_waiting = false;
    bool m_completed = false;
    // The child pressed the bubble's skip: the end that follows is the lesson's skip.
    bool m_skippedByChild = false;
    // Each start and end opens a new run, so a frame awaited by an earlier one is ignored.
    quint64 m_run = 0;
    // The one armed advance and the one armed Skip answer.
    bool m_advanceArmed = false;
    bool m_skipArmed = false;
    // The scripted press the child may make instead (-1: none), and whether the script's step
    // still answers after it.
    int m_pressStep = -1;
    bool m_pressThenAnswers = false;
};

} // namespace plunio
