/*
 * Owns a scene's objects through unique pointers and moves them between scenes or out to the
 * engine when destroyed. Objects are linked into the hierarchy by transforms, while ownership is a
 * flat list, so moving or releasing one means collecting its subtree and transferring each object
 * separately. Searches and broadcasts share one walk over this scene and then the other loaded
 * one. Object addresses stay the same through every transfer, because only the owning pointers
 * move.
 */
#include "runtime/core/Scene.h"

#include <algorithm>

#include "runtime/core/Engine.h"

namespace rt {

Scene::Scene(std::string name, SceneManager& manager) : name_(std::move(name)), manager_(manager) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, Transform* parent) {
    Scene& target = parent ? parent->gameObject().scene() : *this;
    target.objects_.push_back(std::unique_ptr<GameObject>(new GameObject(target, std::move(name))));
    GameObject& o = *target.objects_.back();
    if (parent) {
        // Both directions of the link are set: the parent walk and the subtree collection each
        // rely on one of them.
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
    }
    return o;
}

GameObject& Scene::instantiate(const Prefab& prefab, Transform* parent) {
    Engine::ConstructionBatch batch;
    GameObject& o = createObject(prefab.name, parent);
    if (prefab.build) {
        try {
            prefab.build(o);
        } catch (const std::exception& e) {
            // A failed build still returns the object, with whatever was added before the
            // exception.
            Log::error("instantiate " + prefab.name + " failed: " + e.what());
        }
    }
    return o;
}

GameObject* Scene::find(std::string_view name) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (o.name() == name) found = &o;
        // Returning false ends the walk, so the first match wins and this scene's objects come
        // before the other's. No match gives null.
        return found == nullptr;
    });
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag) found.push_back(&o);
        return true;
    });
    return found;
}

void Scene::broadcast(std::string_view name, const MessageValue& value) {
    // Receivers are gathered first because a handler may create or destroy objects, which would
    // disturb a walk over the live lists. Objects created by a handler do not get this message.
    std::vector<Ref<GameObject>> receivers;
    forEachObject([&](GameObject& o) {
        if (o.activeInHierarchy()) receivers.emplace_back(&o);
        return true;
    });
    for (auto& r : receivers) {
        // Checked again, since an earlier receiver may have destroyed or deactivated this one.
        if (GameObject* o = r.get(); o && o->activeInHierarchy()) o->sendMessage(name, value);
    }
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        if (!o->transform().parent()) roots.push_back(o.get());
    }
    return roots;
}

void Scene::adopt(GameObject& object) {
    Scene& from = object.scene();
    if (&from == this) return;
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject& o) -> void {
        subtree.push_back(&o);
        for (Transform* c : o.transform().children()) self(self, c->gameObject());
    };
    // Collects parents before their children, and the objects join the new list in that order,
    // after those already there.
    collect(collect, object);
    for (GameObject* o : subtree) {
        // Looks only in the root's old scene; an object not owned there is skipped and keeps its
        // scene.
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(), [&](auto& p) { return p.get() == o; });
        if (it == from.objects_.end()) continue;
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        o->scene_ = this;
    }
}

void Scene::release(GameObject& object) {
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject& o) -> void {
        subtree.push_back(&o);
        for (Transform* c : o.transform().children()) self(self, c->gameObject());
    };
    collect(collect, object);
    Engine& engine = Engine::current();
    for (GameObject* o : subtree) {
        // Asks each object for its own scene, unlike adopt, which searches a single list.
        Scene& owner = o->scene();
        auto it = std::find_if(owner.objects_.begin(), owner.objects_.end(), [&](auto& p) { return p.get() == o; });
        if (it == owner.objects_.end()) continue;
        // The engine takes ownership before the emptied slot is erased, so the object is not
        // deleted by the erase.
        engine.bury(std::move(*it));
        owner.objects_.erase(it);
    }
}

// An onDestroy hook may create objects; they go too, within a few rounds.
void Scene::destroyAll() {
    // The limit keeps a hook that creates a new object each time from looping forever.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Iterates over a separate list of roots, because destroying one changes the scene's own
        // list.
        for (GameObject* root : rootObjects()) root->destroyImmediate();
    }
}

}  // namespace rt
