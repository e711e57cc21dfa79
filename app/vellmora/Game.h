#pragma once
// Starts the engine with the flags, opens the loading scene and runs the frame loop.
#include "Flags.h"

int RunGame(const Flags& flags);
