// The save codec on the late-game record (1,000 event ids in each history map): to memory
// and back, and the whole save with its atomic write to the data folder.
//
// Each benchmark also counts page faults per iteration: memory the allocator hands back to
// the system after one save and faults in again on the next costs more than the encoding.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/nrbf/Reader.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/kingdom/FileUtilities.h"
#include "game/kingdom/save/SaveCodec.h"

namespace {

// Sets the "faults" counter of a benchmark to the page faults of its iterations.
class PageFaults {
public:
    explicit PageFaults(benchmark::State& state) : state_(state), start_(Now()) {}
    ~PageFaults() {
        state_.counters["faults"] =
            benchmark::Counter(static_cast<double>(Now() - start_), benchmark::Counter::kAvgIterations);
    }
    PageFaults(const PageFaults&) = delete;
    PageFaults& operator=(const PageFaults&) = delete;

private:
    static long Now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }

    benchmark::State& state_;
    long start_;
};

// Written by the reference serializer; the Mono side of the comparison builds the same record.
const std::string& MonoLateSave() {
    static const std::string bytes =
        engine::ReadWholeFile(std::string(VELLMORA_SOURCE_DIR) + "/tests/fixtures/saves/late.save").value();
    return bytes;
}

const UserData& LateGame() {
    static const UserData data = SaveCodec::Decode(MonoLateSave()).data.value();
    return data;
}

void BM_SerializeLateGame(benchmark::State& state) {
    std::size_t bytes = 0;
    PageFaults faults(state);
    for (auto _ : state) {
        std::string out = SaveCodec::Encode(LateGame());
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeLateGame);

void BM_DeserializeLateGame(benchmark::State& state) {
    const std::string bytes = SaveCodec::Encode(LateGame());
    PageFaults faults(state);
    for (auto _ : state) {
        UserDataReadResult read = SaveCodec::Decode(bytes);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_DeserializeLateGame);

// The object-stream decoder alone, into one graph reused as the codec reuses its own:
// what remains of a read is making the strings and the history maps.
void BM_ReadLateGameGraph(benchmark::State& state) {
    const std::string bytes = SaveCodec::Encode(LateGame());
    engine::nrbf::Graph graph;
    PageFaults faults(state);
    for (auto _ : state) {
        std::string error = engine::nrbf::Reader::Read(bytes, graph);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_ReadLateGameGraph);

// The least a read must build: a copy of the late game's kingdom, whose three maps own a
// thousand ids each (the characters of each map's keys in one buffer).
void BM_CopyLateGameKingdom(benchmark::State& state) {
    PageFaults faults(state);
    for (auto _ : state) {
        KingdomStat copy = *LateGame().kingdomStat;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyLateGameKingdom);

// The reference serializer's own bytes (strings shared between the maps by reference).
void BM_DeserializeMonoLateGame(benchmark::State& state) {
    PageFaults faults(state);
    for (auto _ : state) {
        UserDataReadResult read = SaveCodec::Decode(MonoLateSave());
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_DeserializeMonoLateGame);

// Encode, write a temporary file, flush it, rename it over the save, flush the folder.
void BM_SaveLateGameAtomically(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vellmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::DataFolder::Set(pattern);
    engine::Log::SetEcho(false);  // "save data at ..." on every save
    {
        PageFaults faults(state);
        for (auto _ : state)
            if (!FileUtilities::SaveUserData(LateGame())) state.SkipWithError("the save failed");
    }
    engine::Log::SetEcho(true);
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SaveLateGameAtomically)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
