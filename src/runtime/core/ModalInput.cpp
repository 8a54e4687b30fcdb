/*
 * Keeps a stack of weak references to modal owners, the latest opened last. A reader of keys asks
 * whether it is blocked, which finds the topmost live, active owner and looks for it among the
 * reader's ancestors.
 */
#include "runtime/core/ModalInput.h"

#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/ProcessReset.h"
#include "runtime/core/Transform.h"

namespace rt {

namespace {
std::vector<Ref<GameObject>>& owners() {
    static std::vector<Ref<GameObject>> stack;
    return stack;
}

bool registered = ProcessReset::add([] { ModalInput::reset(); });
}  // namespace

void ModalInput::open(GameObject& owner) {
    // Removing the owner first prevents duplicates and moves a reopened one to the top: A, B
    // becomes B, A.
    close(owner);
    owners().emplace_back(&owner);
}

void ModalInput::close(GameObject& owner) {
    std::erase_if(owners(), [&](const Ref<GameObject>& r) { return !r || r.get() == &owner; });
}

GameObject* ModalInput::top() {
    auto& stack = owners();
    std::erase_if(stack, [](const Ref<GameObject>& r) { return !r; });
    // An inactive owner is passed over but keeps its place, so it takes the keys again once
    // reactivated.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (GameObject* o = it->get(); o && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

bool ModalInput::blocks(const Component& reader) {
    GameObject* owner = top();
    if (!owner) return false;
    for (const Transform* t = &reader.gameObject().transform(); t; t = t->parent()) {
        if (&t->gameObject() == owner) return false;
    }
    return true;
}

void ModalInput::reset() { owners().clear(); }

}  // namespace rt
