#pragma once
// The save and the preferences in the browser's persistent storage. The page mounts an
// IndexedDB-backed folder and fills it from the database before the game starts (pre.js);
// here every atomic write, once its rename is flushed, is also written through to the
// database, so a reload or a closed tab continues from exactly the last save.
#include <filesystem>

namespace web {

// The folder the page mounted for the game's data (empty folder, memory only, when the page
// runs the bot: a bot's game never touches the player's save).
std::filesystem::path DataFolder();

// From now on each completed atomic write is synced to the database.
void SyncAfterEachSave();

}  // namespace web
