/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 * Put, Get and Listing let a test set up files and look at what is left, and copying is barred so
 * that one object owns the folder.
 */
#pragma once
// Test helper: a fresh empty folder under the system's temporary folder, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <algorithm>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellmora-test-XXXXXX").string();
        // mkdtemp fills in the X's inside pattern itself; if it fails, path_ stays empty.
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void Put(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before Put returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Get(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names of the entries, sorted.
    std::string Listing() const {
        std::string names;
        std::error_code ec;
        std::vector<std::string> all;
        for (const auto& e : std::filesystem::directory_iterator(path_, ec))
            all.push_back(e.path().filename().string());
        std::sort(all.begin(), all.end());
        // Every name is followed by a space, the last too: files b and a give "a b ".
        for (const auto& n : all) names += n + " ";
        return names;
    }

private:
    std::filesystem::path path_;
};
