#pragma once

// One game world for one replayed document: the game's own root window on a fresh composition
// root whose clock is a manual one, so a whole run takes as long as the computer needs for it.
// The document is loaded into the game controller, the gameplay screen shown, Play pressed with
// the mouse on `run_button`, and every end-of-run dialog on the screen is watched until the
// first one opens.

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
    plunio::QueueEngine &engine() const;
    QString watchDialogs();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    plunio::CompositionRoot *m_root = nullptr;
    plunio::ManualScheduler *m_clock = nullptr;
    QString m_error;
    QList<QMetaObject::Connection> m_watches;
    // Dialogs in the order they opened.
    QStringList m_opened;
    QStringList m_records;
    qint64 m_playedAt = 0;
};

} // namespace scenario
