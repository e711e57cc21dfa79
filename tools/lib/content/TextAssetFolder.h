#pragma once
// Text assets in a folder, found by resource name as the game asks for them: the file name
// itself, or the name followed by one extension ("Vellmora - Event2_vi.tsv" answers
// "Vellmora - Event2_vi").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kingdom/KingdomTables.h"

class TextAssetFolder {
public:
    explicit TextAssetFolder(std::filesystem::path folder);

    bool Exists() const;
    // The file of the asset, or nothing. An exact name wins over a name with an extension;
    // among several extensions the first in name order wins.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    // A resolver for KingdomTables::Load that reads from this folder.
    KingdomTables::TextResolver Resolver() const;

private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;  // sorted by name
};
