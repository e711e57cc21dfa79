#include "web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/storage/FileOps.h"

namespace web {
namespace {

// clang-format off
EM_JS(void, SyncToDatabaseJs, (), {
    if (Module.vellmoraSync) Module.vellmoraSync();
});
// clang-format on

// The real file operations, but for the folder flush that ends an atomic write (the new
// file is in place): in the browser the folder lives in memory, and flushing it means writing
// it to the database.
class SyncingFileOps : public engine::FileOps {
public:
    void FlushFolder(const std::filesystem::path&, std::error_code& ec) override {
        ec.clear();
        SyncToDatabaseJs();
    }
};

}  // namespace

std::filesystem::path DataFolder() { return "/vellmora"; }

void SyncAfterEachSave() {
    static SyncingFileOps ops;
    engine::FileOps::Install(&ops);
}

}  // namespace web
