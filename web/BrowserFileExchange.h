#pragma once
// Files between the player and the page: a download of the bytes, and a file picked for
// upload, read and handed back to the game on a later frame.
#include "engine/platform/FileExchange.h"

namespace web {

class BrowserFileExchange : public engine::FileExchange {
public:
    std::optional<std::string> Offer(std::string_view name, std::string_view bytes) override;
    void Ask(std::string_view name, std::size_t maxBytes, std::function<void(std::string bytes)> received) override;

    // Installs the page's exchange for the rest of the run.
    static void Use();
};

}  // namespace web
