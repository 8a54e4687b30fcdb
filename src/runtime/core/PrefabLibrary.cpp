/*
 * Keeps one process-wide list of prefabs with unique names and builds copies of them into the
 * active scene. Each operation goes through the same linear search by name.
 */
#include "runtime/core/PrefabLibrary.h"

#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

namespace rt {

namespace {
std::vector<Prefab>& prefabs() {
    static std::vector<Prefab> all;
    return all;
}

// The pointer refers into the vector, so it holds only until an add appends and moves the
// elements.
Prefab* find(std::string_view name) {
    for (auto& p : prefabs()) {
        if (p.name == name) return &p;
    }
    return nullptr;
}
}  // namespace

void PrefabLibrary::add(Prefab prefab) {
    if (Prefab* p = find(prefab.name)) {
        *p = std::move(prefab);
        return;
    }
    prefabs().push_back(std::move(prefab));
}

bool PrefabLibrary::has(std::string_view name) { return find(name) != nullptr; }

GameObject* PrefabLibrary::instantiate(std::string_view name) {
    Prefab* p = find(name);
    if (!p) {
        Log::error("no prefab named " + std::string(name));
        return nullptr;
    }
    // Stays alive until the instantiate call has finished; Scene::instantiate opens its own batch
    // inside this one.
    Engine::ConstructionBatch batch;
    return &SceneManager::current().activeScene().instantiate(*p);
}

}  // namespace rt
