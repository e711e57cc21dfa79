// The save tool's JSON at scale: a save whose three history maps hold N ids each, written as
// JSON (dump) and read back (write). Linear: the time per id (items) stays the same from
// 10,000 to 100,000 ids.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/lib/save/UserDataJson.h"

namespace {

UserData SaveWithIds(int ids) {
    UserData data;
    KingdomStat& k = *data.kingdomStat;
    for (int i = 0; i < ids; ++i) {
        const std::string id = "SuKien_" + std::to_string(i);
        k.happens->TryAdd(id, i % 3 == 0);
        k.selectYes->TryAdd(id, i % 5 == 0);
        k.selectNo->TryAdd(id, i % 7 == 0);
    }
    return data;
}

void BM_DumpSaveJson(benchmark::State& state) {
    const UserData data = SaveWithIds(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = UserDataJson::ToJson(data).dump(2);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DumpSaveJson)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadSaveJson(benchmark::State& state) {
    const std::string text = UserDataJson::ToJson(SaveWithIds(static_cast<int>(state.range(0)))).dump(2);
    for (auto _ : state) {
        std::string error;
        std::optional<UserData> data = UserDataJson::FromJson(UserDataJson::Parse(text).value(), error);
        if (!data) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(data);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadSaveJson)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
