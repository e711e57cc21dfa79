/*
 * Finds resource files by name, loads them and hands out shared handles. A name goes through
 * Locate to the Index of its kind, which lists the folder on first use; the path found there is
 * the cache key for texts, sprites, clips and fonts, while templates and settings are cached by
 * name. Lists, caches and the record of warnings live in one static state, so SetFolder and
 * ClearCache drop them together. Failed loads are not cached, so the next request tries the file
 * again.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/StringHash.h"
#include "engine/resources/AudioLength.h"
#include "engine/resources/SpriteSize.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// How one kind is looked up: its folder below the resources folder, the words that open its log
// lines, and the extensions it takes. An empty extension list accepts every file.
struct KindInfo {
    const char* folder;
    const char* what;
    std::vector<std::string> extensions;
    bool byFileName;  // also found by the full file name (text assets)
};

const KindInfo& Info(ResourceKind kind) {
    static const std::map<ResourceKind, KindInfo> info = {
        {ResourceKind::Text, {"text", "Text asset", {}, true}},
        {ResourceKind::Sprite, {"sprites", "Sprite", {".svg", ".png"}, false}},
        {ResourceKind::Sound, {"sounds", "Audio clip", {".wav", ".ogg"}, false}},
        {ResourceKind::Font, {"fonts", "Font", {".ttf", ".otf"}, false}},
        {ResourceKind::Template, {"templates", "Template", {".json"}, false}},
        {ResourceKind::Settings, {"settings", "Settings asset", {".json"}, false}},
        {ResourceKind::Scene, {"scenes", "Scene", {".json"}, false}},
    };
    // at() throws for a kind without a row, so a new ResourceKind needs one in the table above.
    return info.at(kind);
}

using NameIndex = std::unordered_map<std::string, fs::path, TransparentStringHash, std::equal_to<>>;

struct ResourceState {
    fs::path folder;
    bool folderChosen = false;
    // Index hands out references into this map. Listing another kind leaves them valid, but
    // replacing the state in SetFolder does not.
    std::map<ResourceKind, NameIndex> indexes;
    std::unordered_map<std::string, TextAsset> texts;
    std::unordered_map<std::string, Sprite> sprites;
    std::unordered_map<std::string, AudioClip> clips;
    std::unordered_map<std::string, Font> fonts;
    std::unordered_map<std::string, Template> templates;
    std::set<std::string> templatesLoading;  // a template that names itself, directly or not
    // The type is part of the key, so one file read into two different structs gives two assets,
    // and the cast in LoadSettings gets back the type that was stored.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> settings;
    std::set<std::pair<ResourceKind, std::string>> reportedMissing;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

std::string Key(std::string_view name) { return std::string(name); }

const NameIndex& Index(ResourceKind kind) {
    ResourceState& s = State();
    auto it = s.indexes.find(kind);
    if (it != s.indexes.end()) return it->second;
    // The entry is made before the folder is checked, so a missing folder counts as listed and
    // empty and is not looked for again.
    NameIndex& index = s.indexes[kind];
    const KindInfo& info = Info(kind);
    const fs::path root = Resources::Folder() / info.folder;
    std::error_code error;
    if (!fs::is_directory(root, error)) return index;
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file()) files.push_back(entry->path());
    std::sort(files.begin(), files.end());  // the same choice on every machine
    for (const fs::path& file : files) {
        // The comparison is exact, so a file ending in .PNG is not taken as a .png.
        const std::string extension = file.extension().string();
        if (!info.extensions.empty() &&
            std::find(info.extensions.begin(), info.extensions.end(), extension) == info.extensions.end())
            continue;
        // A text file intro.txt is entered as both "intro.txt" and "intro"; other kinds are
        // entered by stem alone.
        std::vector<std::string> names = {file.stem().string()};
        if (info.byFileName) names.insert(names.begin(), file.filename().string());
        for (const std::string& name : names) {
            // try_emplace keeps the entry already there, so the first path in sorted order wins:
            // of icon.png and icon.svg in one folder, the .png is used. Text assets skip the
            // warning because their full names still tell them apart.
            auto [existing, added] = index.try_emplace(name, file);
            if (!added && existing->second != file && file.stem().string() == name && !info.byFileName)
                Log::Warning(std::string(info.what) + " \"" + name + "\" exists twice (" +
                             fs::relative(existing->second, Resources::Folder()).string() + " and " +
                             fs::relative(file, Resources::Folder()).string() + "); the first is used");
        }
    }
    return index;
}

// The file for a name, or empty with one warning line (once per name).
fs::path Locate(ResourceKind kind, std::string_view name) {
    const NameIndex& index = Index(kind);
    if (auto it = index.find(name); it != index.end()) return it->second;
    ResourceState& s = State();
    if (s.reportedMissing.emplace(kind, std::string(name)).second) {
        const KindInfo& info = Info(kind);
        Log::Warning(std::string(info.what) + " \"" + std::string(name) + "\" not found in " +
                     (Resources::Folder() / info.folder).string());
    }
    return {};
}

std::string Relative(const fs::path& file) { return fs::relative(file, Resources::Folder()).generic_string(); }

std::optional<Json> ParseJsonFile(const fs::path& file) {
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        Log::Error("Cannot read " + Relative(file));
        return std::nullopt;
    }
    // The last argument turns exceptions off; a syntax error comes back as a discarded value,
    // tested next.
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Refused " + Relative(file) + " at /: it is not valid JSON");
        return std::nullopt;
    }
    return doc;
}

// Settings assets hold no scene objects.
class SettingsContext : public ReadContext {
public:
    bool AddReference(const Json&, std::function<std::string(Object*)>) override {
        return Fail("a settings asset cannot point at scene objects");
    }
};

// Kept by file, so every name of one file (with or without its extension) gives one asset.
template <class Handle, class Make>
Handle Cached(std::unordered_map<std::string, Handle>& cache, ResourceKind kind, std::string_view name, Make make) {
    // The name is resolved on every call, even for a cached asset, because the cache is keyed by
    // the file.
    const fs::path file = Locate(kind, name);
    if (file.empty()) return nullptr;
    if (auto it = cache.find(file.string()); it != cache.end()) return it->second;
    Handle made = make(file);
    // A null result is not stored, so a faulty file is read and reported again at the next
    // request.
    if (made) cache.emplace(file.string(), made);
    return made;
}

}  // namespace

void Resources::SetFolder(const fs::path& folder) {
    ResourceState& s = State();
    // Handles that callers still hold stay valid, since they share ownership of their assets.
    // Templates added in code are forgotten along with the rest.
    s = ResourceState{};
    s.folder = folder;
    s.folderChosen = true;
}

const fs::path& Resources::Folder() {
    ResourceState& s = State();
    // The default is settled at the first question, unless SetFolder has already chosen a folder.
    if (!s.folderChosen) {
        s.folderChosen = true;
#ifdef VELLMORA_DEFAULT_RESOURCES
        s.folder = VELLMORA_DEFAULT_RESOURCES;
#else
        s.folder = "resources";
#endif
    }
    return s.folder;
}

TextAsset Resources::LoadText(std::string_view name) {
    return Cached(State().texts, ResourceKind::Text, name, [](const fs::path& file) -> TextAsset {
        std::optional<std::string> text = ReadWholeFile(file);
        if (!text) {
            Log::Error("Cannot read the text asset " + Relative(file));
            return nullptr;
        }
        // The asset is named by its stem, not by the name asked for, because "intro" and
        // "intro.txt" share it.
        return std::make_shared<const TextAssetData>(TextAssetData{file.stem().string(), file, std::move(*text)});
    });
}

Sprite Resources::LoadSprite(std::string_view name) {
    return Cached(State().sprites, ResourceKind::Sprite, name, [name](const fs::path& file) -> Sprite {
        std::optional<Vector2> size = ReadSpriteSize(file);
        if (!size) {
            Log::Error("Sprite " + Relative(file) + " has no readable size");
            return nullptr;
        }
        if (!SpriteSizeAllowed(*size, Relative(file))) return nullptr;
        SpriteAsset sprite{std::string(name), file, *size};
        // The sidecar has to be applied now, while the asset can still be changed; it is shared as
        // const from the next line on.
        ApplySpriteSidecar(file, sprite);
        return std::make_shared<const SpriteAsset>(std::move(sprite));
    });
}

AudioClip Resources::LoadAudioClip(std::string_view name) {
    return Cached(State().clips, ResourceKind::Sound, name, [name](const fs::path& file) -> AudioClip {
        // A clip whose length cannot be told is still loaded, with length 0.
        return std::make_shared<const AudioClipAsset>(AudioClipAsset{std::string(name), file, ReadAudioLength(file)});
    });
}

Font Resources::LoadFont(std::string_view name) {
    return Cached(State().fonts, ResourceKind::Font, name, [name](const fs::path& file) -> Font {
        return std::make_shared<const FontAsset>(FontAsset{std::string(name), file});
    });
}

Template Resources::LoadTemplate(std::string_view name) {
    ResourceState& s = State();
    // The cache is asked before the folder, so a template added in code wins over a file of the
    // same name.
    if (auto it = s.templates.find(Key(name)); it != s.templates.end()) return it->second;
    const fs::path file = Locate(ResourceKind::Template, name);
    if (file.empty()) return nullptr;
    std::optional<Json> doc = ParseJsonFile(file);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        Log::Error("Refused " + Relative(file) + " at /: a template is one object");
        return nullptr;
    }
    // The name is filled in before the trial build because it is read back as a string when the
    // asset is made.
    if (!doc->contains("name")) (*doc)["name"] = std::string(name);
    // Built once on trial so that a faulty template is refused when loaded, not when used.
    s.templatesLoading.insert(Key(name));
    // While the trial runs, the name stays in templatesLoading, where IsTemplateLoading can see
    // it. It is removed whether or not the build succeeds, and only the verdict is kept, not the
    // built objects.
    const bool sound = !SceneBuilder::Build({&*doc}, Relative(file)).empty();
    State().templatesLoading.erase(Key(name));
    if (!sound) return nullptr;
    // std::move is only a cast here: the name is already copied into a string of its own by the
    // time the constructor can take over the document.
    auto made =
        std::make_shared<const TemplateAsset>((*doc)["name"].get<std::string>(), Relative(file), std::move(*doc));
    State().templates.emplace(Key(name), made);
    return made;
}

// Nothing is cached here; each call reads and parses the file anew.
std::optional<Json> Resources::LoadJson(ResourceKind kind, std::string_view name) {
    const fs::path file = Locate(kind, name);
    if (file.empty()) return std::nullopt;
    return ParseJsonFile(file);
}

bool Resources::Exists(ResourceKind kind, std::string_view name) {
    // A template added in code has no file, so the index alone would miss it. Going round Locate
    // keeps a mere question from logging a warning.
    if (kind == ResourceKind::Template && State().templates.contains(Key(name))) return true;
    return Index(kind).contains(name);
}

fs::path Resources::PathOf(ResourceKind kind, std::string_view name) {
    const NameIndex& index = Index(kind);
    auto it = index.find(name);
    return it == index.end() ? fs::path() : it->second;
}

bool Resources::IsTemplateLoading(std::string_view name) { return State().templatesLoading.contains(Key(name)); }

void Resources::AddTemplate(Template made) {
    // Stored under the template's own name, replacing any earlier one, while LoadTemplate stores
    // under the name asked for. Null is ignored.
    if (made) State().templates[made->name()] = std::move(made);
}

void Resources::ClearCache() {
    // This must be a copy. Folder returns a reference into the state, and SetFolder resets that
    // state before it reads its argument, so the path would be lost.
    fs::path folder = Folder();
    SetFolder(folder);
}

std::shared_ptr<const void> Resources::CachedSettings(std::string_view name, std::type_index type) {
    auto& cache = State().settings;
    auto it = cache.find({Key(name), type});
    return it == cache.end() ? nullptr : it->second;
}

// Fills the struct field by field and stops at the first fault, which can leave it half filled;
// LoadSettings then discards it. Fields the file does not mention keep the struct's defaults.
bool Resources::ReadSettings(std::string_view name, const FieldTable& table, void* out) {
    const fs::path file = Locate(ResourceKind::Settings, name);
    if (file.empty()) return false;
    std::optional<Json> doc = ParseJsonFile(file);
    if (!doc) return false;
    const std::string where = "Refused " + Relative(file) + " at /: ";
    if (!doc->is_object()) {
        Log::Error(where + "a settings asset is one object of fields");
        return false;
    }
    SettingsContext context;
    for (const auto& [key, value] : doc->items()) {
        if (key == "type") continue;
        // An unknown key refuses the whole asset, so a misspelt field cannot pass unnoticed as a
        // default.
        const FieldInfo* field = table.Find(key);
        if (!field) {
            Log::Error(where + "\"" + key + "\" is not a field of the asset");
            return false;
        }
        if (!field->read(out, value, context)) {
            Log::Error(where + key + ": " + context.failure());
            return false;
        }
    }
    return true;
}

void Resources::StoreSettings(std::string_view name, std::type_index type, std::shared_ptr<const void> settings) {
    // LoadSettings gets here only after a complete read, so a refused asset never enters the
    // cache.
    State().settings[{Key(name), type}] = std::move(settings);
}

}  // namespace engine
