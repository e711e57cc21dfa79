#pragma once
// The command line of vellmora-content: "dump RESOURCES_DIR [--lang CODE]", "lint RESOURCES_DIR"
// and "simulate RESOURCES_DIR [flags]". Kept apart from main() so its output and exit codes can
// be tested.
#include <ostream>
#include <string>
#include <vector>

class ContentCommand {
public:
    // 0 when done (lint: no errors), 1 when lint found errors or the folder is unusable,
    // 2 for a command line that makes no sense.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
