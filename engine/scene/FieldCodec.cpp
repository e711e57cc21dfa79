/*
 * Converts the basic field types, vectors, colours and named resources between JSON and C++
 * values. Each Read checks the JSON first and either stores a value and returns true, or reports
 * through the context what was expected and what it got, leaving the field as it was. The resource
 * types share one reader that differs only in the loader and in the wording of the error. Some
 * types accept more than one form but are written in a single one, so a file that is read and
 * written again may look different while meaning the same.
 */
#include "engine/scene/FieldCodec.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Fills only as many elements of `out` as the array holds, so callers that allow a shorter array
// preset the rest with defaults. `out` needs room for maxCount floats. It may be partly written on
// failure, which is why callers pass a local buffer.
bool ReadFloats(const Json& value, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

bool ParseHexColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Each pass reads two digits after the '#'. Length 7 gives three passes and length 9 gives
    // four: "#ff8000" becomes 255, 128, 0 with alpha left at 255.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        auto [end, error] = std::from_chars(begin, begin + 2, channels[i], 16);
        // from_chars stops quietly at the first character that is not a digit, so "1g" would pass
        // as 1 without the check on the end position.
        if (error != std::errc() || end != begin + 2) return false;
    }
    out = Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string HexColor(const Color& c) {
    static const char* digits = "0123456789abcdef";
    std::string text = "#";
    for (float v : {c.r, c.g, c.b, c.a}) {
        // The high four bits give the first digit and the low four the second: 128 is 0x80,
        // written "80". Alpha is always included, so the text has nine characters.
        std::uint8_t b = Color::ToByte(v);
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// A resource field: a name (loaded by `load`; a missing resource leaves the field empty with a
// warning from Resources) or null.
template <class Handle, class Load>
bool ReadResource(const Json& value, Handle& out, ReadContext& context, std::string_view what, Load load) {
    if (value.is_null()) {
        out = nullptr;
        return true;
    }
    if (!value.is_string()) return context.Fail("expected " + std::string(what) + " name, got " + value.dump());
    // The result is stored unchecked and the read still succeeds, so a missing resource does not
    // stop the file from loading.
    out = load(value.get_ref<const std::string&>());
    return true;
}

// Writes the name that ReadResource would load, or null for an empty handle. It needs a `name`
// data member on the resource.
template <class Handle>
Json WriteName(const Handle& value) {
    return value ? Json(value->name) : Json(nullptr);
}

}  // namespace

// The names A and B give "one of A, B".
std::string DescribeChoices(const std::vector<std::string_view>& names) {
    std::string text = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    return text;
}

std::string_view FieldCodec<int>::TypeName() { return "int"; }
bool FieldCodec<int>::Read(const Json& value, int& out, ReadContext& context) {
    // Goes by how the number is written: 3 is accepted, 3.0 is not.
    if (value.is_number_integer()) {
        // Read into a wider type first, so that 3000000000 is refused by the range check instead
        // of being cut down to some other int.
        const auto wide = value.get<long long>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(wide);
            return true;
        }
    }
    return context.Fail("expected an integer, got " + value.dump());
}
Json FieldCodec<int>::Write(const int& value, WriteContext&) { return value; }

std::string_view FieldCodec<float>::TypeName() { return "float"; }
bool FieldCodec<float>::Read(const Json& value, float& out, ReadContext& context) {
    // Integers count as numbers here, so a file may write 2 for 2.0.
    if (!value.is_number()) return context.Fail("expected a number, got " + value.dump());
    out = value.get<float>();
    return true;
}
Json FieldCodec<float>::Write(const float& value, WriteContext&) { return value; }

std::string_view FieldCodec<bool>::TypeName() { return "bool"; }
bool FieldCodec<bool>::Read(const Json& value, bool& out, ReadContext& context) {
    if (!value.is_boolean()) return context.Fail("expected true or false, got " + value.dump());
    out = value.get<bool>();
    return true;
}
Json FieldCodec<bool>::Write(const bool& value, WriteContext&) { return value; }

std::string_view FieldCodec<std::string>::TypeName() { return "string"; }
bool FieldCodec<std::string>::Read(const Json& value, std::string& out, ReadContext& context) {
    if (!value.is_string()) return context.Fail("expected a string, got " + value.dump());
    out = value.get<std::string>();
    return true;
}
Json FieldCodec<std::string>::Write(const std::string& value, WriteContext&) { return value; }

