#pragma once
// One loaded scene: the objects it owns, in creation order. Queries (find by name, tag or
// component type) cover this scene and the objects kept across loads, active or not;
// broadcast reaches the active ones.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/MessageValue.h"
#include "runtime/core/Prefab.h"

namespace rt {

class SceneManager;

class Scene {
public:
    Scene(std::string name, SceneManager& manager);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // With a parent, the object joins the parent's scene.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, Transform* parent = nullptr);

    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    // Runs the named operation on every component of every active object that has one.
    void broadcast(std::string_view name, const MessageValue& value = {});

    std::vector<GameObject*> rootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- Used by the runtime ---
    void adopt(GameObject& object);   // moves the object and its subtree into this scene
    void release(GameObject& object); // hands a destroyed subtree to the engine's graveyard
    void destroyAll();

private:
    // This scene first, then the other loaded one.
    template <class F>
    void forEachObject(F&& f) const;

    std::string name_;
    SceneManager& manager_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace rt

#include "runtime/core/SceneManager.h"

namespace rt {

template <class F>
void Scene::forEachObject(F&& f) const {
    for (auto& o : objects_) {
        if (!f(*o)) return;
    }
    const Scene& other = &manager_.activeScene() == this ? manager_.persistentScene() : manager_.activeScene();
    for (auto& o : other.objects_) {
        if (!f(*o)) return;
    }
}

template <class T>
T* Scene::findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](GameObject& o) {
        found = o.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType() const {
    std::vector<T*> found;
    forEachObject([&](GameObject& o) {
        o.getComponents<T>(found);
        return true;
    });
    return found;
}

}  // namespace rt
