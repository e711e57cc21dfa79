/*
 * Makes live copies of templates and of existing objects. Both ways have SceneBuilder build a
 * detached tree, which Place hands to World::Adopt with the wanted parent, position and rotation.
 * A live object is first turned into a Json description by ObjectWriter. A build that yields
 * nothing gives null.
 */
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/ObjectWriter.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// An unset position or rotation means none was asked for, which is not the same as zero.
struct Placement {
    std::optional<Vector3> position;
    std::optional<float> rotation;
    GameObject* parent = nullptr;
};

GameObject* Place(std::unique_ptr<GameObject> copy, const Placement& where) {
    World& world = World::Get();
    return world.Adopt(std::move(copy), world.activeScene(), where.parent, where.position, where.rotation);
}

GameObject* FromTemplate(const Template& source, const Placement& where) {
    if (!source) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    auto built = SceneBuilder::Build({&source->description()}, source->file());
    return built.empty() ? nullptr : Place(std::move(built.front()), where);
}

GameObject* FromObject(const GameObject& source, Placement where) {
    // Position and rotation are taken together or not at all: a caller who gives only a position
    // leaves the rotation unset, even at the root.
    if (!where.parent && !where.position) {  // a copy at the root stands where the source stands
        where.position = source.transform().position();
        where.rotation = source.transform().rotation();
    }
    // The description holds only numbers for references that leave the tree, so the list filled by
    // Describe must go unchanged to Build.
    SceneBuilder::Externals externals;
    const Json description = ObjectWriter::Describe(source, externals);
    auto built = SceneBuilder::Build({&description}, "the copy of " + source.Path(), &externals);
    return built.empty() ? nullptr : Place(std::move(built.front()), where);
}

}  // namespace

// Copies are placed before their hooks run, so that Awake sees them where they belong.
GameObject* Instantiate(const Template& source, GameObject* parent) { return FromTemplate(source, {{}, {}, parent}); }
GameObject* Instantiate(const Template& source, Vector3 position, GameObject* parent) {
    return FromTemplate(source, {position, {}, parent});
}
GameObject* Instantiate(const Template& source, Vector3 position, float rotation, GameObject* parent) {
    return FromTemplate(source, {position, rotation, parent});
}
GameObject* Instantiate(const GameObject& source, GameObject* parent) { return FromObject(source, {{}, {}, parent}); }
GameObject* Instantiate(const GameObject& source, Vector3 position, GameObject* parent) {
    return FromObject(source, {position, {}, parent});
}
GameObject* Instantiate(const GameObject& source, Vector3 position, float rotation, GameObject* parent) {
    return FromObject(source, {position, rotation, parent});
}

}  // namespace engine
