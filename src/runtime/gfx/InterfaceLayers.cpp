/*
 * Gathers the active canvases in drawing order and finds the graphic under a point by walking that
 * order backwards, so what is drawn last is touched first.
 */
#include "runtime/gfx/InterfaceLayers.h"

#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/gfx/Graphic.h"

namespace rt {

void InterfaceLayers::canvases(std::vector<Canvas*>& out) {
    out.clear();
    SceneManager& sm = SceneManager::current();
    for (const Scene* scene : {&sm.activeScene(), &sm.persistentScene()}) {
        for (auto& o : scene->objects()) {
            if (auto* c = o->getComponent<Canvas>(); c && c->isActiveAndEnabled()) out.push_back(c);
        }
    }
    // Stable insertion sort: a handful of canvases, and std::stable_sort would allocate a buffer.
    for (size_t i = 1; i < out.size(); ++i) {
        // The strict comparison leaves equals in place: orders 1, 0, 1 become 0, 1, 1 with both 1s
        // in their original order.
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
    }
}

// The buffers are scratch space, emptied and refilled here; passing the same ones again reuses
// their capacity.
GameObject* InterfaceLayers::hitTest(Vec2 screen, std::vector<Canvas*>& canvasBuffer,
                                     std::vector<Canvas::Item>& itemBuffer) {
    canvases(canvasBuffer);
    for (auto c = canvasBuffer.rbegin(); c != canvasBuffer.rend(); ++c) {
        itemBuffer.clear();
        (*c)->collect(itemBuffer);
        for (auto it = itemBuffer.rbegin(); it != itemBuffer.rend(); ++it) {
            // A graphic that does not catch touches lets the search go on to what lies beneath it.
            if (it->graphic->raycastTarget && it->screen.contains(screen)) return &it->graphic->gameObject();
        }
    }
    return nullptr;
}

}  // namespace rt
