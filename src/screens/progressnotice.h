#pragma once

#include <QtCore/QObject>

namespace plunio {

// The main menu's line that the child's progress is not being kept (its file could not be read
// and was moved aside, or could not be written: a full disk, a folder that takes no files). The
// host that keeps the progress raises it; the line then shows whenever the main menu is on the
// screen, until the child has seen it there and left the menu: once in a run, however often
// the keeping fails after that.
class ProgressNotice : public QObject
{
    Q_OBJECT
    // The line belongs on the main menu now.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    using QObject::QObject;

    bool shown() const { return m_state == State::Raised || m_state == State::OnScreen; }

    // The progress could not be kept.
    void raise();
    // Whether the main menu is on the screen (the line is drawn only there).
    void setMenuOnScreen(bool onScreen);

signals:
    void shownChanged();

private:
    enum class State { Quiet, Raised, OnScreen, Seen };
    void setState(State state);

    State m_state = State::Quiet;
    bool m_menuOnScreen = false;
};

} // namespace plunio
