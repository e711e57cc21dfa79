#pragma once
// A game played by the autoplay bot on the backend the flags choose (headless, a screenshot
// run, or a window to watch it in).
#include "Flags.h"

int RunAutoplay(const Flags& flags);
