// Loading a 1,000-event table, and choosing the next question among 1,000 events. The choice
// runs at every question, so it counts its allocations too: it should make none of its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventSelection.h"
#include "game/kingdom/KingdomTables.h"
#include "game/kingdom/TableLoader.h"

namespace {
long long allocations = 0;
}  // namespace

// A counting allocator: new and delete both go to malloc and free, which the compiler cannot
// see once they are inlined into each other.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer): all of it pairs with the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int EVENTS = 1000;  // the table load; the choice runs over 1,000 and 10,000
constexpr int CHARACTERS = 50;

std::string Id(int i) { return "SuKien" + std::to_string(i); }

// A table shaped like the shipped one: most events free, some needing earlier answers
// (lists of one to three ids), a few exclusions, repetition rules and story series.
std::string EventTable(int events = EVENTS) {
    std::string text = "header\nheader\n";
    for (int i = 0; i < events; ++i) {
        auto before = [i](int back) { return Id(i > back ? i - back : 0); };
        std::string happen = "_", yes = "_", no = "_", notIfHappen = "_", story, repeat;
        if (i % 3 == 1) happen = before(1) + "," + before(7);
        if (i % 5 == 2) yes = before(2) + ", " + before(3) + "," + before(11);
        if (i % 11 == 3) no = before(5);
        if (i % 13 == 4 && happen != "_") notIfHappen = before(9) + "," + before(4);
        if (i % 10 == 0) story = std::string(Constants::LIST_STORIES[static_cast<std::size_t>(i / 10 % 7)]);
        if (i % 4 == 0) repeat = "Ask1Time";
        if (i % 7 == 0) repeat = "RepeatUntilYes";
        const std::string cells[] = {"Dan",
                                     "Code" + std::to_string(i % CHARACTERS),
                                     Id(i),
                                     "0",
                                     happen,
                                     yes,
                                     no,
                                     notIfHappen,
                                     "_",
                                     "_",
                                     i % 17 == 0 ? "300" : "0",
                                     "0",
                                     "0",
                                     repeat,
                                     "Bệ hạ ơi, thần có việc muốn tâu.#Xin bệ hạ quyết định.",
                                     "Được",
                                     "1",
                                     "-2",
                                     "30",
                                     "Không",
                                     "0",
                                     "3",
                                     "-10",
                                     "0",
                                     story,
                                     "",
                                     "",
                                     ""};
        for (std::size_t c = 0; c < std::size(cells); ++c) text += (c ? "\t" : "") + cells[c];
        text += i + 1 < events ? "\n" : "";
    }
    return text;
}

std::vector<CharacterData> Characters() {
    std::vector<CharacterData> characters;
    for (int i = 0; i < CHARACTERS; ++i) characters.push_back({"Code" + std::to_string(i), "Ten", "Danh hieu"});
    return characters;
}

void BM_LoadEventTable(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string text = EventTable();
    const std::vector<CharacterData> characters = Characters();
    for (auto _ : state) {
        std::vector<KingdomEvent> events = TableLoader::LoadEvents(text, characters, "Vellmora - Event2_vi");
        benchmark::DoNotOptimize(events.data());
    }
    state.SetItemsProcessed(state.iterations() * EVENTS);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_LoadEventTable)->Unit(benchmark::kMicrosecond);

// Linear in the events: the time per event (items) stays the same from 1,000 to 10,000.
void BM_GetKingdomEvent(benchmark::State& state) {
    const auto events = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    engine::Random::Seed(1);
    KingdomTables tables;
    tables.characterDatas = Characters();
    tables.allEvents = std::make_shared<const KingdomTables::EventList>(
        TableLoader::LoadEvents(EventTable(events), tables.characterDatas, "Vellmora - Event2_vi"));
    UserData user;
    user.specialEvent = std::make_shared<SpecialEvent>();
    user.specialEvent->toldTheKing = true;
    EventSelection selection({[&]() -> UserData& { return user; }, [&]() -> KingdomStat& { return *user.kingdomStat; },
                              [&]() -> KingdomTables& { return tables; }, [] {}, [] { return 20; },
                              [] { return true; }});
    selection.LoadAllEvents();
    // A kingdom well into its game: a third of the events asked, some answered, a full queue.
    KingdomStat& kingdom = *user.kingdomStat;
    for (int i = 0; i < events; i += 3) {
        kingdom.happens->Set(Id(i), true);
        (i % 2 ? kingdom.selectNo : kingdom.selectYes)->Set(Id(i), true);
    }
    for (int i = 0; i < 31; ++i) kingdom.happenedQueue->push_back(Id(i * 29 % events));
    kingdom.currentStory = "LoveStory";
    selection.storyEventHappenedToday = true;
    selection.currentEvent = selection.GetKingdomEvent();  // warms the reused candidate list

    long long before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(selection.GetKingdomEvent());
    state.counters["allocs_per_choice"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_GetKingdomEvent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
