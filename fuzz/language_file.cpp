// The language file reader on arbitrary bytes: a file, then after a NUL byte the text of an
// online override. No input may crash, hang or grow without bound, and whatever is read must
// come out as valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "packages/mini-localization/core/LocalizationTable.h"
#include "packages/mini-localization/core/Utf8.h"

using namespace Korvane::MiniLocalization;

namespace {

void RequireValidUtf8(std::string_view text) {
    if (Utf8::Valid(text) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\0');
    std::string_view file = input.substr(0, split);
    std::string_view onlineXml = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    LocalizationTable table;
    table.Load(SystemLanguage::Vietnamese, file, onlineXml);
    table.ApplyOverride(SystemLanguage::Vietnamese, onlineXml);
    for (const auto& [key, text] : table.Texts()) {
        RequireValidUtf8(key);
        RequireValidUtf8(text);
        if (table.GetText(key) != (key.empty() ? key : text)) std::abort();
    }
    return 0;
}
