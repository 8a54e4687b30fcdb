#pragma once
// The canvases of the loaded scenes in drawing order, and what lies under a screen point.
#include <vector>

#include "runtime/core/Vec2.h"
#include "runtime/gfx/Canvas.h"

namespace rt {

class GameObject;

class InterfaceLayers {
public:
    // Active canvases, lowest sortingOrder first (creation order among equals).
    static void canvases(std::vector<Canvas*>& out);
    // The object of the topmost touch-catching graphic under the point, or none.
    static GameObject* hitTest(Vec2 screen, std::vector<Canvas*>& canvasBuffer, std::vector<Canvas::Item>& itemBuffer);
};

}  // namespace rt
