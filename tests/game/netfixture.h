#pragma once

// A game like the headless world, with the collaborators a hosting root adds: the network
// controller (its role set by the test), a recording host and a translation table. Messages the
// network controller hands out for every client are collected in `sent` (their types, or
// "TYPE:hero").
#include "levelfixture.h"

#include "board/boardmodel.h"
#include "board/functionsmodel.h"
#include "board/instructionmodel.h"
#include "board/programsmodel.h"
#include "board/serializator.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "board/toolsmodel.h"
#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "engine/queueengine.h"
#include "game/blockscontroller.h"
#include "game/editorcontroller.h"
#include "game/game.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/websocketcontroller.h"
#include "screens/headlessnavigation.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QObject>

#include <memory>

namespace fixture {

// Every call to the host functions, as "get <key>", "save <key>", "package <key>"; the values
// saved last per key in `values`.
struct RecordingHost : plunio::HostServices
{
    void getStateByParamKey(const QString &key) override { calls << u"get "_s + key; }
    void saveStateByParamKey(const QString &key, const QVariant &value) override
    {
        calls << u"save "_s + key;
        values.insert(key, value);
    }
    void savePackageStateByParamKey(const QString &key, const QVariant &value) override
    {
        calls << u"package "_s + key;
        values.insert(u"package "_s + key, value);
    }
    bool saveCodesInArray() const override { return inArray; }

    QStringList calls;
    QVariantMap values;
    bool inArray = false;
};

using plunio::WebSocketController;

struct NetPlay
{
    QTemporaryDir dir;
    plunio::ManualScheduler scheduler;
    plunio::QueueEngine engine{scheduler};
    plunio::ToolsModel tools;
    plunio::BoardModel board{&tools};
    plunio::SettingsModel settings;
    plunio::ProgramsModel programs;
    plunio::FunctionsModel functions;
    plunio::Serializator serializator;
    plunio::PlayField field{&board, &tools, engine, scheduler};
    plunio::BlocksController blocks;
    plunio::EditorController editor{editorParts()};
    plunio::StepRunner runner{scheduler};
    plunio::GameDialogs dialogs{scheduler};
    plunio::HeadlessNavigation navigation{scheduler};
    plunio::WebSocketController network;
    RecordingHost host;
    plunio::VariantTextLookup texts;
    plunio::InstructionModel instructions{&texts, {}, {}};
    std::unique_ptr<plunio::Game> game;
    QStringList sent;
    // What the running-block display was given.
    QVariantList shownRecords;
    QString file;

    plunio::EditorControllerParts editorParts()
    {
        plunio::EditorControllerParts parts;
        parts.engine = &engine;
        parts.tools = &tools;
        parts.blocks = &blocks;
        return parts;
    }

    // `role`: WebSocketController::Type.
    explicit NetPlay(int role = plunio::WebSocketController::Unknown)
    {
        field.grid->setCellSize(10);
        serializator.registerOwner(u"board"_s, &board);
        serializator.registerOwner(u"programsQueue"_s, &programs);
        serializator.registerOwner(u"functionsQueue"_s, &functions);
        serializator.registerOwner(u"availableTools"_s, &tools);
        serializator.registerOwner(u"ghosts"_s, field.panel.get());
        serializator.registerOwner(u"settings"_s, &settings);
        plunio::GameParts parts;
        parts.scheduler = &scheduler;
        parts.engine = &engine;
        parts.serializator = &serializator;
        parts.board = &board;
        parts.settings = &settings;
        parts.editor = &editor;
        parts.blocks = &blocks;
        parts.runner = &runner;
        parts.dialogs = &dialogs;
        parts.navigation = &navigation;
        field.fill(parts);
        parts.tools = &tools;
        parts.instructions = &instructions;
        parts.network = &network;
        parts.host = &host;
        parts.texts = &texts;
        parts.levelUrl = [this](int) { return file; };
        parts.blockPath = [this](const QVariantMap &record) { shownRecords << record; };
        game = std::make_unique<plunio::Game>(parts);
        network.setType(role);
        QObject::connect(&network, &WebSocketController::messageSent, &network, [this](const QString &message) {
            const QVariantMap m = QJsonDocument::fromJson(message.toUtf8()).object().toVariantMap();
            const QString hero = m.value(u"hero"_s).toString();
            sent << m.value(u"type"_s).toString() + (hero.isEmpty() ? QString() : u":"_s + hero);
        });
        navigation.onReload = [this] { game->initLevelAndBoard(navigation.levelIndex(), true); };
    }
    ~NetPlay() { game.reset(); }

    // Writes the level and loads it as row `levelIndex`; `solution` goes into the engine.
    bool load(const QStringList &rows, const QStringList &solution, const LevelOptions &options = {},
              int levelIndex = 0, const QStringList &start = {u"move-right"_s})
    {
        file = dir.filePath(u"basic-7.json"_s);
        QSaveFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(QJsonDocument(level(rows, solution, start, options)).toJson());
        out.commit();
        if (!game->initLevelAndBoard(levelIndex))
            return false;
        game->codeLoad();
        return true;
    }
    bool run()
    {
        if (!game->play())
            return false;
        scheduler.runUntilIdle(600 * 1000);
        return true;
    }
};

} // namespace fixture
