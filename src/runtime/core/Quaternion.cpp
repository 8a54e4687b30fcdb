/*
 * Builds unit quaternions from angles, combines them, turns vectors with them and reads Euler
 * angles back. Everything goes through half-angle sines and cosines, and the angles come back from
 * entries of the equivalent rotation matrix.
 */
#include "runtime/core/Quaternion.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float normalizedDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 after the next step.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise near a full turn reads as zero.
    if (d > 359.9999f || d < 0.0001f) d = 0;
    return d;
}

}  // namespace

Quaternion Quaternion::angleAxis(float degrees, Vec3 axis) {
    Vec3 a = axis.normalized();
    float half = degrees * kDegToRad / 2;
    float s = std::sin(half);
    return {std::cos(half), a.x * s, a.y * s, a.z * s};
}

Quaternion Quaternion::euler(Vec3 degrees) {
    // The rightmost factor acts first, which gives the z, x, y order that eulerAngles takes apart.
    return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) * angleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

// Needs a unit quaternion. For 90 degrees about z and v = (1, 0, 0), t is about (0, 1.414, 0), and
// the sum comes to (0, 1, 0).
Vec3 Quaternion::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

// Decomposes the rotation matrix R = Ry * Rx * Rz.
Vec3 Quaternion::eulerAngles() const {
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float m00 = 1 - 2 * (y * y + z * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sx = std::fmax(-1.0f, std::fmin(1.0f, -m12));
    float ax = std::asin(sx);
    float ay = 0;
    float az = 0;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart, so z stays 0 and y takes the whole turn: (90, 30, 10) reads back as (90, 20, 0).
        ay = std::atan2(-m20, m00);
    }
    return {normalizedDegrees(ax * kRadToDeg), normalizedDegrees(ay * kRadToDeg), normalizedDegrees(az * kRadToDeg)};
}

}  // namespace rt
