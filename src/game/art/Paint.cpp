/*
 * Turns a point into a colour. Both gradient kinds reduce the point to one number, 0 at the start
 * or centre and 1 at the end or rim, and share one search through the stops, which must be in
 * ascending order.
 */
#include "game/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace game {

Paint::Paint(Color color) : color_(color) {}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.origin_ = from;
    Vec2 d = to - from;
    float len2 = std::max(dot(d, d), 1e-12f);
    // Dividing by the squared length makes the dot product in at() run from 0 to 1: from x = 10 to
    // x = 30 the axis is 20 / 400 = 0.05, so x = 20 gives 0.5.
    p.axis_ = d * (1 / len2);
    p.stops_ = std::move(stops);
    return p;
}

Paint Paint::radial(Vec2 centre, float rx, float ry, std::vector<Stop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.origin_ = centre;
    p.axis_ = {1 / std::max(rx, 1e-6f), 1 / std::max(ry, 1e-6f)};
    p.stops_ = std::move(stops);
    return p;
}

Color Paint::at(Vec2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return color_;
        case Kind::Linear:
            return colorAlong(dot(p - origin_, axis_));
        case Kind::Radial: {
            Vec2 d = p - origin_;
            return colorAlong(std::hypot(d.x * axis_.x, d.y * axis_.y));
        }
    }
    return color_;
}

Color Paint::colorAlong(float t) const {
    if (stops_.empty()) return color_;
    if (t <= stops_.front().at) return stops_.front().color;
    for (size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const Stop &a = stops_[i - 1], &b = stops_[i];
            float span = b.at - a.at;
            return a.color.mixed(b.color, span > 0 ? (t - a.at) / span : 1);
        }
    }
    return stops_.back().color;
}

}  // namespace game
