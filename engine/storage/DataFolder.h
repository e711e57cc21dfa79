#pragma once
// The per-user folder where the save file and the preferences live.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // Chooses the folder (the --data-dir flag). Without a call, the per-user default is used:
    // $XDG_DATA_HOME/vellmora, else ~/.local/share/vellmora.
    static void Set(const std::filesystem::path& folder);
    static const std::filesystem::path& Path();
    // Creates the folder when missing; false (with one error line) when that fails.
    static bool Ensure();
};

}  // namespace engine
