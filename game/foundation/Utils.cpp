/*
 * Cleans text keys, reads true/false history entries by them, finds scene objects by name and
 * measures distances. Value and ValueMultiple pass their keys through CleanKey, so stray white
 * space or line breaks in a table cell do not cause a miss. The lookups by name written out here
 * log an error on a miss and return null instead of throwing. GetObjectWithPath keeps its split
 * path in a list shared by all callers.
 */
#include "game/foundation/Utils.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

// Length of the UTF-8 encoded white-space character starting at `pos`, or 0. Covers the
// Unicode White_Space set, so a key pasted from a spreadsheet with a no-break space still
// names its event.
std::size_t WhiteSpaceAt(std::string_view s, std::size_t pos) {
    // Reading past the end gives 0, which matches no test below. A sequence cut short is therefore
    // not taken for white space, and Trim's first loop stops on an empty view.
    auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    unsigned char c = byte(pos);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c == 0xC2 && (byte(pos + 1) == 0x85 || byte(pos + 1) == 0xA0)) return 2;
    if (c == 0xE1 && byte(pos + 1) == 0x9A && byte(pos + 2) == 0x80) return 3;
    if (c == 0xE2 && byte(pos + 1) == 0x80) {
        unsigned char t = byte(pos + 2);
        // E2 80 80 to E2 80 8A encode U+2000 to U+200A; the last bytes A8, A9 and AF give U+2028,
        // U+2029 and U+202F.
        if ((t >= 0x80 && t <= 0x8A) || t == 0xA8 || t == 0xA9 || t == 0xAF) return 3;
    }
    if (c == 0xE2 && byte(pos + 1) == 0x81 && byte(pos + 2) == 0x9F) return 3;
    if (c == 0xE3 && byte(pos + 1) == 0x80 && byte(pos + 2) == 0x80) return 3;
    return 0;
}

}  // namespace

std::string_view Utils::Trim(std::string_view s) {
    while (std::size_t n = WhiteSpaceAt(s, 0)) s.remove_prefix(n);
    bool trimmed = true;
    while (trimmed && !s.empty()) {
        trimmed = false;
        // The length of the last character is unknown from this end, so 1, 2 and 3 bytes are
        // tried, and a match must reach exactly to the end. A no-break space, C2 A0, fails at n =
        // 1 because A0 alone is no white space, and is removed at n = 2.
        for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
            if (WhiteSpaceAt(s, s.size() - n) == n) {
                s.remove_suffix(n);
                trimmed = true;
                break;
            }
        }
    }
    return s;
}

std::string_view Utils::CleanKey(std::string_view key, std::string& scratch) {
    // Trimming first means that line breaks at the ends never force a copy into `scratch`.
    std::string_view trimmed = Trim(key);
    // A plain loop: find_first_of searches the set once per character, and this runs for
    // every condition cell of every event at every question.
    if (std::none_of(trimmed.begin(), trimmed.end(), [](char c) { return c == '\r' || c == '\n'; })) return trimmed;
    scratch.clear();
    for (char c : trimmed)
        if (c != '\r' && c != '\n') scratch.push_back(c);
    return scratch;
}

bool Utils::Value(const BoolMap* map, std::string_view key) {
    std::string scratch;
    std::string_view cleaned = CleanKey(key, scratch);
    if (map == nullptr) {
        engine::Log::Error("Dictionary is null");
        return false;
    }
    // Tested on the cleaned key, so " _ " counts as an empty cell too, and before the lookup, so
    // no missing key is logged for it.
    if (cleaned == EMPTY_CELL) return false;
    if (const bool* value = map->Find(cleaned)) return *value;
    engine::Log::Error("Missing key in dictionary, key: " + std::string(cleaned));
    return false;
}

bool Utils::ValueMultiple(const BoolMap* map, std::string_view listKey, char separator) {
    if (listKey.find(separator) == std::string_view::npos) return Value(map, listKey);
    bool any = false;
    std::size_t start = 0;
    while (true) {
        // For "a;b" split at ';' the first pass reads "a" (start 0, end 1), then start becomes 2
        // and "b" runs to the end of the text. An empty piece, as in "a;;b", is looked up like any
        // other key.
        std::size_t end = listKey.find(separator, start);
        // Read every piece: the log must name each missing key.
        any = Value(map, listKey.substr(start, end == std::string_view::npos ? end : end - start)) || any;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return any;
}

engine::GameObject* Utils::GetObjectWithPath(engine::GameObject& root, std::string_view path) {
    // The second loop walks this shared list, so nothing called from it may split another path.
    _paths.clear();
    std::size_t start = 0;
    while (true) {
        std::size_t end = path.find('/', start);
        _paths.emplace_back(path.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    engine::GameObject* reached = &root;
    for (const std::string& piece : _paths) {
        // A miss leaves two error lines, one from FindObjectInChildren and one from here.
        engine::GameObject* next = FindObjectInChildren(*reached, piece);
        if (!next) {
            engine::Log::Error("Cant find " + piece + " in " + reached->name());
            return nullptr;
        }
        reached = next;
    }
    return reached;
}

engine::GameObject* Utils::FindObjectInChildren(engine::GameObject& root, std::string_view name) {
    for (engine::GameObject* child : root.children())
        if (child->name() == name) return child;
    engine::Log::Error("Cant find " + std::string(name) + " in " + root.name());
    return nullptr;
}

engine::GameObject* Utils::FindObjectIncludingInactive(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    if (root.children().empty()) {
        engine::Log::Error(root.name() + " (GameObject) have no child!");
        return nullptr;
    }
    // A branch that fails logs its misses before the next one is tried, so even a successful
    // search can leave error lines.
    for (engine::GameObject* child : root.children())
        if (engine::GameObject* found = FindObjectIncludingInactive(*child, name)) return found;
    engine::Log::Error("Cant find " + std::string(name) + " in " + root.name());
    return nullptr;
}

engine::GameObject* Utils::FindObjectInRoot(std::string_view name) { return engine::FindGameObject(name); }

engine::GameObject* Utils::FindObjectInRootIncludingInactive(std::string_view name) {
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    if (!scene.isLoaded()) {
        engine::Log::Error("No scene loaded");
        return nullptr;
    }
    if (engine::GameObject* found = scene.FindRoot(name)) return found;
    engine::Log::Error("Cant find " + std::string(name) + " in root");
    return nullptr;
}

engine::Vector3 Utils::Where(engine::Vector3 origin, float x, float y, float z) {
    // KEEP is infinity, which compares equal to itself, so the test is exact. Where({1, 2, 3},
    // KEEP, 5) gives {1, 5, 3}.
    return {x == KEEP ? origin.x : x, y == KEEP ? origin.y : y, z == KEEP ? origin.z : z};
}

engine::Transform* Utils::Nearest(const std::vector<engine::GameObject*>& enemies, const engine::Transform& pivot,
                                  float maxRange) {
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::GameObject* enemy : enemies) {
        if (!enemy || !enemy->activeSelf()) continue;
        // Depth counts here, unlike in DistanceTo, which drops z.
        const float distance = engine::Vector3::Distance(pivot.position(), enemy->transform().position());
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    // The range is inclusive. `nearest` is tested as well because `best` is still infinite when no
    // object qualified, and an infinite maxRange would let that through.
    return nearest && best <= maxRange ? &nearest->transform() : nullptr;
}

float Utils::DistanceTo(const engine::Transform& me, const engine::Transform& other) {
    return engine::Vector2::Distance(me.position().xy(), other.position().xy());
}
