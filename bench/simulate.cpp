// Whole reigns of 30 days played by the author's simulator on the shipped tables: the rules
// alone, no scene. The goal is at least 2,000 games a second on one core (items_per_second).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/Simulator.h"
#include "tools/lib/content/TextAssetFolder.h"

namespace {

constexpr int DAYS = 30;

void BM_SimulatedGame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    KingdomTables tables;
    tables.Load("vi", TextAssetFolder(std::string(VELLMORA_SOURCE_DIR) + "/resources/text").Resolver());
    Simulator simulator(tables);
    const auto king = static_cast<AutoplayPolicy::Kind>(state.range(0));
    std::uint64_t seed = 1;
    long long days = 0;
    for (auto _ : state) {
        const Simulator::Reign reign = simulator.Play(seed++, king, DAYS);
        days += reign.days;
        benchmark::DoNotOptimize(reign.questions.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["days_per_game"] = benchmark::Counter(static_cast<double>(days) / state.iterations());
}
BENCHMARK(BM_SimulatedGame)
    ->Arg(static_cast<int>(AutoplayPolicy::Kind::Wise))
    ->Arg(static_cast<int>(AutoplayPolicy::Kind::Random))
    ->ArgName("king")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