std::string_view FieldCodec<Vector2>::TypeName() { return "Vector2"; }
bool FieldCodec<Vector2>::Read(const Json& value, Vector2& out, ReadContext& context) {
    float v[2];
    if (!ReadFloats(value, 2, 2, v)) return context.Fail("expected [x, y], got " + value.dump());
    out = {v[0], v[1]};
    return true;
}
Json FieldCodec<Vector2>::Write(const Vector2& value, WriteContext&) { return Json::array({value.x, value.y}); }

std::string_view FieldCodec<Vector3>::TypeName() { return "Vector3"; }
bool FieldCodec<Vector3>::Read(const Json& value, Vector3& out, ReadContext& context) {
    // z is preset to 0, so [1, 2] reads as (1, 2, 0).
    float v[3] = {0, 0, 0};
    if (!ReadFloats(value, 2, 3, v)) return context.Fail("expected [x, y] or [x, y, z], got " + value.dump());
    out = {v[0], v[1], v[2]};
    return true;
}
Json FieldCodec<Vector3>::Write(const Vector3& value, WriteContext&) {
    return Json::array({value.x, value.y, value.z});
}

std::string_view FieldCodec<Color>::TypeName() { return "Color"; }
bool FieldCodec<Color>::Read(const Json& value, Color& out, ReadContext& context) {
    // A string that is no valid hex colour falls through to ReadFloats, which refuses anything but
    // an array, so both forms end in the same error message.
    if (value.is_string() && ParseHexColor(value.get_ref<const std::string&>(), out)) return true;
    // Only alpha can keep its preset of 1, as at least three numbers are required.
    float v[4] = {1, 1, 1, 1};
    if (ReadFloats(value, 3, 4, v)) {
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return context.Fail("expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)], got " + value.dump());
}
// Written as hex text even when it was read from an array, which leaves eight bits for each
// channel.
Json FieldCodec<Color>::Write(const Color& value, WriteContext&) { return HexColor(value); }

std::string_view FieldCodec<Sprite>::TypeName() { return "sprite"; }
bool FieldCodec<Sprite>::Read(const Json& value, Sprite& out, ReadContext& context) {
    // The text fills the error message: the number 5 gives "expected a sprite name, got 5".
    return ReadResource(value, out, context, "a sprite", Resources::LoadSprite);
}
Json FieldCodec<Sprite>::Write(const Sprite& value, WriteContext&) { return WriteName(value); }

std::string_view FieldCodec<AudioClip>::TypeName() { return "audio clip"; }
bool FieldCodec<AudioClip>::Read(const Json& value, AudioClip& out, ReadContext& context) {
    return ReadResource(value, out, context, "an audio clip", Resources::LoadAudioClip);
}
Json FieldCodec<AudioClip>::Write(const AudioClip& value, WriteContext&) { return WriteName(value); }

std::string_view FieldCodec<Font>::TypeName() { return "font"; }
bool FieldCodec<Font>::Read(const Json& value, Font& out, ReadContext& context) {
    return ReadResource(value, out, context, "a font", Resources::LoadFont);
}
Json FieldCodec<Font>::Write(const Font& value, WriteContext&) { return WriteName(value); }

std::string_view FieldCodec<TextAsset>::TypeName() { return "text asset"; }
bool FieldCodec<TextAsset>::Read(const Json& value, TextAsset& out, ReadContext& context) {
    return ReadResource(value, out, context, "a text asset", Resources::LoadText);
}
Json FieldCodec<TextAsset>::Write(const TextAsset& value, WriteContext&) { return WriteName(value); }

std::string_view FieldCodec<Template>::TypeName() { return "template"; }
bool FieldCodec<Template>::Read(const Json& value, Template& out, ReadContext& context) {
    // Must come before the load: a template still being loaded that names itself would otherwise
    // ask for itself again. This fails the read, unlike a missing resource, which only leaves the
    // field empty.
    if (value.is_string() && Resources::IsTemplateLoading(value.get_ref<const std::string&>()))
        return context.Fail("template " + value.dump() + " contains itself");
    return ReadResource(value, out, context, "a template", Resources::LoadTemplate);
}
// Does not use WriteName because a template's name is a method, not a data member.
Json FieldCodec<Template>::Write(const Template& value, WriteContext&) {
    return value ? Json(value->name()) : Json(nullptr);
}

}  // namespace engine
