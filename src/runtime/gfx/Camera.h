#pragma once
// The orthographic camera: it looks along its forward axis (+z unrotated) and shows
// 2 x orthographicSize world units across the screen's height.
// Screen points are pixels from the lower-left corner; their z is the depth in front of the camera.
#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Ray.h"
#include "runtime/core/Vec2.h"
#include "runtime/core/Vec3.h"

namespace rt {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The camera on the object tagged "MainCamera", else the first active camera; none without one.
    static Camera* main();

    float pixelsPerUnit() const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Ray screenPointToRay(Vec2 screen) const;
};

}  // namespace rt
