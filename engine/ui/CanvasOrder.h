#pragma once
// The order in which interface graphics are drawn (and, reversed, hit): root canvases by
// sortingOrder then tree order, and within a canvas its tree, parents before children.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

std::vector<Canvas*> RootCanvasesInDrawOrder();
// Every enabled graphic on an active object below the canvas, in drawing order.
void ForEachGraphicInDrawOrder(Canvas& canvas, const std::function<void(Graphic&)>& visit);

}  // namespace engine
