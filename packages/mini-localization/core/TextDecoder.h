#pragma once
// Turns the bytes of a text asset into UTF-8 text. A byte-order mark at the start names the
// encoding (UTF-8, UTF-16 or UTF-32, either byte order) and is dropped; without one the bytes
// are read as UTF-8. Units that cannot be read become U+FFFD.
#include <string>
#include <string_view>

namespace Korvane::MiniLocalization {

struct TextDecoder {
    static std::string GetTextWithoutBOM(std::string_view bytes);
};

}  // namespace Korvane::MiniLocalization
