#include "Backend.h"

#include <cstdio>

#include "engine/platform/HeadlessBackend.h"

// The window backend plugs in here once it exists; until then every run is headless.
std::unique_ptr<engine::PlatformBackend> CreateBackend(const Flags& flags) {
    if (!flags.headless) std::fprintf(stderr, "No window backend in this build: running headless.\n");
    return std::make_unique<engine::HeadlessBackend>();
}
