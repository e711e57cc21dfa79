/*
 * Finds a picture's pixel size without decoding it, and applies the optional settings stored
 * beside it. ReadSpriteSize picks a PNG or SVG reader by extension, and both answer nullopt for
 * input they can't use. The size limit and the sidecar are separate calls that share no state with
 * the readers.
 */
#include "engine/resources/SpriteSize.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Json.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// "120", "120px" or "120.5"; anything else (percentages, other units) is not a size.
std::optional<float> PixelLength(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || value <= 0) return std::nullopt;
    const std::string unit = end;
    // strtof stops at the first character that is not part of the number, so the rest is the unit:
    // "50%" leaves "%" and fails.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

std::optional<Vector2> SvgSize(const fs::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return std::nullopt;
    pugi::xml_node svg = doc.child("svg");
    if (!svg) return std::nullopt;
    auto width = PixelLength(svg.attribute("width").value());
    auto height = PixelLength(svg.attribute("height").value());
    // Both lengths are needed: width="100%" with height="50" drops to the viewBox rather than
    // mixing the two sources.
    if (width && height) return Vector2{*width, *height};
    // Split on whitespace, so "0 0 64 32" gives 64 x 32. A missing attribute reads as empty text
    // and fails the first extraction.
    std::istringstream viewBox(svg.attribute("viewBox").value());
    float x, y, w, h;
    if (viewBox >> x >> y >> w >> h && w > 0 && h > 0) return Vector2{w, h};
    return std::nullopt;
}

std::optional<Vector2> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Signature (8 bytes), chunk length (4), chunk type (4), width (4) and height (4); a shorter
    // file fails the read.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header) || std::string(header + 12, header + 16) != "IHDR")
        return std::nullopt;
    // PNG stores integers high byte first, so 00 00 01 2C gives 300 whatever the machine's own
    // byte order.
    auto big = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
    };
    const std::uint32_t w = big(16), h = big(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

std::optional<Vector2> ReadSpriteSize(const fs::path& file) {
    return file.extension() == ".png" ? PngSize(file) : SvgSize(file);
}

bool SpriteSizeAllowed(Vector2 size, const std::string& what) {
    if (size.x <= MAX_SPRITE_SIDE && size.y <= MAX_SPRITE_SIDE) return true;
    char claim[96];
    // Cuts the text to the buffer, since a float taken from an SVG can print as many as 39 digits.
    std::snprintf(claim, sizeof claim, "%.0f x %.0f pixels, more than %d a side", static_cast<double>(size.x),
                  static_cast<double>(size.y), MAX_SPRITE_SIDE);
    Log::Error("Refused the sprite " + what + ": its header claims " + claim);
    return false;
}

void ApplySpriteSidecar(const fs::path& file, SpriteAsset& sprite) {
    const fs::path sidecar = file.parent_path() / (file.stem().string() + ".json");
    std::error_code error;
    if (!fs::exists(sidecar, error)) return;
    std::optional<std::string> text = ReadWholeFile(sidecar);
    // With exceptions off, bad JSON parses to a discarded value, and an unreadable file gives
    // null. Neither is an object, so both end in the error below.
    Json doc = text ? Json::parse(*text, nullptr, false) : Json();
    auto number = [](const Json& v) { return v.is_number(); };
    // Both settings are checked before either is applied, so a bad pixelsPerUnit leaves the pivot
    // alone too. An absent setting counts as valid.
    const bool pivotOk =
        doc.is_object() && (!doc.contains("pivot") || (doc["pivot"].is_array() && doc["pivot"].size() == 2 &&
                                                       number(doc["pivot"][0]) && number(doc["pivot"][1])));
    const bool ppuOk = doc.is_object() && (!doc.contains("pixelsPerUnit") ||
                                           (number(doc["pixelsPerUnit"]) && doc["pixelsPerUnit"].get<float>() > 0));
    if (!pivotOk || !ppuOk) {
        Log::Error("Ignored the sprite settings " + sidecar.filename().string() +
                   ": expected {\"pivot\": [x, y], \"pixelsPerUnit\": n}");
        return;
    }
    if (doc.contains("pivot")) sprite.pivot = {doc["pivot"][0].get<float>(), doc["pivot"][1].get<float>()};
    if (doc.contains("pixelsPerUnit")) sprite.pixelsPerUnit = doc["pixelsPerUnit"].get<float>();
}

}  // namespace engine
