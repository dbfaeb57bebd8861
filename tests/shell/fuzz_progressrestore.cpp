// Fuzz target of the kept progress's restore: any bytes as the state file the game finds at its
// start. The game starts from it, opens a level (where a program left there comes back), leaves
// it (which writes the file) and starts once more from what it wrote (the game's objects are
// made once and started afresh each time, as making them takes long). Nothing may crash or hang,
// and the file the game writes is always a whole JSON object.
// Built as a libFuzzer target with -DPLUNIO_FUZZ=ON under clang; otherwise as a replayer that
// runs every file of the folders given on its command line (the seed corpus).
#include "../support/fuzzreplay.h"

#include "board/globallevellist.h"
#include "engine/scheduler.h"
#include "game/game.h"
#include "screens/viewroot.h"
#include "shell/appstate.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"
#include "shell/standalonehost.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString kLevelFolder = u"qrc:/plunioapp/data/local-app-desc/5e0c7a91b3d24f68a0e1c9b7d3f25a46/"_s;

// The game's shared objects without a window, with the first levels of the first package: made
// once, as they take long to make, and started afresh over each data folder as the root's init
// starts them.
struct WindowlessGame
{
    WindowlessGame()
        : root(clock, &sounds)
    {
        auto *levels = qobject_cast<GlobalLevelList *>(root.object(u"globalLevelList"_s));
        levels->initFromURLs({kLevelFolder + u"basic-0.json"_s, kLevelFolder + u"basic-1.json"_s});
    }

    // A start of the game over `folder`: the kept progress restored, and, when `play`, a level
    // opened and left.
    void start(const QString &folder, bool play)
    {
        StandaloneHost host(root, folder);
        root.setHost(&host);
        root.appState().setRecord(root.appState().initialRecord());
        if (play) {
            root.game().initLevelAndBoard(1);
            root.viewRoot().requestExitLevel();
            clock.runUntilIdle(60 * 1000);
        }
        root.setHost(nullptr);
    }

    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root;
};

// A state file the game wrote (it holds other bytes than `found`) is a whole JSON object; one it
// could not use stays as it was found.
void mustBeWholeOnceWritten(const QString &file, const QByteArray &found)
{
    QFile f(file);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QByteArray now = f.readAll();
    if (now != found && !QJsonDocument::fromJson(now).isObject()) {
        std::fprintf(stderr, "the state file the game wrote is not a JSON object\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    QTemporaryDir folder;
    if (!folder.isValid())
        return 0;
    const QString file = folder.filePath(StandaloneHost::kFileName);
    const QByteArray found(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QSaveFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(found) != found.size() || !f.commit())
            return 0;
    }
    static WindowlessGame game;
    game.start(folder.path(), true);
    mustBeWholeOnceWritten(file, found);
    // The next start finds what this one wrote.
    game.start(folder.path(), false);
    mustBeWholeOnceWritten(file, found);
    return 0;
}

#ifndef PLUNIO_FUZZING
int main(int argc, char **argv)
{
    return fuzz::replayCorpus(argc, argv, {u"*.json"_s}, LLVMFuzzerTestOneInput);
}
#endif
