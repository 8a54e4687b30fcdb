/*
 * Builds outlines as lists of points and derives new outlines from them. The pen calls append to
 * the last contour, cutting curves into short chords at once, while the add calls append whole
 * contours. Mirroring, mapping and stroking return a new path and leave the source as it was.
 * Stroking yields many overlapping pieces, so it relies on the fill being a union.
 */
#include "game/art/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {

// Curves are cut into pieces no longer than this, in the path's own units.
// Shapes are designed on a 100-unit grid and drawn at about 128 pixels.
constexpr float kFlatStep = 0.8f;

// Callers pass the length of the control polygon, which is never shorter than the curve, so the
// count errs on the fine side: 10 units give ceil(12.5) = 13 pieces.
int segmentsFor(float approximateLength) {
    return std::clamp(static_cast<int>(std::ceil(approximateLength / kFlatStep)), 2, 256);
}

// Between the limits a chord is about 3.9 units long whatever the radius; radius 12 gives
// ceil(19.2) = 20 segments.
int circleSegments(float radius) { return std::clamp(static_cast<int>(std::ceil(radius * 1.6f)), 8, 128); }

}  // namespace

Path::Contour& Path::current() {
    if (contours_.empty() || contours_.back().closed) contours_.push_back({});
    return contours_.back();
}

Vec2 Path::lastPoint() const {
    return contours_.empty() || contours_.back().points.empty() ? Vec2{} : contours_.back().points.back();
}

Path& Path::moveTo(Vec2 p) {
    if (contours_.empty() || contours_.back().closed || !contours_.back().points.empty()) contours_.push_back({});
    contours_.back().points.push_back(p);
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    current().points.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    // Read before current(), which may push an empty contour and so lose the point the curve
    // starts from.
    Vec2 p0 = lastPoint();
    int n = segmentsFor(length(control - p0) + length(p - control));
    Contour& c = current();
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        c.points.push_back(lerp(lerp(p0, control, t), lerp(control, p, t), t));
    }
    return *this;
}

Path& Path::cubicTo(Vec2 control1, Vec2 control2, Vec2 p) {
    Vec2 p0 = lastPoint();
    int n = segmentsFor(length(control1 - p0) + length(control2 - control1) + length(p - control2));
    Contour& c = current();
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / n, u = 1 - t;
        c.points.push_back(p0 * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                           p * (t * t * t));
    }
    return *this;
}

Path& Path::close() {
    // The closing edge is implied: the first point is not repeated, and stroked() wraps round to
    // it.
    if (!contours_.empty()) contours_.back().closed = true;
    return *this;
}

Path& Path::addCircle(Vec2 centre, float radius) { return addEllipse(centre, radius, radius); }

Path& Path::addEllipse(Vec2 centre, float rx, float ry) {
    int n = circleSegments(std::max(rx, ry));
    Contour c{{}, true};
    for (int i = 0; i < n; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * i / n;
        c.points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
    contours_.push_back(std::move(c));
    return *this;
}

Path& Path::addRect(float x0, float y0, float x1, float y1) {
    return addPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

Path& Path::addRoundedRect(float x0, float y0, float x1, float y1, float radius) {
    // A larger radius would make the corner arcs cross. A 10 × 4 box asked for radius 5 gets 2,
    // and its short sides become half circles.
    radius = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
    if (radius <= 0) return addRect(x0, y0, x1, y1);
    int quarter = std::max(2, circleSegments(radius) / 4);
    Contour c{{}, true};
    const Vec2 centres[4] = {{x1 - radius, y0 + radius}, {x1 - radius, y1 - radius},
                             {x0 + radius, y1 - radius}, {x0 + radius, y0 + radius}};
    // Corners go top right, bottom right, bottom left, top left, with y down; corner 0 sweeps from
    // -90° to 0°. Each arc includes both its ends, so the straight sides arise between one arc's
    // last point and the next one's first.
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= quarter; ++i) {
            float angle = std::numbers::pi_v<float> / 2 * (corner - 1 + static_cast<float>(i) / quarter);
            c.points.push_back({centres[corner].x + radius * std::cos(angle),
                                centres[corner].y + radius * std::sin(angle)});
        }
    }
    contours_.push_back(std::move(c));
    return *this;
}

