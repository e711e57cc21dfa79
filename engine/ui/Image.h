#pragma once
// A sprite on the interface, tinted by its colour. A filled image shows only the part given by
// fillAmount (0 to 1), growing in the fill direction.
#include "engine/resources/Sprite.h"
#include "engine/scene/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    ENGINE_DERIVED_FIELDS(Image, Graphic, sprite, type, fillMethod, fillAmount, preserveAspect)

    // Sizes the rectangle to the sprite's pixel size (in canvas units).
    void SetNativeSize();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Image::Type, Simple, Sliced, Filled)
ENGINE_ENUM_NAMES(engine::Image::FillMethod, Horizontal, Vertical, Radial360)
