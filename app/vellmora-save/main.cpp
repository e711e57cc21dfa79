// vellmora-save dump FILE              the save as JSON on standard output
// vellmora-save write JSON_FILE OUT    the save the JSON describes (missing fields: start values)
// Exit 0 on success; 1 with one line on standard error when a file cannot be used; 2 on
// wrong usage.
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"
#include "game/kingdom/save/SaveCodec.h"
#include "tools/lib/save/UserDataJson.h"

namespace {

// Saves and their JSON are far below this; anything larger is refused unread.
constexpr std::size_t MAX_INPUT_BYTES = 64u << 20;

int Fail(const std::string& message) {
    std::fprintf(stderr, "vellmora-save: %s\n", engine::OneLine(message).c_str());
    return 1;
}

int Dump(const std::string& file) {
    std::string reason;
    std::optional<std::string> bytes = engine::ReadWholeFile(file, MAX_INPUT_BYTES, &reason);
    if (!bytes) return Fail("cannot read " + file + ": " + reason);
    UserDataReadResult read = SaveCodec::Decode(*bytes);
    if (!read.data) return Fail(file + " is not a readable save: " + read.error);
    std::string json = UserDataJson::ToJson(*read.data).dump(2);
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int Write(const std::string& jsonFile, const std::string& out) {
    std::string reason;
    std::optional<std::string> text = engine::ReadWholeFile(jsonFile, MAX_INPUT_BYTES, &reason);
    if (!text) return Fail("cannot read " + jsonFile + ": " + reason);
    std::optional<nlohmann::ordered_json> json = UserDataJson::Parse(*text);
    if (!json) return Fail(jsonFile + " is not valid JSON");
    std::string error;
    std::optional<UserData> data = UserDataJson::FromJson(*json, error);
    if (!data) return Fail(jsonFile + ": " + error);
    // The folder's one writer, as a game would be: a running game's save is not written in
    // turns with it.
    std::filesystem::path folder = std::filesystem::absolute(out).parent_path();
    std::string whyNot;
    std::optional<engine::FolderLock> lock = engine::FolderLock::Take(folder, whyNot);
    if (!lock) return Fail("cannot write into " + folder.string() + ": " + whyNot);
    // The write's own failure line is the one line on standard error.
    engine::Log::SetEcho(false);
    std::string failure;
    int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error && failure.empty()) failure = line.text;
    });
    bool written = engine::WriteFileAtomic(out, SaveCodec::Encode(*data));
    engine::Log::RemoveSink(sink);
    return written ? 0 : Fail(failure);
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc == 3) return Dump(argv[2]);
    if (command == "write" && argc == 4) return Write(argv[2], argv[3]);
    std::fprintf(stderr, "usage: vellmora-save dump FILE\n       vellmora-save write JSON_FILE OUT_FILE\n");
    return 2;
}
