#pragma once
// The order in which interface graphics are drawn (and, reversed, hit): root canvases by
// sortingOrder then tree order, and within a canvas its tree, parents before children. Canvases
// in Camera mode draw among the world's sprites and are hit beneath every overlay canvas.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// The overlay root canvases.
std::vector<Canvas*> RootCanvasesInDrawOrder();
// The canvases drawn with the world (root or nested), by sortingOrder then tree order.
std::vector<Canvas*> CameraCanvasesInDrawOrder();
// Every enabled graphic on an active object below the canvas, in drawing order; a nested
// canvas drawn with the world is left to its own drawing.
void ForEachGraphicInDrawOrder(Canvas& canvas, const std::function<void(Graphic&)>& visit);

}  // namespace engine
