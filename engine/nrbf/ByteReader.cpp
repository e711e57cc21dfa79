/*
 * Holds the first-failure record and the string decoder, whose results are views into the input
 * bytes, not copies.
 */
#include "engine/nrbf/ByteReader.h"

#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

void ByteReader::FailAt(std::size_t offset, std::string_view message) {
    if (Failed()) return;
    error_ = "at byte " + std::to_string(offset) + ": " + std::string(message);
}

std::string_view ByteReader::String() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = Byte();
        if (Failed()) return {};
        // The fifth byte supplies bits 28 to 30, so 0x07 is its largest value; refusing more also
        // rules out a sixth byte.
        if (i == 4 && b > 0x07) {
            Fail("a string length is longer than 5 bytes or above 2^31 - 1");
            return {};
        }
        // Low groups come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if (b < 0x80) break;
    }
    if (length > Remaining()) {
        Fail("a string of " + std::to_string(length) + " bytes is longer than the rest of the stream");
        return {};
    }
    std::string_view text = bytes_.substr(offset_, length);
    if (!IsValidUtf8(text)) {
        Fail("a string is not valid UTF-8");
        return {};
    }
    offset_ += length;
    return text;
}

}  // namespace engine::nrbf
