#pragma once

// One game world for the replayed documents of one test function, as a child plays level after
// level in one session: the game's own root window on a fresh composition root whose clock is a
// manual one, so a whole run takes as long as the computer needs for it. Each document is loaded
// into the game controller, the gameplay screen shown, Play pressed with the mouse on
// `run_button`, and every end-of-run dialog on the screen is watched until the first one opens.
// After a row that ended as expected the world leaves the level the game's own way (the dialog's
// answer, the road to the main menu, the progress reset) and takes the next row; a world whose
// row failed is thrown away (see Session).

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

namespace plunio {
class CompositionRoot;
class ManualScheduler;
class QueueEngine;
}

namespace scenario {

// What one row replays.
struct Row
{
    // The level document (a file path or a resource URL).
    QString source;
    // Row of the level list the document is opened as (the dialogs name it).
    int levelIndex = 0;
    // The level's reference solution ("validCode"), else its starting program ("engineCode").
    bool referenceSolution = false;
    // Played as the two-player host, which replays both heroes' programs merged into one.
    bool host = false;
    // Object name of the dialog the run must end in.
    QString dialog;
    // Longest the run may take, in game time.
    int waitMs = 100000;
    // The level editor's board is made beside the game's (as when the editor was opened once).
    bool editorBoard = false;
};

class World
{
public:
    // Opens the root window and waits until the screens are built; error() tells what failed.
    World();
    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    // Why the world could not be used ("" when it can).
    QString error() const { return m_error; }

    // The whole row: load, Play, the first dialog; answers why the row failed ("" when the run
    // ended in the row's dialog, which is then open on the screen).
    QString replay(const Row &row);
    // After a row: the open end-of-run dialog answered with its own button that leads away from
    // the level (the main menu, else its only one), the level left for the main menu as the exit
    // confirmation's Quit does, and the progress reset as the level list's reset does, so the
    // next row starts as in a fresh world; answers what is still left over ("" when nothing is).
    QString leaveLevel();

    // Loads the row's document and the program it asks for, and shows the gameplay screen;
    // answers why the row cannot be replayed ("" when it can).
    QString load(const Row &row);
    // Presses Play with the mouse; answers why the run did not start ("" when it did).
    QString pressPlay();
    // Runs the game clock until an end-of-run dialog opens, at most `waitMs` of game time;
    // answers the first dialog that opened ("" when none did).
    QString awaitDialog(int waitMs);
    // Whether the dialog of that object name is visible on the screen.
    bool dialogVisible(const QString &name) const;

    // What a failing row reports: the outcome, the engine's error, the heroes' cells and the
    // last records of the run.
    QString describeRun() const;
    // Game time since Play was pressed (ms).
    qint64 gameTime() const;

    plunio::CompositionRoot &root() const { return *m_root; }

private:
    QQuickItem *visibleItem(const QString &name) const;
    // Opens the gameplay screen's level editor once and leaves it, so its board is made.
    QString makeEditorBoard();
    plunio::QueueEngine &engine() const;
    QString watchDialogs();
    // The end-of-run dialogs visible now.
    QStringList visibleDialogs() const;

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    plunio::CompositionRoot *m_root = nullptr;
    plunio::ManualScheduler *m_clock = nullptr;
    QString m_error;
    QList<QMetaObject::Connection> m_watches;
    // The end-of-run dialogs on the screen by object name.
    QList<QPair<QString, QQuickItem *>> m_dialogs;
    // Dialogs in the order they opened.
    QStringList m_opened;
    QStringList m_records;
    qint64 m_playedAt = 0;
    bool m_editorBoardMade = false;
};

// The worlds of a run of the test functions: one world for the rows of one test function while
// they pass; a failed row's world is thrown away, and so is a world that cannot be brought back
// to a clean start, so the next row gets a fresh one.
class Session
{
public:
    ~Session() { discard(); }

    // The world for the next row of test function `owner`: the one kept for it, else a fresh
    // one (check its error()).
    World &world(const QString &owner);
    // The row that took world() has ended: a failed row's world is thrown away, a passed row's
    // is brought back to a clean start; answers what could not be cleaned ("" when all was).
    QString rowEnded(bool failed);
    // Whether a row took world() since the last rowEnded().
    bool inRow() const { return m_inRow; }
    void discard();
    // Throws away a world kept for another test function than `owner`.
    void keepOnlyFor(const QString &owner)
    {
        if (m_world && owner != m_owner)
            discard();
    }
    // How many worlds were made.
    int worldsMade() const { return m_made; }

private:
    std::unique_ptr<World> m_world;
    QString m_owner;
    bool m_inRow = false;
    int m_made = 0;
};

} // namespace scenario
