// What a fill lays down: one colour, or a linear or elliptical gradient of colour stops.
#pragma once

#include <vector>

#include "game/art/Color.h"
#include "game/art/Vec2.h"

namespace game {

class Paint {
public:
    struct Stop {
        float at;  // 0..1 along the gradient
        Color color;
    };

    Paint(Color color);  // a plain colour converts to a paint
    static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    // Stops run from the centre (0) to the ellipse of radii rx, ry (1).
    static Paint radial(Vec2 centre, float rx, float ry, std::vector<Stop> stops);

    // The colour at `p`, in the same units as the shapes it fills.
    Color at(Vec2 p) const;
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Paint() = default;
    Color colorAlong(float t) const;

    Kind kind_ = Kind::Solid;
    Color color_;
    Vec2 origin_;
    Vec2 axis_;  // linear: direction scaled by 1/length²; radial: 1/rx, 1/ry
    std::vector<Stop> stops_;
};

}  // namespace game
