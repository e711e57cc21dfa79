#include <cstdio>
#include <string>
#include <vector>

#include "Flags.h"
#include "Game.h"
#ifdef __EMSCRIPTEN__
#include "web/BrowserPage.h"
#endif

int main(int argc, char** argv) {
    std::string error;
    std::vector<std::string> arguments(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
    arguments = ArgumentsFromQuery(web::PageQuery());  // a page is given its flags in its address
#endif
    const auto flags = ParseFlags(arguments, error);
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
#ifdef __EMSCRIPTEN__
    // A page's run ends here only for the bot (or a failure): say so, as an exit code would.
    const int exitCode = RunGame(*flags);
    std::fprintf(stderr, "[vellmora] exit %d\n", exitCode);
    return exitCode;
#else
    return RunGame(*flags);
#endif
}
