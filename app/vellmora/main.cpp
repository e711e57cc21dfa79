#include <cstdio>
#include <string>
#include <vector>

#include "Flags.h"
#include "Game.h"

int main(int argc, char** argv) {
    std::string error;
    const auto flags = ParseFlags(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!flags) {
        std::fprintf(stderr, "vellmora: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (flags->help) {
        std::fputs(FlagsHelp().c_str(), stdout);
        return 0;
    }
    if (flags->version) {
        std::printf("vellmora %s\n", VELLMORA_VERSION);
        return 0;
    }
    return RunGame(*flags);
}
