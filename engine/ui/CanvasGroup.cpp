/*
 * Answers what the canvas groups over an object add up to, by one walk from the object to the root
 * that each query feeds with its own visitor. Nothing is cached, so changed groups count at the
 * next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Visits the enabled groups from `object` upward, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (Component* c : o->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c);
            if (!group || !group->enabled()) continue;
            if (!visit(*group)) return;
            // Takes effect only after the object's other groups are visited.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&alpha](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the return value, so the first group that says no ends the walk.
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

}  // namespace engine
