/*
 * Stores local values and derives world ones by walking up parent_ on each request; nothing is
 * cached, so a change to a parent shows at once and the cost grows with depth. World setters
 * convert back into the parent's space. The hierarchy methods must keep parent_ and the parent's
 * children_ list in agreement.
 */
#include "runtime/core/Transform.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

namespace rt {

Matrix4 Transform::localToWorld() const {
    Matrix4 local = Matrix4::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorld().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) { localPosition_ = parent_ ? parent_->worldToLocal().transformPoint(p) : p; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// World rotation is parent * local, so the local one is the parent's inverse times q, in that
// order.
void Transform::setRotation(const Quaternion& q) { localRotation_ = parent_ ? parent_->rotation().inverse() * q : q; }

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::rotate(Vec3 eulerDegrees) { localRotation_ = localRotation_ * Quaternion::euler(eulerDegrees); }

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Turns the offset from the point, then adds the point back: half a turn about y through the
    // origin takes (1, 0, 0) to (-1, 0, 0).
    setPosition(point + q.rotate(position() - point));
    setRotation(q * rotation());
}

void Transform::setParent(Transform* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // isChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->isChildOf(*this)) {
        Log::error("setParent: " + owner_.name() + " cannot become a child of its own descendant");
        return;
    }
    // World values must be read before detach, while they are still composed through the old
    // parent.
    Vec3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_.activeInHierarchy();
    detach();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (&parent_->owner_.scene() != &owner_.scene()) parent_->owner_.scene().adopt(owner_);
    }
    if (keepWorldPosition) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // The local scale is the old world scale over the new parent's: 2 under a parent of 4
        // becomes 0.5. An axis where the parent's scale is 0 gets 0 instead of a division by zero.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    owner_.activationMayHaveChanged(wasActive);
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // For "a/b" the first pass looks for "a" and leaves "b"; without a slash the whole rest is
        // the name. A trailing slash changes nothing, as the empty rest ends the loop.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto it = std::find_if(at->children_.begin(), at->children_.end(),
                               [&](const Transform* c) { return c->owner_.name() == name; });
        if (it == at->children_.end()) return nullptr;
        at = *it;
    }
    // An empty path gives null, not this transform.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the index counts the other siblings: in A B C, moving A to 2
    // gives B C A. setAsLastSibling passes 3 there, which is cut to 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(parent_ ? parent_->childCount() : 0); }

void Transform::detach() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

}  // namespace rt
