/*
 * Builds each frame from back to front: background, world, interface. The world list is gathered
 * anew and sorted on each draw, so its raw pointers serve just that frame. Without a main camera
 * the screen is cleared to black and the world is skipped, but the canvases are still drawn.
 */
#include "runtime/gfx/SceneRenderer.h"

#include <algorithm>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Camera.h"
#include "runtime/gfx/Drawable.h"
#include "runtime/gfx/Graphic.h"
#include "runtime/gfx/InterfaceLayers.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

SceneRenderer& SceneRenderer::current() { return Engine::current().service<SceneRenderer>(); }

void SceneRenderer::collectWorld() {
    world_.clear();
    SceneManager& sm = SceneManager::current();
    int index = 0;
    // The index runs on across both scenes, so on a full tie the persistent scene's drawables come
    // after, and on top of, the active scene's.
    for (const Scene* scene : {&sm.activeScene(), &sm.persistentScene()}) {
        for (auto& o : scene->objects()) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components()) {
                auto* d = dynamic_cast<Drawable*>(c.get());
                if (d && d->enabled()) world_.push_back({d, o->transform().position().z, index++});
            }
        }
    }
    // Lower sortingOrder is drawn first, then larger z, so at equal order z 1 covers z 5. The
    // index settles ties because std::sort is not stable, and equal items could otherwise swap
    // places between frames.
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.drawable->sortingOrder != b.drawable->sortingOrder) return a.drawable->sortingOrder < b.drawable->sortingOrder;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
}

void SceneRenderer::draw(Renderer& renderer) {
    Camera* camera = Camera::main();
    renderer.clear(camera ? camera->backgroundColor : Color::black());
    if (camera) {
        collectWorld();
        for (const WorldItem& item : world_) item.drawable->draw(renderer, *camera);
    }
    InterfaceLayers::canvases(canvases_);
    for (Canvas* canvas : canvases_) {
        items_.clear();
        canvas->collect(items_);
        for (const Canvas::Item& item : items_) item.graphic->drawUi(renderer, item.screen, item.scale);
    }
}

}  // namespace rt
