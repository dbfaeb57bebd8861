// How long the level editor's proof of a solution takes before a save, which the designer waits
// for: a one-player level (both speeds), a level with random fields (both speeds, five deals) and
// a two-player level played as its host plays it. Run: build-*/tests/game/bench_solutionproof
#include "engine/scheduler.h"
#include "game/solutionproof.h"
#include "network/websocketcontroller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QLoggingCategory>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace plunio;

namespace {

const QString Editions = QStringLiteral(PLUNIO_SOURCE_DIR "/resources/data/local-app-desc/");

void prove(benchmark::State &state, const QString &file)
{
    QFile f(Editions + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing level %s", qPrintable(file));
    const QJsonObject level = QJsonDocument::fromJson(f.readAll()).object();
    const SolutionProof proof([](Scheduler &clock) -> std::unique_ptr<TwoPlayerLink> {
        auto host = std::make_unique<WebSocketController>(clock);
        host->setType(WebSocketController::Server);
        return host;
    });
    for (auto _ : state) {
        const SolutionVerdict verdict = proof(level);
        if (!verdict.winsEveryRun())
            state.SkipWithError(qPrintable(u"the solution did not win: "_s + verdict.outcome));
        state.counters["runs"] = verdict.runs;
    }
}

void proveOnePlayerLevel(benchmark::State &state) { prove(state, u"5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-1.json"_s); }
BENCHMARK(proveOnePlayerLevel)->Unit(benchmark::kMillisecond);

void proveRandomFields(benchmark::State &state) { prove(state, u"5e0c7a91b3d24f68a0e1c9b7d3f25a46/basic-12.json"_s); }
BENCHMARK(proveRandomFields)->Unit(benchmark::kMillisecond);

void proveTwoPlayerLevel(benchmark::State &state) { prove(state, u"e87514c7f787e50344a937e0d7f3a9b7/basic-0.json"_s); }
BENCHMARK(proveTwoPlayerLevel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(u"*.warning=false"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
