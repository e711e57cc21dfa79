/*
 * Lists the regular files of a folder once, at construction, and answers later lookups from that
 * sorted list. Only Read opens a file, so one added to the folder afterwards is not found.
 */
#include "tools/lib/content/TextAssetFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

TextAssetFolder::TextAssetFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    // With the error code, a missing folder gives no entries instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) files_.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the choice among several extensions
    // repeatable.
    std::sort(files_.begin(), files_.end());
}

bool TextAssetFolder::Exists() const {
    std::error_code error;
    return std::filesystem::is_directory(folder_, error);
}

std::optional<std::filesystem::path> TextAssetFolder::Find(std::string_view name) const {
    for (const auto& file : files_)
        if (file.filename().string() == name) return file;
    for (const auto& file : files_)
        if (file.has_extension() && file.stem().string() == name) return file;
    return std::nullopt;
}

std::optional<std::string> TextAssetFolder::Read(std::string_view name) const {
    std::optional<std::filesystem::path> file = Find(name);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The resolver holds a pointer to this object, which must stay alive and in place while the
// resolver is in use.
KingdomTables::TextResolver TextAssetFolder::Resolver() const {
    return [this](std::string_view name) { return Read(name); };
}
