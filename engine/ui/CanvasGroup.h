#pragma once
// Alpha and touch settings for an interface subtree. Groups multiply down the tree: an
// object's effective alpha is the product of every group above it (up to a group that ignores
// its parents); touch detection (blocksRaycasts) and interactable are off when any group above
// switches them off.
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    ENGINE_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    // What the groups on and above `object` say (enabled groups only).
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
