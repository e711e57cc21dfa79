#pragma once
// Scenes by build index or name. The build list is resources/scenes/BuildList.json
// ({"scenes": ["Loading", "Game"]}: index 0 opens first); scene files are
// resources/scenes/<name>.json. A load asked for during a frame happens at the end of that
// frame: the old scene's objects are destroyed (except those kept with DontDestroyOnLoad), the
// new ones are built, awoken and enabled, then the scene-loaded listeners run; Start follows
// in the next frame. A scene file that is refused leaves the current scene as it was.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class SceneManager {
public:
    using LoadedListener = std::function<void(Scene&)>;

    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // Loads at once (start-up, tools, tests); false when the scene cannot be loaded.
    static bool LoadSceneNow(int buildIndex);
    static bool LoadSceneNow(std::string_view name);

    static Scene& GetActiveScene();
    // The scene holding the objects kept across loads.
    static Scene& DontDestroyOnLoadScene();

    static int sceneCountInBuildSettings();
    // The build-list name at an index, or empty.
    static std::string SceneNameByBuildIndex(int buildIndex);
    // Replaces the build list (tests); otherwise it is read from resources/scenes/ on first use.
    static void SetBuildList(std::vector<std::string> names);

    static int AddSceneLoadedListener(LoadedListener listener);
    static void RemoveSceneLoadedListener(int id);

    // Engine use: whether a load is waiting, and carrying it out at the end of the frame.
    static bool HasPendingLoad();
    static void ProcessPendingLoad();
};

}  // namespace engine
