#pragma once
// The output of the writer: little-endian values and length-prefixed strings appended to a
// buffer that grows in large steps, so that each small value is a plain store.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::nrbf {

// Values are copied as they lie in memory, which is the stream's byte order on every
// platform the game runs on.
static_assert(std::endian::native == std::endian::little);

class ByteWriter {
public:
    explicit ByteWriter(std::size_t expected) { bytes_.resize(expected < 64 ? 64 : expected); }

    void Byte(std::uint8_t b) { *Room(1) = static_cast<char>(b); }
    // A byte and the 32-bit values after it, the shape of most records, in one go.
    template <class... Int32s>
    void ByteAndInt32s(std::uint8_t b, Int32s... values) {
        char* out = Room(1 + 4 * sizeof...(values));
        *out++ = static_cast<char>(b);
        ((std::memcpy(out, &values, 4), out += 4), ...);
    }
    // A primitive of 1, 2, 4 or 8 bytes; each width is one fixed-size store.
    void Raw(std::uint64_t bits, int size) {
        switch (size) {
            case 1: return Fixed<1>(bits);
            case 2: return Fixed<2>(bits);
            case 4: return Fixed<4>(bits);
            case 8: return Fixed<8>(bits);
            default: return;  // a kind without a fixed width writes nothing
        }
    }
    void Int32(std::int32_t v) { Fixed<4>(static_cast<std::uint32_t>(v)); }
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
    // The low SIZE bytes of a little-endian value are its first ones.
    template <int SIZE>
    void Fixed(std::uint64_t bits) {
        std::memcpy(Room(SIZE), &bits, SIZE);
    }

    // Room for `count` more bytes, counted as used. Inline but for the rare growth.
    char* Room(std::size_t count) {
        if (used_ + count > bytes_.size()) Grow(count);
        char* out = bytes_.data() + used_;
        used_ += count;
        return out;
    }
    [[gnu::noinline]] void Grow(std::size_t count) { bytes_.resize(2 * bytes_.size() + count); }

    std::string bytes_;
    std::size_t used_ = 0;
};

}  // namespace engine::nrbf
