#pragma once
// The save file "Game.weeklyhow" in the data folder: written whole and atomically after
// every step, read back at start. A file that is there but cannot be read is moved aside
// (never overwritten) and the game goes on with a fresh record.
#include <filesystem>
#include <optional>
#include <string_view>

#include "game/kingdom/UserData.h"

class FileUtilities {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "Game.weeklyhow";

    static std::filesystem::path SavePath();

    // Logs "save data at <path>" and replaces the file with `data`. False, with an error
    // line, when it could not; the previous save then stands whole.
    static bool SaveUserData(const UserData& data);

    // The stored record. Absent when there is no file (logging "Error: Save file not found
    // in <path>") or when the file cannot be read or holds no UserData (it is moved aside and
    // one error line says where).
    static std::optional<UserData> LoadUserData();

    static bool FileSaveExist();

    // What GameSystem needs at start (after its own "This is load userdata" line): removes
    // what a cut-short save left behind, then gives the stored record, or a fresh one that is
    // written at once when there was no save or it could not be read.
    static UserData LoadOrCreateUserData();
};
