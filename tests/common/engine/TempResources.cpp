/*
 * Creates a randomly named folder, fills it on request and deletes it at the end. Resources reads
 * from it only after Use is called.
 */
#include "common/engine/TempResources.h"

#include <fstream>
#include <random>

#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace testing_support {

TempResources::TempResources() {
    std::random_device device;
    root_ = fs::temp_directory_path() / ("vellmora-resources-" + std::to_string(device()));
    fs::create_directories(root_);
}

TempResources::~TempResources() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    fs::remove_all(root_, error);
}

void TempResources::Write(std::string_view relativePath, std::string_view text) const {
    const fs::path file = root_ / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

void TempResources::Use() const { engine::Resources::SetFolder(root_); }

}  // namespace testing_support
