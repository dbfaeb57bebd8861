#pragma once

// The headless world with the collaborators a hosting root adds: the network controller (its
// role set by the test), a recording host, a translation table with the instruction pages and
// the running-block display. Messages the network controller hands out for every client are
// collected in `sent` (their types, or "TYPE:hero").
#include "levelfixture.h"

#include "board/boardmodel.h"
#include "board/instructionmodel.h"
#include "board/settingsmodel.h"
#include "board/textlookup.h"
#include "board/toolsmodel.h"
#include "characters/boardpanel.h"
#include "dialogs/gamedialogs.h"
#include "engine/queueengine.h"
#include "editor/blockscontroller.h"
#include "editor/editorcontroller.h"
#include "editor/modebar.h"
#include "game/game.h"
#include "game/gameparts.h"
#include "game/hostservices.h"
#include "game/playfield.h"
#include "game/steprunner.h"
#include "network/webcharactersmodel.h"
#include "network/websocketcontroller.h"
#include "networkfakes.h"
#include "screens/headlessnavigation.h"
#include "screens/progress.h"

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
    plunio::WebCharactersModel slotModel;
    plunio::WebSocketController network{scheduler, &slotModel};
    plunio::test::FakeHostLink link;
    RecordingHost host;
    plunio::VariantTextLookup texts;
    plunio::InstructionModel instructions{&texts, {}, {}};
    QStringList sent;
    // What the running-block display was given.
    QVariantList shownRecords;
    QString file;
    plunio::GameWorld world{scheduler, [this](plunio::GameParts &parts) {
        parts.instructions = &instructions;
        parts.network = &network;
        parts.host = &host;
        parts.texts = &texts;
        parts.blockPath = [this](const QVariantMap &record) { shownRecords << record; };
    }};
    // The world's parts under the names the tests use.
    plunio::QueueEngine &engine = *world.engine;
    plunio::PlayField &field = *world.field;
    plunio::EditorController &editor = *world.editor;
    plunio::GameDialogs &dialogs = *world.dialogs;
    plunio::HeadlessNavigation &navigation = *world.navigation;
    plunio::Progress &progress = *world.progress;
    std::unique_ptr<plunio::Game> &game = world.game;

    // `role`: WebSocketController::Type.
    explicit NetPlay(int role = plunio::WebSocketController::Unknown)
    {
        network.setType(role);
        network.setHostLink(&link);
        link.onAll = [this](const QString &message) {
            const QVariantMap m = QJsonDocument::fromJson(message.toUtf8()).object().toVariantMap();
            const QString hero = m.value(u"hero"_s).toString();
            sent << m.value(u"type"_s).toString() + (hero.isEmpty() ? QString() : u":"_s + hero);
        };
    }

    // Writes the level and loads it as row `levelIndex`; `solution` goes into the engine.
    bool load(const QStringList &rows, const QStringList &solution, const LevelOptions &options = {},
              int levelIndex = 0, const QStringList &start = {u"move-right"_s})
    {
        file = writeLevel(dir, level(rows, solution, start, options));
        if (!world.loadLevel(file, levelIndex))
            return false;
        return game->codeLoad().isEmpty();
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
