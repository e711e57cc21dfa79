#pragma once
// The shape of a sprite (its rectangle) as a mask for sprites with a mask interaction. Only
// sprites whose sortingOrder lies in [backSortingOrder, frontSortingOrder] are masked by it.
#include <climits>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteMask : public Component {
public:
    Sprite sprite;
    int backSortingOrder = INT_MIN;
    int frontSortingOrder = INT_MAX;
    ENGINE_FIELDS(SpriteMask, sprite, backSortingOrder, frontSortingOrder)

    Rect worldBounds() const;
    bool Affects(int sortingOrder) const {
        return sortingOrder >= backSortingOrder && sortingOrder <= frontSortingOrder;
    }
};

}  // namespace engine
