#pragma once
// Handing a file to the player and taking one from them, to carry a save between devices.
// In the browser that is a download and a file picked for upload (the web layer installs
// its own); on the desktop a file of that name in the player's downloads folder.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileExchange {
public:
    virtual ~FileExchange() = default;

    // Gives the player `bytes` as a file called `name`. Where it went, for the player to be
    // told (a path; empty when the platform says nothing more than "downloaded"), or nothing
    // with one error line when it cannot.
    virtual std::optional<std::string> Offer(std::string_view name, std::string_view bytes);
    // Asks the player for a file of at most `maxBytes`; `received` gets its bytes, now or
    // later (after a browser's file picker), or never when the player picks none or a larger
    // one (logged). On the desktop the file is `name` in the downloads folder.
    virtual void Ask(std::string_view name, std::size_t maxBytes, std::function<void(std::string bytes)> received);

    // The desktop's folder: $XDG_DOWNLOAD_DIR, else ~/Downloads when it exists, else the
    // data folder.
    static std::filesystem::path DesktopFolder();

    // The exchange in use: the desktop's unless a platform or a test installed another.
    static FileExchange& Current();
    // Installs `exchange` (not owned) until the next call; nullptr restores the desktop's.
    static void Install(FileExchange* exchange);
};

}  // namespace engine
