// One game day played headless through the real game scene by the wise autoplay bot: six
// questions with every sequence of the turn, the answers, the summary and the day's end, on
// the fixed 1/60 s clock as fast as the CPU allows. The goal is at most 20 ms of CPU per day.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/preferences/Preferences.h"
#include "engine/storage/DataFolder.h"
#include "game/flow/Autoplay.h"
#include "game/flow/Gameplay.h"

namespace {

constexpr int DAYS = 5;

void BM_GameDay(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::string folder = (std::filesystem::temp_directory_path() / "vellmora-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder for the save");
        return;
    }
    engine::DataFolder::Set(folder);
    int days = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(std::filesystem::path(folder) / "Game.weeklyhow");
        engine::Preferences::Load();
        engine::Random::Seed(1);
        engine::HeadlessDriver driver({std::string(VELLMORA_SOURCE_DIR) + "/resources"});
        driver.LoadScene(0);
        std::ostringstream lines;
        // A player who answers as soon as the buttons do: the day's own sequences, no pauses.
        Autoplay bot(driver, {.policy = AutoplayPolicy::Kind::Wise, .days = DAYS, .newGame = true, .thinkTime = 0},
                     lines);
        bot.Run();
        days += Gameplay::Instance ? Gameplay::Instance->kingdomStat->dayCount : 0;
    }
    std::filesystem::remove_all(folder);
    // Seconds of CPU per day played (scene loading included, a few milliseconds per run).
    state.counters["per_day"] = benchmark::Counter(days, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameDay)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
