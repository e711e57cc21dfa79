#pragma once
// A bounded cursor over untrusted bytes. Reads past the end or malformed values put it in a
// failed state holding the first error (later reads give zeros), so callers check once per
// record instead of after every field.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::nrbf {

// Values are copied as they lie in the stream, which is memory's byte order on every
// platform the game runs on.
static_assert(std::endian::native == std::endian::little);

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Marks where the record being read starts; failures name that position.
    void Mark() { mark_ = offset_; }
    std::size_t MarkedOffset() const { return mark_; }
    // Records the first failure, with the position of the marked record (or the one given).
    void Fail(std::string_view message) { FailAt(mark_, message); }
    void FailAt(std::size_t offset, std::string_view message);

    // Inline: these run for every value of a stream.
    std::uint8_t Byte() {
        if (!Need(1)) return 0;
        return static_cast<std::uint8_t>(bytes_[offset_++]);
    }
    // A primitive of 1, 2, 4 or 8 bytes; each width is one fixed-size load.
    std::uint64_t Raw(int size) {
        switch (size) {
            case 1: return Fixed<1>();
            case 2: return Fixed<2>();
            case 4: return Fixed<4>();
            case 8: return Fixed<8>();
            default: return 0;  // a kind without a fixed width reads nothing
        }
    }
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed<4>())); }
    // A length-prefixed UTF-8 string: a 7-bit length of at most 5 bytes, then the bytes.
    std::string_view String();

private:
    // A little-endian value's first SIZE bytes are its low ones.
    template <int SIZE>
    std::uint64_t Fixed() {
        if (!Need(SIZE)) return 0;
        std::uint64_t value = 0;
        std::memcpy(&value, bytes_.data() + offset_, SIZE);
        offset_ += SIZE;
        return value;
    }

    bool Need(std::size_t count) {
        if (!Failed() && Remaining() >= count) return true;
        if (!Failed()) Fail("the stream ends inside a record");
        return false;
    }

    std::string_view bytes_;
    std::size_t offset_ = 0;
    std::size_t mark_ = 0;
    std::string error_;
};

}  // namespace engine::nrbf
