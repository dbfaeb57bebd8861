#pragma once

// Tiny level files for the game controller's tests. Boards are drawn in the shared legend of
// tests/support/boardsketch.h.
// Programs are lists of task names run by main, or "b1:<task>" for b1 (through a hero block).
#include "../support/boardsketch.h"

#include "engine/scheduler.h"
#include "game/game.h"
#include "game/gameworld.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QSaveFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

namespace fixture {

using namespace Qt::StringLiterals;

inline QJsonObject cell(QChar c)
{
    return QJsonObject::fromVariantMap(sketch::cell(c));
}

inline QJsonObject task(const QString &name, int id, int parent)
{
    return {{u"id"_s, id}, {u"parentId"_s, parent}, {u"type"_s, u"Task"_s},
            {u"action"_s, QJsonObject{{u"type"_s, u"CREATE_TASK"_s},
                                      {u"data"_s, QJsonObject{{u"name"_s, name}, {u"data"_s, QJsonValue()}}}}}};
}

// One RUN_main event whose main function holds the tasks in order; "b1:..." tasks run in a
// second RUN_main event that starts with a hero block for b1.
inline QJsonObject program(const QStringList &tasks)
{
    QJsonArray blocks;
    QJsonArray mainQueue, b1Queue;
    int id = 2;
    for (const QString &t : tasks) {
        const bool b1 = t.startsWith(u"b1:"_s);
        blocks.append(task(b1 ? t.mid(3) : t, id, b1 ? 1 : 0));
        (b1 ? b1Queue : mainQueue).append(id++);
    }
    QJsonArray loops{QJsonObject{{u"id"_s, 0}, {u"events"_s, QJsonArray{0}}, {u"type"_s, u"RUN_main"_s}}};
    QJsonArray parallel{0};
    blocks.prepend(QJsonObject{{u"id"_s, 0}, {u"queue"_s, mainQueue}, {u"readFromContext"_s, QJsonArray()},
                               {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
    if (!b1Queue.isEmpty()) {
        const int hero = id++;
        blocks.append(QJsonObject{{u"id"_s, hero}, {u"parentId"_s, 1}, {u"type"_s, u"VARIABLE"_s},
                                  {u"name"_s, u"character"_s}, {u"value"_s, u"b1"_s}});
        b1Queue.prepend(hero);
        blocks.append(QJsonObject{{u"id"_s, 1}, {u"queue"_s, b1Queue}, {u"readFromContext"_s, QJsonArray()},
                                  {u"subname"_s, u"Main"_s}, {u"type"_s, u"FunctionBlock"_s}});
        loops.append(QJsonObject{{u"id"_s, 1}, {u"events"_s, QJsonArray{1}}, {u"type"_s, u"RUN_main"_s}});
        parallel.append(1);
    }
    return {{u"blocks"_s, blocks}, {u"eventsLoop"_s, loops}, {u"parallel"_s, QJsonObject{{u"eventsLoops"_s, parallel}}}};
}

struct LevelOptions
{
    bool battery = false;
    int stepLimit = 0;
    QString endState = u"specific"_s;
    QStringList variables;
    // Which heroes must finish under the "specific" end condition.
    bool hero1 = true;
    bool hero2 = false;
    // Two-player mode number (0: single player) and whether it is co-operative.
    int mode = 0;
    bool coop = false;
    // Ghost mode with one path (board indexes) per hero id.
    QMap<QString, QList<int>> ghosts;
};

inline QJsonObject level(const QStringList &rows, const QStringList &solution, const QStringList &start,
                         const LevelOptions &options = {})
{
    QJsonArray fields;
    for (const QString &row : rows)
        for (QChar c : row)
            fields.append(cell(c));
    QJsonArray variables;
    for (const QString &v : options.variables)
        variables.append(QJsonObject{{u"modelName"_s, v}});
    const auto on = [](bool b) { return b ? u"on"_s : u"off"_s; };
    QJsonArray ghosts;
    for (auto it = options.ghosts.cbegin(); it != options.ghosts.cend(); ++it) {
        QJsonArray path;
        for (int index : it.value())
            path.append(index);
        ghosts.append(QJsonObject{{u"name"_s, it.key()}, {u"fields"_s, path}});
    }
    if (ghosts.isEmpty())
        ghosts.append(QJsonObject());
    return {
        {u"board"_s, QJsonObject{{u"columns"_s, int(rows.first().size())}, {u"rows"_s, int(rows.size())}, {u"fields"_s, fields}}},
        {u"engineCode"_s, program(start)},
        {u"validCode"_s, program(solution)},
        {u"settings"_s, QJsonArray{QJsonObject{{u"name"_s, u"battery"_s}, {u"state"_s, on(options.battery)}},
                                   QJsonObject{{u"name"_s, u"ghost"_s}, {u"state"_s, on(!options.ghosts.isEmpty())}},
                                   QJsonObject{{u"name"_s, u"endCondition"_s}, {u"state"_s, options.endState},
                                               {u"hero1"_s, on(options.hero1)}, {u"hero2"_s, on(options.hero2)}},
                                   QJsonObject{{u"name"_s, u"clockMode"_s}, {u"state"_s, on(options.stepLimit > 0)},
                                               {u"clockCount"_s, options.stepLimit}},
                                   QJsonObject{{u"name"_s, u"mode"_s}, {u"modeNumber"_s, options.mode},
                                               {u"isCoop"_s, options.coop}}}},
        {u"variables"_s, variables},
        {u"ghosts"_s, ghosts},
        {u"programsQueue"_s, QJsonArray()},
        {u"functionsQueue"_s, QJsonArray()},
    };
}

// Writes a level file into `dir` and answers its path; the name is a shipped level's, since the
// instruction pages are found by the number in it.
inline QString writeLevel(const QTemporaryDir &dir, const QJsonObject &level)
{
    const QString file = dir.filePath(u"basic-7.json"_s);
    QSaveFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QJsonDocument(level).toJson());
    out.commit();
    return file;
}

// A game around one level file written to a temporary folder; the level's reference solution
// is put in the engine, ready for play().
struct Play
{
    QTemporaryDir dir;
    plunio::ManualScheduler scheduler;
    plunio::GameWorld world{scheduler};
    QString file;

    Play(const QStringList &rows, const QStringList &tasks, const LevelOptions &options = {},
         const QStringList &start = {u"move-right"_s})
    {
        write(level(rows, tasks, start, options));
        if (world.loadLevel(file))
            world.game->codeLoad();
    }
    void write(const QJsonObject &level) { file = writeLevel(dir, level); }
    // Play, then the clock until nothing is left to do.
    bool run()
    {
        if (!world.game->play())
            return false;
        scheduler.runUntilIdle(600 * 1000);
        return true;
    }
};

} // namespace fixture
