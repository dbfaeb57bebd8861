#pragma once

#include "tutorial/tutorialscript.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>

#include <functional>

namespace plunio {

class Scheduler;
class TipBubble;
class TutorialTargetFinder;

// The sound player as the tutorial uses it: the effects' mute flag and the click of a new tip.
struct TutorialSounds {
    std::function<void(bool)> setMuted;
    std::function<void()> click;
};

// Runs a level's list of the tutorial script: each tip points the bubble at its target and
// waits for Next; each action does to its target what the child would do and moves on by itself
// on the next turn. Effects are muted from the start of every step until a tip shows, so the
// scripted presses are silent. endTutorial() is raised when the last step has faded out and when
// the child skips; others raise it to end a tutorial early, and every end leaves no advance and
// no Skip answer behind.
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
    TipBubble *tooltip() const { return m_bubble; }

    // Starts the tutorial of that level; false (and nothing changes) when the script has none.
    // A tutorial still running is ended first.
    Q_INVOKABLE bool init(int levelIndex);
    // The engine's answer to an end raised by someone else (the level list, the exit
    // confirmation, the main menu): no advance and no Skip answer stay armed, the mute is cleared.
    // It raises nothing itself.
    Q_INVOKABLE void finish() { onEnded(); }

signals:
    void endTutorial();
    void scriptChanged();
    void runningChanged();

private:
    void step(const TutorialStep &step);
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
    // The one armed advance and the one armed Skip answer.
    bool m_advanceArmed = false;
    bool m_skipArmed = false;
};

} // namespace plunio
