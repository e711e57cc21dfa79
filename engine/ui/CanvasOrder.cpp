/*
 * Gives the drawing order that the hit test also relies on. Canvases are first filtered into two
 * lists, overlay roots and those drawn with the world, each sorted the same way; the graphics of
 * one canvas then come from a walk down its tree.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Visits an object's graphics before its children's, so children land on top. An inactive object
// drops its whole subtree.
void Visit(GameObject& object, const std::function<void(Graphic&)>& visit, bool top) {
    if (!object.activeInHierarchy()) return;
    // The starting canvas is exempt, or a Camera canvas would skip itself and draw nothing.
    if (!top)
        if (Canvas* own = object.GetComponent<Canvas>(); own && own->drawsWithWorld()) return;
    for (Component* c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled()) visit(*g);
    for (GameObject* child : object.children()) Visit(*child, visit, false);
}

template <class Keep>
std::vector<Canvas*> InDrawOrder(Keep keep) {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : Canvas::enabledCanvases())
        if (keep(*c)) entries.push_back({c, TreeOrderKey(c->gameObject())});
    // Keys are built once per canvas beforehand, not in every comparison. At equal sortingOrder
    // they compare element by element, so {0, 2} comes before {1}.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> ordered;
    for (const Entry& e : entries) ordered.push_back(e.canvas);
    return ordered;
}

}  // namespace

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    return InDrawOrder([](Canvas& c) {
        return c.isActiveAndEnabled() && c.isRootCanvas() && c.renderMode == Canvas::RenderMode::Overlay;
    });
}

std::vector<Canvas*> CameraCanvasesInDrawOrder() {
    return InDrawOrder([](Canvas& c) { return c.drawsWithWorld(); });
}

void ForEachGraphicInDrawOrder(Canvas& canvas, const std::function<void(Graphic&)>& visit) {
    Visit(canvas.gameObject(), visit, true);
}

}  // namespace engine
