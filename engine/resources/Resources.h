#pragma once
// Built-in resources by name, from the resources folder (--resources DIR):
//   text/       text assets, by file name with or without its extension
//   sprites/    .svg and .png pictures anywhere below, by file stem; an optional sidecar
//               "<stem>.json" beside a picture may set {"pivot": [x, y], "pixelsPerUnit": n}
//   sounds/     audio clips (.wav, .ogg), by file stem
//   fonts/      fonts (.ttf, .otf), by file stem
//   templates/  object templates (.json) anywhere below, by file stem
//   settings/   settings assets (.json), by file stem ("Korvane UISettings")
//   scenes/     scene files and the build list (see SceneManager)
// A missing resource gives one warning line and none; a malformed one one error line and none.
// Loaded resources are kept, so asking again is cheap and gives the same object. Each folder
// is listed once, at its first use: files added later are seen after SetFolder or ClearCache.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/resources/AudioClip.h"
#include "engine/resources/Font.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/FieldTable.h"
#include "engine/scene/Json.h"
#include "engine/scene/Template.h"

namespace engine {

enum class ResourceKind { Text, Sprite, Sound, Font, Template, Settings, Scene };

class Resources {
public:
    // Chooses the folder and forgets everything loaded from the previous one.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    static TextAsset LoadText(std::string_view name);
    static Sprite LoadSprite(std::string_view name);
    static AudioClip LoadAudioClip(std::string_view name);
    static Font LoadFont(std::string_view name);
    static Template LoadTemplate(std::string_view name);
    // A settings asset read into a struct with ENGINE_FIELDS; the file's keys are its fields
    // (a "type" key is allowed and ignored).
    template <class T>
    static std::shared_ptr<const T> LoadSettings(std::string_view name);
    // A settings or scene file as plain JSON.
    static std::optional<Json> LoadJson(ResourceKind kind, std::string_view name);

    // Whether a resource of that name exists (no log line).
    static bool Exists(ResourceKind kind, std::string_view name);
    // The file behind a name, or empty.
    static std::filesystem::path PathOf(ResourceKind kind, std::string_view name);

    // Whether a template is being loaded right now (one that names itself cannot be built).
    static bool IsTemplateLoading(std::string_view name);
    // Templates built in code or by tests, found by LoadTemplate like files.
    static void AddTemplate(Template made);
    static void ClearCache();

private:
    static std::shared_ptr<const void> CachedSettings(std::string_view name, std::type_index type);
    static bool ReadSettings(std::string_view name, const FieldTable& table, void* out);
    static void StoreSettings(std::string_view name, std::type_index type, std::shared_ptr<const void> settings);
};

template <class T>
std::shared_ptr<const T> Resources::LoadSettings(std::string_view name) {
    if (auto cached = CachedSettings(name, typeid(T))) return std::static_pointer_cast<const T>(cached);
    auto settings = std::make_shared<T>();
    if (!ReadSettings(name, FieldCodec<T>::Table(), settings.get())) return nullptr;
    StoreSettings(name, typeid(T), settings);
    return settings;
}

}  // namespace engine
