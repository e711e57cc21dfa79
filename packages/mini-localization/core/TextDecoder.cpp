/*
 * Picks a decoder from the byte-order mark, strips the mark and produces UTF-8. The UTF-16 and
 * UTF-32 paths assemble units with Unit and append them as code points; everything else goes
 * through Utf8::Valid.
 */
#include "packages/mini-localization/core/TextDecoder.h"

#include <cstdint>

#include "packages/mini-localization/core/Utf8.h"

namespace Korvane::MiniLocalization {
namespace {

enum class ByteOrder { Little, Big };

// One code unit of `width` bytes at `pos`.
std::uint32_t Unit(std::string_view bytes, std::size_t pos, std::size_t width, ByteOrder order) {
    // The most significant byte is taken first in either order: the little-endian pair 3D D8 is
    // read from its end and gives 0xD83D.
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < width; ++k) {
        std::size_t index = order == ByteOrder::Big ? pos + k : pos + width - 1 - k;
        value = (value << 8) | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

std::string FromUtf16(std::string_view bytes, ByteOrder order) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    for (; pos + 2 <= bytes.size(); pos += 2) {
        char32_t unit = Unit(bytes, pos, 2, order);
        // The length check keeps the second read inside the text; a high surrogate at the very end
        // falls through to the single-unit case.
        if (unit >= 0xD800 && unit <= 0xDBFF && pos + 4 <= bytes.size()) {
            char32_t next = Unit(bytes, pos + 2, 2, order);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step below
                // skips the second half.
                Utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                pos += 2;
                continue;
            }
        }
        Utf8::Append(out, unit);  // a lone surrogate is replaced there
    }
    // An odd last byte cannot form a unit, so it leaves one replacement character.
    if (pos < bytes.size()) Utf8::Append(out, Utf8::REPLACEMENT);
    return out;
}

std::string FromUtf32(std::string_view bytes, ByteOrder order) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    for (; pos + 4 <= bytes.size(); pos += 4) Utf8::Append(out, Unit(bytes, pos, 4, order));
    if (pos < bytes.size()) Utf8::Append(out, Utf8::REPLACEMENT);
    return out;
}

}  // namespace

std::string TextDecoder::GetTextWithoutBOM(std::string_view bytes) {
    // UTF-32 little-endian must be tried before UTF-16 little-endian: its mark begins with it.
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return FromUtf32(bytes.substr(4), ByteOrder::Little);
    // The explicit length is needed: a view of the bare literal would end at its first zero byte,
    // be empty and match any input.
    if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return FromUtf32(bytes.substr(4), ByteOrder::Big);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), ByteOrder::Little);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), ByteOrder::Big);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return Utf8::Valid(bytes);
}

}  // namespace Korvane::MiniLocalization
