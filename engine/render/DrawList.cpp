/*
 * Flattens the scene into items that carry what a backend needs to draw them. Build collects
 * sprites, canvas-free labels and the graphics of camera canvases as entries with sort keys, sorts
 * them, and resolves masks while the sorting order is still at hand. Root canvases are appended
 * after the sort, so they lie above the world whatever their sorting order. GraphicItem serves
 * both kinds of canvas, and FillLabel serves canvas and world labels alike.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/SpriteMask.h"
#include "engine/scene/Objects.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TreeOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A graphic that a button or slider tints shows the tint of that control's state.
Color ControlTint(const Graphic& graphic) {
    // The first pass looks at the graphic's own object, the second at its parent. A control counts
    // only when it targets this very graphic, so a label next to a button's tinted background
    // keeps its own colour.
    for (const GameObject* o = &graphic.gameObject(); o; o = o->parent()) {
        for (Component* c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c);
                s && s->targetGraphic.get() == &graphic && s->isActiveAndEnabled())
                return s->stateColor();
        if (o != &graphic.gameObject()) break;  // the control sits on the graphic's object or its parent
    }
    return Color::White();
}

// `shade` is what the label's surroundings (canvas groups, a control's tint) make of its colours:
// coloured runs fade and tint with the rest of the label.
void FillLabel(DrawItem& item, const TextLabel& label, Color shade) {
    item.kind = DrawItem::Kind::Text;
    // A RichText with its switch off takes the plain path, so its markup stays in the text as
    // written.
    const auto* rich = dynamic_cast<const RichText*>(&label);
    if (rich && rich->richText)
        item.runs = RichTextMarkup::Parse(label.text, label.color, label.bold, label.fontSize);
    else
        item.runs = {TextRun{label.text, label.color, label.bold, label.fontSize}};
    for (TextRun& run : item.runs) run.color = run.color * shade;
    item.font = label.font;
    item.fontSize = label.fontSize;
    item.alignment = label.alignment;
    item.wordWrap = label.wordWrap;
}

DrawItem GraphicItem(const Graphic& graphic, const RectTransform& rect) {
    DrawItem item;
    item.source = &graphic;
    item.toWorld = rect.localToWorld();
    item.rect = rect.rect();
    const Color tint = ControlTint(graphic);
    // The shade is kept apart from the graphic's own colour because FillLabel multiplies it into
    // each run, and the runs already carry the label's colour. A tint alpha of 0.5 under a group
    // alpha of 0.5 gives 0.25.
    const Color shade = tint.WithAlpha(tint.a * CanvasGroup::EffectiveAlpha(graphic.gameObject()));
    item.color = graphic.color * shade;
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        item.kind = DrawItem::Kind::Image;
        item.sprite = image->sprite;
        item.imageType = image->type;
        item.fillMethod = image->fillMethod;
        item.fillAmount = image->fillAmount;
        item.preserveAspect = image->preserveAspect;
    } else if (auto* label = dynamic_cast<const TextLabel*>(&graphic)) {
        FillLabel(item, *label, shade);
    }
    return item;
}

// An item on its way to the sort. The two keys sit beside the item because DrawItem holds neither.
struct WorldEntry {
    int sortingOrder;
    std::vector<int> treeKey;
    DrawItem item;
};

void CollectWorld(std::vector<WorldEntry>& entries, std::vector<const SpriteMask*>& masks) {
    VisitActiveComponents([&](Component& c) {
        if (!c.enabled()) return true;
        if (auto* mask = dynamic_cast<SpriteMask*>(&c)) {
            // Masks are only gathered here, since the walk may meet a mask after the sprites it
            // affects; Build matches them up later.
            masks.push_back(mask);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&c); sprite && sprite->sprite) {
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            item.source = sprite;
            item.toWorld = sprite->transform().localToWorld();
            item.rect = sprite->sprite->localBounds();
            item.sprite = sprite->sprite;
            item.color = sprite->color;
            item.flipX = sprite->flipX;
            item.flipY = sprite->flipY;
            item.maskInteraction = sprite->maskInteraction;
            entries.push_back({sprite->sortingOrder, TreeOrderKey(c.gameObject()), std::move(item)});
        } else if (auto* label = dynamic_cast<TextLabel*>(&c); label && !Canvas::Of(c.gameObject())) {
            // Only labels outside a canvas get here. Those on a canvas come through Build's canvas
            // loops and would otherwise be drawn twice.
            RectTransform* rect = c.gameObject().rectTransform();
            DrawItem item;
            item.source = label;
            item.toWorld = c.transform().localToWorld();
            item.rect = rect ? rect->rect() : Rect{};
            item.color = label->color;
            FillLabel(item, *label, Color::White());
            entries.push_back({label->sortingOrder, TreeOrderKey(c.gameObject()), std::move(item)});
        }
        return true;
    });
}

}  // namespace

std::vector<DrawItem> DrawList::Build() {
    std::vector<WorldEntry> world;
    std::vector<const SpriteMask*> masks;
    CollectWorld(world, masks);
    for (Canvas* canvas : CameraCanvasesInDrawOrder()) {
        // The graphics of one canvas share this key and one sorting order, so they compare equal
        // and stay together in the order they were visited.
        const std::vector<int> key = TreeOrderKey(canvas->gameObject());
        ForEachGraphicInDrawOrder(*canvas, [&](Graphic& g) {
            if (RectTransform* rect = g.rectTransform())
                world.push_back({canvas->sortingOrder, key, GraphicItem(g, *rect)});
        });
    }
    // The sort must be stable, or the equal entries of a canvas could change places. Keys compare
    // element by element: {1} comes before {1, 0}, and that before {2}.
    std::stable_sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.treeKey < b.treeKey;
    });
    std::vector<DrawItem> items;
    items.reserve(world.size());
    for (WorldEntry& e : world) {
        if (e.item.maskInteraction != MaskInteraction::None)
            for (const SpriteMask* mask : masks)
                if (mask->Affects(e.sortingOrder)) e.item.masks.push_back(mask->worldBounds());
        items.push_back(std::move(e.item));
    }
    for (Canvas* canvas : RootCanvasesInDrawOrder())
        ForEachGraphicInDrawOrder(*canvas, [&items](Graphic& g) {
            if (RectTransform* rect = g.rectTransform()) items.push_back(GraphicItem(g, *rect));
        });
    return items;
}

}  // namespace engine
