#pragma once
// Base of what is drawn in the world through the camera. Lower sortingOrder draws first; within
// one order, objects further from the camera (larger z) draw first, so nearer ones cover them.
#include "runtime/core/Component.h"

namespace rt {

class Camera;
class Renderer;

class Drawable : public Component {
public:
    int sortingOrder = 0;

    virtual void draw(Renderer& renderer, const Camera& camera) = 0;
};

}  // namespace rt
