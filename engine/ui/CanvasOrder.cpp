#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/TreeOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

void Visit(GameObject& object, const std::function<void(Graphic&)>& visit) {
    if (!object.activeInHierarchy()) return;
    for (Component* c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->enabled()) visit(*g);
    for (GameObject* child : object.children()) Visit(*child, visit);
}

}  // namespace

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) entries.push_back({c, TreeOrderKey(c->gameObject())});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> ordered;
    for (const Entry& e : entries) ordered.push_back(e.canvas);
    return ordered;
}

void ForEachGraphicInDrawOrder(Canvas& canvas, const std::function<void(Graphic&)>& visit) {
    Visit(canvas.gameObject(), visit);
}

}  // namespace engine
