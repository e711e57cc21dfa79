#include "web/BrowserFileExchange.h"

#include <emscripten.h>

#include <map>

namespace {

// What waits for a picked file, by the number the page hands back; the page reads the file
// into `upload` and then calls the game.
std::map<int, std::function<void(std::string)>>& Waiting() {
    static std::map<int, std::function<void(std::string)>> waiting;
    return waiting;
}
std::string& Upload() {
    static std::string upload;
    return upload;
}

}  // namespace

extern "C" {

// The page's way back in: room for the picked file, then the call that it is there.
EMSCRIPTEN_KEEPALIVE char* vellmora_upload_buffer(int size) {
    Upload().assign(static_cast<std::size_t>(size), '\0');
    return Upload().data();
}

EMSCRIPTEN_KEEPALIVE void vellmora_upload_received(int request) {
    auto found = Waiting().find(request);
    if (found == Waiting().end()) return;
    auto received = std::move(found->second);
    Waiting().erase(found);
    received(std::move(Upload()));
    Upload().clear();
}

}  // extern "C"

namespace {

// clang-format off
EM_JS(void, DownloadJs, (const char* name, const char* bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: "application/octet-stream" });
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

// A file input opened from the frame after the tap (browsers allow it in a tap's wake).
EM_JS(void, PickJs, (int request, double maxBytes), {
    const input = document.createElement("input");
    input.type = "file";
    input.addEventListener("change", () => {
        const file = input.files && input.files[0];
        if (!file) return;
        if (file.size > maxBytes) {
            console.warn("[vellmora] " + file.name + " is too large for a save (" + file.size + " bytes)");
            return;
        }
        file.arrayBuffer().then((buffer) => {
            const bytes = new Uint8Array(buffer);
            const room = _vellmora_upload_buffer(bytes.length);
            HEAPU8.set(bytes, room);
            _vellmora_upload_received(request);
        });
    });
    input.click();
});
// clang-format on

}  // namespace

namespace web {

std::optional<std::string> BrowserFileExchange::Offer(std::string_view name, std::string_view bytes) {
    const std::string file(name);
    DownloadJs(file.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    return std::string();  // the browser says where its downloads go
}

void BrowserFileExchange::Ask(std::string_view, std::size_t maxBytes, std::function<void(std::string bytes)> received) {
    static int next = 0;
    const int request = ++next;
    Waiting()[request] = std::move(received);
    PickJs(request, static_cast<double>(maxBytes));
}

void BrowserFileExchange::Use() {
    static BrowserFileExchange exchange;
    engine::FileExchange::Install(&exchange);
}

}  // namespace web
