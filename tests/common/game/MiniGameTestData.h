#pragma once
// The speech's fixture tables, as the popup would read them from the resources.
#include <fstream>
#include <sstream>
#include <string>

namespace testdata {

inline std::string MiniGameFixture(const std::string& name) {
    std::ifstream in(std::string(VELLMORA_FIXTURES_DIR) + "/minigame/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testdata