Path& Path::addPolygon(const std::vector<Vec2>& points) {
    contours_.push_back({points, true});
    return *this;
}

Path& Path::addPath(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path Path::symmetric(const Path& rightHalf, float axis) {
    Path out;
    if (rightHalf.contours_.empty()) return out;
    const auto& half = rightHalf.contours_.front().points;
    Contour c{half, true};
    // Going backwards continues the outline from the foot of the axis up the left side; with the
    // axis at 50, x = 70 becomes 30.
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        // Points on the axis are already there once.
        if (std::fabs(it->x - axis) < 1e-4f) continue;
        c.points.push_back({2 * axis - it->x, it->y});
    }
    out.contours_.push_back(std::move(c));
    return out;
}

Path::Bounds Path::bounds() const {
    // Starts inside out so that the first point sets both corners. A path without points returns
    // these values, with min above max.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Contour& c : contours_) {
        for (Vec2 p : c.points) {
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        }
    }
    return b;
}

Path Path::transformed(const Affine& map) const {
    Path out = *this;
    for (Contour& c : out.contours_)
        for (Vec2& p : c.points) p = map.apply(p);
    return out;
}

// Lays a pen-wide rectangle along each segment, then closes the gaps at the corners with joins and
// rounds the open ends with discs. A lone point becomes a single disc.
Path Path::stroked(float width) const {
    float half = width / 2;
    Path out;
    auto join = [&](Vec2 at, Vec2 dirIn, Vec2 dirOut) {
        // Nearly straight joins get a bevel wedge on each side; sharper ones a disc.
        float turn = dirIn.x * dirOut.y - dirIn.y * dirOut.x;
        // The dot product is the cosine of the turn. Above 0.97, a bend of less than about 14°,
        // two triangles fill the gap with far fewer points than a disc.
        if (dot(dirIn, dirOut) > 0.97f) {
            Vec2 nIn{-dirIn.y * half, dirIn.x * half}, nOut{-dirOut.y * half, dirOut.x * half};
            // In a dead straight join the two rectangles already share an edge, so there is no gap
            // to fill.
            if (turn != 0) {
                out.addPolygon({at, at + nIn, at + nOut});
                out.addPolygon({at, at - nIn, at - nOut});
            }
        } else {
            out.addCircle(at, half);
        }
    };
    for (const Contour& c : contours_) {
        const auto& pts = c.points;
        size_t n = pts.size();
        if (n == 0) continue;
        if (n == 1) {
            out.addCircle(pts[0], half);
            continue;
        }
        // A closed contour has one more segment, from its last point back to its first.
        size_t segments = c.closed ? n : n - 1;
        std::vector<Vec2> dirs(segments);
        for (size_t i = 0; i < segments; ++i) {
            Vec2 d = pts[(i + 1) % n] - pts[i];
            float len = length(d);
            // Repeated points have no direction. Any unit vector avoids the division by zero, and
            // the rectangle it gives has no length.
            dirs[i] = len > 0 ? d * (1 / len) : Vec2{1, 0};
            Vec2 normal{-dirs[i].y * half, dirs[i].x * half};
            Vec2 a = pts[i], b = pts[(i + 1) % n];
            out.addPolygon({a + normal, b + normal, b - normal, a - normal});
        }
        for (size_t i = 0; i < n; ++i) {
            bool hasIn = c.closed || i > 0, hasOut = c.closed || i + 1 < n;
            if (hasIn && hasOut)
                join(pts[i], dirs[(i + segments - 1) % segments], dirs[i % segments]);
            else
                out.addCircle(pts[i], half);
        }
    }
    return out;
}

}  // namespace game
