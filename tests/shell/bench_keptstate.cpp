// How long the standalone game takes, before its first frame, to restore the progress it kept:
// the state file read, its finished levels checked against the edition's levels, and a file
// that needed mending copied aside and written again. An empty state against one whose finished
// levels are 100,000 entries (every level many times over, and as many numbers of no level).
// Run: build/tests/shell/bench_keptstate
#include "engine/scheduler.h"
#include "shell/compositionroot.h"
#include "shell/sound/soundoutput.h"
#include "shell/standalonehost.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

QByteArray stateWith(int finished)
{
    QJsonArray done;
    for (int n = 0; n < finished; ++n)
        done.append(n % 2 ? n % 422 : qint64(n) * 7919 % 2147483647);
    return QJsonDocument(QJsonObject{{u"showFirstStep"_s, false}, {u"coinsEarned"_s, 12}, {u"doneLevelsArray"_s, done}})
        .toJson(QJsonDocument::Compact);
}

void restoreKeptProgress(benchmark::State &state)
{
    const QByteArray bytes = stateWith(int(state.range(0)));
    ManualScheduler clock;
    SilentSoundOutputFactory sounds;
    CompositionRoot root(clock, &sounds);
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<QTemporaryDir>();
        QFile file(folder->filePath(StandaloneHost::kFileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the state file");
        file.close();
        state.ResumeTiming();
        auto host = std::make_unique<StandaloneHost>(root, folder->path());
        benchmark::DoNotOptimize(host->record());
        state.PauseTiming();
        host.reset();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(restoreKeptProgress)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}); // the mending's line, each round
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
