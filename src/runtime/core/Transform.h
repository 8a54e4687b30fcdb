#pragma once
// Where a GameObject is: local position, rotation and scale relative to its parent, and the
// ordered list of its children. World values are composed through the parents on request.
#include <string_view>
#include <vector>

#include "runtime/core/Matrix4.h"
#include "runtime/core/Quaternion.h"
#include "runtime/core/Vec3.h"

namespace rt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // --- Local ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quaternion::euler(degrees); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // --- World ---
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quaternion::euler(degrees)); }
    Vec3 lossyScale() const;  // product of the scales up the chain
    Matrix4 localToWorld() const;
    Matrix4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }

    // Turns about the object's own axes.
    void rotate(Vec3 eulerDegrees);
    // Turns the object about a world axis through a world point, moving and rotating it.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);

    // --- Hierarchy ---
    Transform* parent() const { return parent_; }
    // A parent in another scene moves the object there. Refused (logged) if it would make a cycle.
    void setParent(Transform* parent, bool keepWorldPosition);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;  // true for itself too
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;
    void detach();

    GameObject& owner_;
    Vec3 localPosition_;
    Quaternion localRotation_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace rt
