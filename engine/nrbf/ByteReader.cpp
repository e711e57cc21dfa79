#include "engine/nrbf/ByteReader.h"

#include "engine/nrbf/Utf8.h"

namespace engine::nrbf {

void ByteReader::FailAt(std::size_t offset, std::string_view message) {
    if (Failed()) return;
    error_ = "at byte " + std::to_string(offset) + ": " + std::string(message);
}

bool ByteReader::Need(std::size_t count) {
    if (Failed()) return false;
    if (Remaining() < count) {
        Fail("the stream ends inside a record");
        return false;
    }
    return true;
}

std::uint8_t ByteReader::Byte() {
    if (!Need(1)) return 0;
    return static_cast<std::uint8_t>(bytes_[offset_++]);
}

std::uint64_t ByteReader::Raw(int size) {
    if (!Need(static_cast<std::size_t>(size))) return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[offset_ + i])) << (8 * i);
    offset_ += static_cast<std::size_t>(size);
    return value;
}

std::int32_t ByteReader::Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }

std::string_view ByteReader::String() {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        std::uint8_t b = Byte();
        if (Failed()) return {};
        if (i == 4 && b > 0x07) {
            Fail("a string length is longer than 5 bytes or above 2^31 - 1");
            return {};
        }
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
