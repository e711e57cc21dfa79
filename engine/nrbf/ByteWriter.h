#pragma once
// The output of the writer: little-endian values and length-prefixed strings appended to a
// buffer that grows in large steps, so that each small value is a plain store.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::nrbf {

class ByteWriter {
public:
    explicit ByteWriter(std::size_t expected) { bytes_.resize(expected < 64 ? 64 : expected); }

    void Byte(std::uint8_t b) { *Room(1) = static_cast<char>(b); }
    void Raw(std::uint64_t bits, int size) {
        char* out = Room(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    void Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
    // A 7-bit length of one to five bytes, then the bytes.
    void String(std::string_view text) {
        char* out = Room(5 + text.size());
        auto length = static_cast<std::uint32_t>(text.size());
        std::size_t n = 0;
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            out[n++] = static_cast<char>(length ? b | 0x80 : b);
        } while (length);
        std::memcpy(out + n, text.data(), text.size());
        used_ -= 5 - n;  // the prefix took fewer than the five bytes made room for
    }

    std::string Take() {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    // Room for `count` more bytes, counted as used.
    char* Room(std::size_t count) {
        if (used_ + count > bytes_.size()) bytes_.resize(2 * bytes_.size() + count);
        char* out = bytes_.data() + used_;
        used_ += count;
        return out;
    }

    std::string bytes_;
    std::size_t used_ = 0;
};

}  // namespace engine::nrbf
