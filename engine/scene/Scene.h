#pragma once
// A loaded scene: its name, build index and root objects (active or not), which it owns.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // -1 for scenes that are not in the build list (the kept-objects scene, scenes made in code).
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // The first root with this name, active or not.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class GameObject;

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;  // owned
};

}  // namespace engine
