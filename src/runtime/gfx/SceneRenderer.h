#pragma once
// Draws a frame: clears to the main camera's background, draws the world's drawables through
// the main camera in sorting order, then the interface layers on top.
// Its lists keep their capacity, so a steady frame allocates nothing.
#include <vector>

#include "runtime/gfx/Canvas.h"

namespace rt {

class Drawable;
class Renderer;

class SceneRenderer {
public:
    static SceneRenderer& current();

    void draw(Renderer& renderer);

private:
    struct WorldItem {
        Drawable* drawable;
        float z;
        int index;
    };
    void collectWorld();

    std::vector<WorldItem> world_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas::Item> items_;
};

}  // namespace rt
