#pragma once
// Sets one edge of a layout rectangle at a time, as a distance inward from the matching anchor
// edge: positive values shrink the rectangle on that side.
namespace engine {
class RectTransform;
}

namespace Korvane::MiniPopup::Extensions {

class UIExtensions {
public:
    static void SetLeft(engine::RectTransform* rectTransform, float left);
    static void SetRight(engine::RectTransform* rectTransform, float right);
    static void SetTop(engine::RectTransform* rectTransform, float top);
    static void SetBottom(engine::RectTransform* rectTransform, float bottom);
};

}  // namespace Korvane::MiniPopup::Extensions
