/*
 * Hit-tests the interface and turns pointer down, up and move into handler calls. Each event asks
 * HandlerAt for its target, which takes the topmost graphic from RaycastAll and climbs to an
 * enabled handler. The pressed, hovered and last clicked handlers live in one state per engine
 * context, so a single pointer is followed at a time. PointerUp does nothing unless a PointerDown
 * found a handler first.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

struct PointerState {
    Ref<Component> pressed;
    Ref<Component> lastClicked;
    Ref<Component> hovered;
};

PointerState& State() { return EngineContext::Current().Slot<PointerState>(); }

// Asked only of the canvases in the two drawing lists; graphics in a nested overlay canvas come
// under the raycaster of the canvas whose walk reaches them.
bool TakesTouches(const Canvas& canvas) {
    auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->isActiveAndEnabled();
}

PointerEvent EventAt(Vector2 screen) { return {screen, Camera::ScreenToWorld(screen)}; }

// Casts across from the component to its handler interface, giving null for components that lack
// it.
PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPosition) {
    const Vector2 world = Camera::ScreenToWorld(screenPosition).xy();
    std::vector<Graphic*> hits;                                   // in drawing order first, reversed at the end
    std::vector<Canvas*> canvases = CameraCanvasesInDrawOrder();  // beneath the overlays
    for (Canvas* overlay : RootCanvasesInDrawOrder()) canvases.push_back(overlay);
    for (Canvas* canvas : canvases) {
        if (!TakesTouches(*canvas)) continue;
        ForEachGraphicInDrawOrder(*canvas, [&](Graphic& g) {
            RectTransform* rect = g.rectTransform();
            if (g.raycastTarget && rect && rect->ContainsWorldPoint(world) &&
                CanvasGroup::AllowsRaycasts(g.gameObject()))
                hits.push_back(&g);
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Component* EventSystem::HandlerAt(Vector2 screenPosition) {
    std::vector<Graphic*> hits = RaycastAll(screenPosition);
    if (hits.empty()) return nullptr;
    // Only the topmost hit is followed, and disabled handlers are passed over in favour of ones
    // higher up.
    for (GameObject* o = &hits.front()->gameObject(); o; o = o->parent())
        for (Component* c : o->components())
            if (AsHandler(c) && c->isActiveAndEnabled()) return c;
    return nullptr;  // the topmost graphic takes the touch and nothing handles it
}

void EventSystem::PointerDown(Vector2 screenPosition) {
    PointerState& s = State();
    Component* target = HandlerAt(screenPosition);
    // Stored even when null, so a press on nothing clears an earlier one.
    s.pressed = target;
    if (PointerHandler* h = AsHandler(target)) h->OnPointerDown(EventAt(screenPosition));
}

void EventSystem::PointerUp(Vector2 screenPosition) {
    PointerState& s = State();
    Component* pressed = s.pressed.get();
    // Cleared before any handler runs, so pressed() is already null inside OnPointerUp and
    // OnPointerClick.
    s.pressed.reset();
    if (!pressed) return;
    const PointerEvent event = EventAt(screenPosition);
    if (PointerHandler* h = AsHandler(pressed)) h->OnPointerUp(event);
    // The hit test runs again after OnPointerUp, so changes made there count. Sliding off the
    // pressed handler before release gives an up but no click.
    if (HandlerAt(screenPosition) == pressed && pressed->isActiveAndEnabled()) {
        s.lastClicked = pressed;
        AsHandler(pressed)->OnPointerClick(event);
    }
}

void EventSystem::PointerMove(Vector2 screenPosition) {
    PointerState& s = State();
    Component* now = HandlerAt(screenPosition);
    Component* before = s.hovered.get();
    if (now == before) return;
    const PointerEvent event = EventAt(screenPosition);
    if (PointerHandler* h = AsHandler(before)) h->OnPointerExit(event);
    // Set between the two calls: hovered() still gives the old handler during OnPointerExit and
    // the new one during OnPointerEnter.
    s.hovered = now;
    if (PointerHandler* h = AsHandler(now)) h->OnPointerEnter(event);
}

Component* EventSystem::lastClicked() { return State().lastClicked.get(); }
Component* EventSystem::pressed() { return State().pressed.get(); }
Component* EventSystem::hovered() { return State().hovered.get(); }

}  // namespace engine
