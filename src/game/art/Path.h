// A shape as contours of straight segments; curves are flattened as they are added.
// Filled, every contour adds its area whatever its direction (a union), so a
// shape is built from overlapping pieces and holes are painted over instead.
#pragma once

#include <vector>

#include "game/art/Affine.h"
#include "game/art/Vec2.h"

namespace game {

class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = false;
    };

    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 control1, Vec2 control2, Vec2 p);
    Path& close();

    Path& addCircle(Vec2 centre, float radius);
    Path& addEllipse(Vec2 centre, float rx, float ry);
    Path& addRect(float x0, float y0, float x1, float y1);
    Path& addRoundedRect(float x0, float y0, float x1, float y1, float radius);
    Path& addPolygon(const std::vector<Vec2>& points);
    Path& addPath(const Path& other);

    // A closed outline from its right half: the first contour runs from the top
    // of the axis down the right side back to the axis; the left side mirrors it.
    static Path symmetric(const Path& rightHalf, float axis);

    struct Bounds {
        Vec2 min, max;
    };
    Bounds bounds() const;

    Path transformed(const Affine& map) const;

    // The area a pen of `width` covers along every contour (round joins and
    // caps), as closed contours ready to fill.
    Path stroked(float width) const;

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    Contour& current();
    Vec2 lastPoint() const;

    std::vector<Contour> contours_;
};

}  // namespace game
