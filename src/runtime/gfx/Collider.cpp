/*
 * Gives box-shaped colliders their ray test and their world box. The ray is taken into local
 * space, where the box is axis-aligned, while the box's corners are taken out to world space.
 */
#include "runtime/gfx/Collider.h"

#include <cmath>
#include <utility>

#include "runtime/core/Transform.h"

namespace rt {

// Slab test in the object's local space; the parameter t is the same in both spaces because
// the local direction is not normalised.
std::optional<float> Collider::raycastLocalBox(const Ray& ray, Vec3 lo, Vec3 hi) const {
    Matrix4 toLocal = transform().worldToLocal();
    Vec3 o = toLocal.transformPoint(ray.origin);
    Vec3 d = toLocal.transformVector(ray.direction);
    // Starting at 0 rejects boxes behind the origin and makes a ray that starts inside hit at 0.
    float tMin = 0;
    float tMax = 1e30f;
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float a[3] = {lo.x, lo.y, lo.z};
    const float b[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab would divide by nearly zero; it is either between the faces
        // all along or misses.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < a[i] || origin[i] > b[i]) return std::nullopt;
            continue;
        }
        float t1 = (a[i] - origin[i]) / dir[i];
        float t2 = (b[i] - origin[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::fmax(tMin, t1);
        tMax = std::fmin(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

Bounds Collider::worldBounds(Vec3 lo, Vec3 hi) const {
    Bounds b;
    if (!enabled()) {
        b.center = transform().position();
        return b;
    }
    Matrix4 m = transform().localToWorld();
    int n = 0;
    // The bits of i choose lo or hi per axis, so 5 (binary 101) is hi.x, lo.y, hi.z. Rotation can
    // make any corner the outermost.
    for (int i = 0; i < 8; ++i) {
        Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        b.encapsulate(m.transformPoint(corner), n++ == 0);
    }
    return b;
}

}  // namespace rt
