#pragma once
// Base of what an interface canvas draws: images, texts, sliders, toggles. It is drawn into its
// element's screen rectangle; raycastTarget lets it catch touches for its object.
#include "runtime/core/Color.h"
#include "runtime/core/Component.h"
#include "runtime/core/Rect.h"

namespace rt {

class Renderer;

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // scale: screen pixels per interface unit.
    virtual void drawUi(Renderer& renderer, const Rect& screen, float scale) = 0;
};

}  // namespace rt
