#include "runtime/gfx/InterfaceLayers.h"

#include <algorithm>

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
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

GameObject* InterfaceLayers::hitTest(Vec2 screen, std::vector<Canvas*>& canvasBuffer,
                                     std::vector<Canvas::Item>& itemBuffer) {
    canvases(canvasBuffer);
    for (auto c = canvasBuffer.rbegin(); c != canvasBuffer.rend(); ++c) {
        itemBuffer.clear();
        (*c)->collect(itemBuffer);
        for (auto it = itemBuffer.rbegin(); it != itemBuffer.rend(); ++it) {
            if (it->graphic->raycastTarget && it->screen.contains(screen)) return &it->graphic->gameObject();
        }
    }
    return nullptr;
}

}  // namespace rt
