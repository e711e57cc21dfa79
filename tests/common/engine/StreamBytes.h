#pragma once
// Test helper: assembles [MS-NRBF] bytes by hand, so tests can state exactly what a stream
// holds, including what no writer would produce.
#include <cstdint>
#include <string>
#include <string_view>

class StreamBytes {
public:
    StreamBytes& Byte(std::uint8_t b) {
        bytes_.push_back(static_cast<char>(b));
        return *this;
    }
    StreamBytes& Int32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    StreamBytes& Raw(std::string_view raw) {
        bytes_.append(raw);
        return *this;
    }
    // A length-prefixed string.
    StreamBytes& Text(std::string_view text) {
        auto n = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            Byte(n ? b | 0x80 : b);
        } while (n);
        return Raw(text);
    }

    StreamBytes& Header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
        return Byte(0).Int32(rootId).Int32(-1).Int32(major).Int32(minor);
    }
    StreamBytes& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).Text(name); }
    StreamBytes& String(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).Text(text); }
    StreamBytes& Reference(std::int32_t id) { return Byte(9).Int32(id); }
    StreamBytes& Null() { return Byte(10); }
    StreamBytes& End() { return Byte(11); }

    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};

// The class the reader's and writer's tests share: "Box" { Int32 n; String s; Box next } of
// library 2, opened as object `id`.
inline StreamBytes& BoxClass(StreamBytes& b, std::int32_t id) {
    return b.Byte(5)
        .Int32(id)
        .Text("Box")
        .Int32(3)
        .Text("n")
        .Text("s")
        .Text("next")
        .Byte(0)
        .Byte(1)
        .Byte(4)
        .Byte(8)
        .Text("Box")
        .Int32(2)
        .Int32(2);
}
