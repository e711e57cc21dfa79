// Saves made to cost far more time than their size: objects whose two classes bear one long
// name, used by turns (per size, so that the time per byte shows whether it stays linear),
// and 60,000 event ids made to collide under a public hash beside as many plain ones (the
// ratio of the two is the figure).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/nrbf/Reader.h"
#include "game/kingdom/save/SaveCodec.h"
#include "tests/common/engine/CollidingKeys.h"
#include "tests/common/engine/HostileStreams.h"

namespace {

void BM_AlternatingLongNames(benchmark::State& state) {
    const std::string bytes = hostile::AlternatingLongNames(static_cast<std::size_t>(state.range(0)) << 20);
    engine::nrbf::Graph graph;
    for (auto _ : state) benchmark::DoNotOptimize(engine::nrbf::Reader::Read(bytes, graph));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_AlternatingLongNames)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// A kingdom whose three history maps hold the ids, as the game fills them.
std::string SaveWithIds(const std::vector<std::string>& ids) {
    UserData data;
    for (auto* map : {&data.kingdomStat->happens, &data.kingdomStat->selectYes, &data.kingdomStat->selectNo})
        for (const std::string& id : ids) (*map)->TryAdd(id, false);
    return SaveCodec::Encode(data);
}

void LoadIds(benchmark::State& state, const std::vector<std::string>& ids) {
    const std::string bytes = SaveWithIds(ids);
    for (auto _ : state) benchmark::DoNotOptimize(SaveCodec::Decode(bytes));
}
void BM_LoadCollidingIds(benchmark::State& state) { LoadIds(state, colliding::Ids(60000)); }
void BM_LoadPlainIds(benchmark::State& state) { LoadIds(state, colliding::PlainIds(60000)); }
BENCHMARK(BM_LoadCollidingIds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPlainIds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
