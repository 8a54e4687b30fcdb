/*
 * Tracks whether an object is effectively active and takes it through destruction. An object is
 * active only if it and all its ancestors have activeSelf_ set, so a change on one object is
 * passed down the subtree to wake or disable components. destroy only queues the object with the
 * engine, which later calls destroyImmediate; that runs the hooks, detaches the tree, marks it
 * destroyed and hands it to the scene.
 */
#include "runtime/core/GameObject.h"

#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"

namespace rt {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || !isAlive()) return;
    // Must be read before the flag changes, as it is the state to compare with.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    activationMayHaveChanged(wasActive);
}

// Wakes or disables the subtree when its effective activity flipped.
void GameObject::activationMayHaveChanged(bool wasActive) {
    bool nowActive = activeInHierarchy();
    // Under an inactive parent, setActive(true) goes from false to false and runs no hooks; the
    // object wakes when the parent's activation reaches it.
    if (wasActive == nowActive) return;
    Engine& engine = Engine::current();
    if (nowActive) {
        for (auto& c : components_) engine.wake(*c);
        for (Transform* child : transform_.children()) {
            GameObject& o = child->gameObject();
            // A child with its own flag off was inactive before and stays so. Any other child had
            // the same state as its parent, hence the fixed argument.
            if (o.activeSelf_) o.activationMayHaveChanged(false);
        }
    } else {
        engine.objectBecameInactive(*this);
        for (Transform* child : transform_.children()) {
            GameObject& o = child->gameObject();
            if (o.activeSelf_) o.activationMayHaveChanged(true);
        }
    }
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // Comes last, because wake reads owner_ and an awake hook may look for its own component on
    // the object.
    Engine::current().wake(ref);
}

GameObject* GameObject::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
}

void GameObject::sendMessage(std::string_view name, const MessageValue& value) {
    // A handler may add components; index instead of iterating.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->call(name, value);
}

void GameObject::destroy() {
    if (isAlive()) Engine::current().scheduleDestroy(*this);
}

void GameObject::destroyImmediate() {
    if (!isAlive() || destroying_) return;
    // The object still counts as alive during the hooks, so this flag stops a hook from destroying
    // it a second time.
    destroying_ = true;
    // All onDisable hooks run before the first onDestroy, and both while the tree is still
    // attached and alive, so they can reach parents and siblings.
    runDisableHooks();
    runDestroyHooks();
    transform_.detach();
    markTreeDestroyed();
    scene_->release(*this);
}

void GameObject::dontDestroyOnLoad() {
    if (isAlive()) Engine::current().scenes().keepAcrossLoads(transform_.root().gameObject());
}

void GameObject::runDisableHooks() {
    if (activeInHierarchy()) Engine::current().objectBecameInactive(*this);
    for (Transform* child : transform_.children()) child->gameObject().runDisableHooks();
}

void GameObject::runDestroyHooks() {
    for (auto& c : components_) {
        // A component that never woke gets no onDestroy.
        if (c->awakened_ && c->isAlive()) Engine::callHook(*c, "onDestroy", [&] { c->onDestroy(); });
    }
    // Copy: a hook may reparent or destroy children.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        if (child->gameObject().isAlive()) child->gameObject().runDestroyHooks();
    }
}

void GameObject::markTreeDestroyed() {
    Engine& engine = Engine::current();
    for (auto& c : components_) {
        // Pending calls and routines of the whole tree are dropped here, so none fires on a
        // destroyed component.
        engine.timedCalls().cancelAll(*c);
        engine.routines().stopAll(c.get());
        c->markDestroyed();
    }
    markDestroyed();
    for (Transform* child : transform_.children()) child->gameObject().markTreeDestroyed();
}

}  // namespace rt
