#pragma once

// A headless game around a drawn board: the field rules, the board panel with its heroes, a
// map for the engine's globals, a sound recorder and a manual clock. Tasks are dispatched as
// the game controller does and the clock is run until everything has settled.
#include "boardfixture.h"

#include "board/boardmodel.h"
#include "board/grid.h"
#include "characters/actionsounds.h"
#include "characters/effects.h"
#include "characters/globalvariables.h"
#include "characters/boardpanel.h"
#include "characters/hero.h"
#include "characters/heroenvironment.h"
#include "engine/scheduler.h"

#include <QtCore/QStringList>

namespace fixture {

class RecordingSounds : public plunio::ActionSounds
{
public:
    QStringList played;
    void collectSoundPlay() override { played << QStringLiteral("collect"); }
    void trapSoundPlay() override { played << QStringLiteral("trap"); }
    void trapLaserSoundPlay() override { played << QStringLiteral("laser trap"); }
    void bombSoundPlay() override { played << QStringLiteral("bomb"); }
    void teleportSoundPlay() override { played << QStringLiteral("teleport"); }
    void destroyRockSoundPlay() override { played << QStringLiteral("destroy rock"); }
    void buildBridgeSoundPlay() override { played << QStringLiteral("build bridge"); }
    void moveSoundPlay(const QString &hero) override { played << QStringLiteral("move ") + hero; }
};

struct Game
{
    plunio::ManualScheduler scheduler;
    plunio::BoardModel board;
    plunio::Grid grid{&board, scheduler};
    plunio::HeroEnvironment env;
    plunio::MapGlobalVariables globals;
    RecordingSounds sounds;
    plunio::BoardPanel panel{&grid, scheduler, &env, &globals, &sounds};

    explicit Game(const QStringList &rows, const QMap<int, QVariantMap> &overrides = {})
    {
        fixture::load(board, rows, overrides);
        for (const QString &id : board.getCharacters())
            globals.setGlobalVariable(QStringLiteral("hp_") + id, 20);
        panel.refresh();
    }

    plunio::Hero *hero(const QString &id = QStringLiteral("main")) const { return panel.getCharacter(id); }

    static QVariantMap task(const QString &name, const QVariantMap &params = {})
    {
        return {{QStringLiteral("type"), QStringLiteral("CREATE_TASK")},
                {QStringLiteral("data"), QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("data"), params}}}};
    }

    plunio::Promise act(const QString &id, const QString &name, const QVariantMap &params = {})
    {
        return panel.dispatchTask(task(name, params), {{QStringLiteral("character"), id}});
    }

    // Dispatches one task and runs the clock until it has settled; answers the record.
    QVariantMap run(const QString &id, const QString &name, const QVariantMap &params = {})
    {
        plunio::Promise p = act(id, name, params);
        scheduler.runUntilIdle();
        return p.value().toMap();
    }
    QVariantMap run(const QString &name) { return run(QStringLiteral("main"), name); }

    int count(const QString &name) const { return globals.count(name); }
    QString type(int index) const { return board.at(index).type(); }
};

inline QString typeOf(const QVariantMap &record) { return record.value(QStringLiteral("type")).toString(); }
inline QVariantMap dataOf(const QVariantMap &record) { return record.value(QStringLiteral("data")).toMap(); }

} // namespace fixture
