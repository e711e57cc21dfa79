#pragma once
// A throwaway resources folder for one test: write files into it, point Resources at it.
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class TempResources {
public:
    TempResources();
    ~TempResources();
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes `text` to a path below the folder ("scenes/Game.json"), making folders as needed.
    void Write(std::string_view relativePath, std::string_view text) const;
    // Makes Resources (and the scene build list) read from this folder.
    void Use() const;

private:
    std::filesystem::path root_;
};

}  // namespace testing_support
