/*
 * Sizes an image to its sprite, doing nothing without a rectangle or sprite.
 */
#include "engine/ui/Image.h"

#include "engine/scene/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (RectTransform* rect = rectTransform(); rect && sprite) rect->SetSizeDelta(sprite->pixelSize);
}

}  // namespace engine
