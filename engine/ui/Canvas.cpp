/*
 * Keeps a list of enabled canvases in the current engine context and fits root canvases to the
 * main camera's view. Enabling a canvas lists it and lays it out at once; disabling takes it out,
 * so UpdateAllLayouts no longer reaches it. Awake adds the RectTransform that UpdateLayout works
 * on.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

struct EnabledCanvases {
    std::vector<Canvas*> canvases;
};

std::vector<Canvas*>& Enabled() { return EngineContext::Current().Slot<EnabledCanvases>().canvases; }

}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Enabled(); }

// The search starts at the parent, since one from this object would find this canvas itself.
bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top without stopping, so the outermost canvas wins over nearer ones.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::drawsWithWorld() {
    return renderMode == RenderMode::Camera && isActiveAndEnabled() && rootCanvas()->isActiveAndEnabled();
}

float Canvas::scaleFactor() const {
    const float viewWidth = Camera::MainViewRect().width;
    return referenceResolution.x > 0 ? viewWidth / referenceResolution.x : 1;
}

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

void Canvas::UpdateLayout() {
    RectTransform* rect = gameObject().rectTransform();
    if (!rect || !isRootCanvas()) return;
    // Only the reference width counts; the height follows the screen. A width of 1080 on a 1000 by
    // 2000 screen gives 1080 by 2160 units.
    const float width = referenceResolution.x;
    const float aspect =
        Screen::width() > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(Screen::width()) : 1;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({width, width * aspect});
    const float scale = scaleFactor();
    rect->SetLocalScale({scale, scale, scale});
    rect->SetRotation(0);
    const Vector2 centre = Camera::MainViewRect().Center();
    rect->SetPosition({centre.x, centre.y, 0});
}

void Canvas::UpdateAllLayouts() {
    // Walks a copy, because OnEnable and OnDisable change the shared list.
    std::vector<Canvas*> canvases = Enabled();
    for (Canvas* c : canvases) c->UpdateLayout();
}

void Canvas::Awake() { gameObject().AddComponent<RectTransform>(); }

void Canvas::OnEnable() {
    Enabled().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
