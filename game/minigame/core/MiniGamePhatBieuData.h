#pragma once
// One known sentence of the speech and the crowd's reaction to it. A line of the sentence
// file too short to hold both leaves both absent, and such an entry matches nothing.
#include <optional>
#include <string>

struct MiniGamePhatBieuData {
    std::optional<std::string> fullSentense;
    std::optional<std::string> reaction;  // "applause", "sad", or anything else (puzzlement)
};
