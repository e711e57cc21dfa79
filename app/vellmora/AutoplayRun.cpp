#include "AutoplayRun.h"

#include <climits>
#include <cstdio>
#include <iostream>

#include "Backend.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "game/flow/Autoplay.h"

int RunAutoplay(const Flags& flags, std::uint64_t seed) {
    const auto policy = AutoplayPolicy::Parse(flags.autoplay.value_or(""));
    if (!policy) return 2;
    // Standard output carries the bot's lines only; the game's own notes are dropped, its
    // warnings and errors still reach standard error.
    engine::Log::SetEcho(false);
    engine::Log::AddSink([](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Info) std::fprintf(stderr, "%s\n", line.text.c_str());
    });
    // The driver starts a fresh engine on the chosen backend.
    engine::HeadlessDriver driver({}, CreateBackend(flags));
    if (!driver.started() || !driver.LoadScene(0)) return 1;
    Autoplay bot(driver,
                 {.policy = *policy,
                  .input = flags.autoplayInput == "keys" ? Autoplay::Input::Keys : Autoplay::Input::Taps,
                  .days = flags.days.value_or(INT_MAX),
                  .newGame = flags.newGame,
                  .watchAds = flags.watchAds,
                  .thinkTime = flags.think.value_or(Autoplay::THINK_TIME),
                  .lingerUntilQuit = flags.screenshot.has_value(),
                  .quitAfter = flags.quitAfter.value_or(-1),
                  .seed = seed},
                 std::cout);
    return bot.Run();
}
