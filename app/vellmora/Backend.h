#pragma once
// Chooses the platform backend: the window when one can be opened, headless otherwise.
#include <memory>

#include "Flags.h"
#include "engine/platform/PlatformBackend.h"

std::unique_ptr<engine::PlatformBackend> CreateBackend(const Flags& flags);
