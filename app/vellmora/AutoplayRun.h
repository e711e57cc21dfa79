#pragma once
// A game played by the autoplay bot on the backend the flags choose (headless, a screenshot
// run, or a window to watch it in).
#include <cstdint>

#include "Flags.h"

// `seed` is the game's, which the random king's coin follows too.
int RunAutoplay(const Flags& flags, std::uint64_t seed);
