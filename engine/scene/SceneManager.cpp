/*
 * Turns a scene name or build index into the active scene, with the build list, the waiting
 * request and the listeners held in a slot of the current engine context. LoadScene only records a
 * request; ProcessPendingLoad takes it out and passes it through LoadSceneNow to Load. Load reads,
 * checks and builds the new objects before it touches the old ones, so a refusal leaves the
 * running scene alone.
 */
#include "engine/scene/SceneManager.h"

#include <optional>
#include <variant>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct ManagerState {
    std::optional<std::vector<std::string>> buildList;
    // There is room for one request, by index or by name, so the last LoadScene of a frame wins.
    std::optional<std::variant<int, std::string>> pending;
    std::vector<std::pair<int, SceneManager::LoadedListener>> listeners;
    int nextListenerId = 1;
};

ManagerState& State() { return EngineContext::Current().Slot<ManagerState>(); }

const std::vector<std::string>& BuildList() {
    ManagerState& s = State();
    if (s.buildList) return *s.buildList;
    // Filled before the read, so a missing or refused file leaves an empty list and is not read
    // again on the next call.
    s.buildList.emplace();
    std::optional<Json> list = Resources::LoadJson(ResourceKind::Scene, "BuildList");
    if (!list) return *s.buildList;
    auto scenes = list->is_object() ? list->find("scenes") : list->end();
    if (!list->is_object() || scenes == list->end() || !scenes->is_array()) {
        Log::Error("Refused scenes/BuildList.json: expected {\"scenes\": [names]}");
        return *s.buildList;
    }
    // Entries that are not strings are dropped and later ones move up: ["A", 3, "B"] gives "B"
    // index 1.
    for (const Json& name : *scenes)
        if (name.is_string()) s.buildList->push_back(name.get<std::string>());
    return *s.buildList;
}

// The first match wins when a name is listed twice. An unlisted name gives -1, which does not stop
// a load by name; the scene just carries -1 as its build index.
int IndexOf(std::string_view name) {
    const auto& list = BuildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

bool Load(const std::string& name, int buildIndex) {
    if (!Resources::Exists(ResourceKind::Scene, name)) {
        Log::Error("Cannot load the scene \"" + name + "\": there is no scenes/" + name + ".json in " +
                   Resources::Folder().string());
        return false;
    }
    std::optional<Json> doc = Resources::LoadJson(ResourceKind::Scene, name);
    if (!doc) return false;
    const std::string file = "scenes/" + name + ".json";
    auto objects = doc->is_object() ? doc->find("objects") : doc->end();
    // The size check refuses a file with any key besides "objects".
    if (!doc->is_object() || objects == doc->end() || !objects->is_array() || doc->size() != 1) {
        Log::Error("Refused " + file + " at /: a scene file is {\"objects\": [...]}");
        return false;
    }
    // These pointers reach into doc, so doc must stay alive and unchanged until Build returns.
    std::vector<const Json*> roots;
    for (const Json& root : *objects) roots.push_back(&root);
    auto built = SceneBuilder::Build(roots, file);
    // An empty result is a failure only if there was something to build; "objects": [] is a valid
    // empty scene.
    if (built.empty() && !roots.empty()) return false;

    World& world = World::Get();
    std::vector<GameObject*> old = world.activeScene().GetRootGameObjects();
    for (GameObject* root : old) {
        Ref<GameObject> alive(root);
        if (alive) world.DestroyNow(*root);
    }
    // Hooks run by the loop above may have queued more destruction, which must finish before the
    // old Scene is replaced.
    world.ProcessDestroyQueue();
    world.SetActiveScene(std::make_unique<Scene>(name, buildIndex));
    world.AdoptRoots(std::move(built), world.activeScene());

    // Iterates over a copy, so a listener may add or remove listeners; one removed during this
    // loop is still called this time.
    auto listeners = State().listeners;
    for (auto& [id, listener] : listeners) listener(world.activeScene());
    return true;
}

}  // namespace

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("Cannot load the scene with build index " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        return;
    }
    State().pending = buildIndex;
}

// The name is not checked here; an unknown one is logged when the request is carried out.
void SceneManager::LoadScene(std::string_view name) { State().pending = std::string(name); }

bool SceneManager::LoadSceneNow(int buildIndex) {
    const std::string name = SceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Cannot load the scene with build index " + std::to_string(buildIndex) + ": the build list has " +
                   std::to_string(sceneCountInBuildSettings()) + " scenes");
        return false;
    }
    return Load(name, buildIndex);
}

bool SceneManager::LoadSceneNow(std::string_view name) { return Load(std::string(name), IndexOf(name)); }

Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }
Scene& SceneManager::DontDestroyOnLoadScene() { return World::Get().keptScene(); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }

std::string SceneManager::SceneNameByBuildIndex(int buildIndex) {
    const auto& list = BuildList();
    return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex] : std::string();
}

void SceneManager::SetBuildList(std::vector<std::string> names) { State().buildList = std::move(names); }

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    ManagerState& s = State();
    s.listeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

bool SceneManager::HasPendingLoad() { return State().pending.has_value(); }

void SceneManager::ProcessPendingLoad() {
    ManagerState& s = State();
    if (!s.pending) return;
    // The request is taken out before loading, so a LoadScene call made by a hook or listener
    // during this load stays waiting for the next ProcessPendingLoad.
    auto pending = std::move(*s.pending);
    s.pending.reset();
    if (std::holds_alternative<int>(pending))
        LoadSceneNow(std::get<int>(pending));
    else
        LoadSceneNow(std::string_view(std::get<std::string>(pending)));
}

}  // namespace engine
