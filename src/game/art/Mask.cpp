/*
 * Turns a path into pixel coverage with a scanline sweep. Edges are sorted by their upper end, and
 * each of the 16 sample rows in a pixel row keeps a list of the edges it crosses. Stretches where
 * the winding is not zero become horizontal spans, each adding up to a sixteenth to the pixels it
 * covers. Masks can then be combined by multiplying coverage pixel by pixel.
 */
#include "game/art/Mask.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int kSampleRows = 16;

// Always stored with y0 < y1; winding is 1 or -1 and remembers the direction the edge had before
// any swap.
struct Edge {
    float x0, y0, y1, dxdy;
    int winding;
};

std::vector<Edge> edgesOf(const Path& path) {
    std::vector<Edge> edges;
    for (const Path::Contour& c : path.contours()) {
        const auto& pts = c.points;
        size_t n = pts.size();
        if (n < 3) continue;
        // Every contour adds area: orient each one positively.
        double area = 0;
        // Twice the signed area, of which only the sign is used. Since the drawn direction is
        // cancelled out, a contour inside another does not cut a hole; subtract does that.
        for (size_t i = 0; i < n; ++i) {
            const Vec2 &a = pts[i], &b = pts[(i + 1) % n];
            area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        int orientation = area >= 0 ? 1 : -1;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % n];
            // A horizontal edge never crosses a sample row, and its slope would divide by zero.
            if (a.y == b.y) continue;
            int winding = orientation;
            if (a.y > b.y) {
                std::swap(a, b);
                winding = -winding;
            }
            edges.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), winding});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y0 < r.y0; });
    return edges;
}

void addSpan(float* row, int width, float xa, float xb, float weight) {
    xa = std::clamp(xa, 0.0f, static_cast<float>(width));
    xb = std::clamp(xb, 0.0f, static_cast<float>(width));
    if (xb <= xa) return;
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    if (ia == ib) {
        row[ia] += (xb - xa) * weight;
        return;
    }
    row[ia] += (ia + 1 - xa) * weight;
    for (int i = ia + 1; i < ib; ++i) row[i] += weight;
    // A span clamped to the right border has ib == width, one past the row.
    if (ib < width) row[ib] += (xb - ib) * weight;
}

}  // namespace

Mask::Mask(int width, int height)
    : width_(width), height_(height), coverage_(static_cast<size_t>(width) * height, 0.0f) {}

Mask Mask::of(const Path& path, int width, int height) {
    Mask mask(width, height);
    std::vector<Edge> edges = edgesOf(path);
    if (edges.empty()) return mask;
    float top = edges.front().y0, bottom = top;
    for (const Edge& e : edges) bottom = std::max(bottom, e.y1);
    int rowBegin = std::max(0, static_cast<int>(std::floor(top)));
    int rowEnd = std::min(height, static_cast<int>(std::ceil(bottom)));

    // Edges crossing the current sample row, kept in order of x: from one row to
    // the next the order barely changes, so an insertion sort is nearly free.
    struct Crossing {
        float x;
        const Edge* edge;
    };
    // Holds pointers into edges, which must not change during the sweep.
    std::vector<Crossing> active;
    size_t next = 0;
    const float weight = 1.0f / kSampleRows;
    for (int y = rowBegin; y < rowEnd; ++y) {
        float* row = &mask.coverage_[static_cast<size_t>(y) * width];
        for (int s = 0; s < kSampleRows; ++s) {
            float sy = y + (s + 0.5f) / kSampleRows;
            // An edge counts while y0 <= sy < y1, so a vertex shared by two stacked edges is
            // crossed once, not twice.
            std::erase_if(active, [sy](const Crossing& c) { return c.edge->y1 <= sy; });
            while (next < edges.size() && edges[next].y0 <= sy) {
                // Edges that end before this sample row, such as very short ones or those above
                // the image, are passed over.
                if (edges[next].y1 > sy) active.push_back({0, &edges[next]});
                ++next;
            }
            // Computed afresh from the edge's upper end, so rounding errors do not build up from
            // row to row.
            for (Crossing& c : active) c.x = c.edge->x0 + (sy - c.edge->y0) * c.edge->dxdy;
            for (size_t i = 1; i < active.size(); ++i)
                for (size_t j = i; j > 0 && active[j].x < active[j - 1].x; --j) std::swap(active[j], active[j - 1]);
            // Overlapping contours give a count such as 1, 2, 1, 0, which makes one span from the
            // first crossing to the last, so the overlap is not added twice.
            int winding = 0;
            float spanStart = 0;
            for (const Crossing& c : active) {
                if (winding == 0) spanStart = c.x;
                winding += c.edge->winding;
                if (winding == 0) addSpan(row, width, spanStart, c.x, weight);
            }
        }
        // Rounding in the summed partial spans can land slightly above 1.
        for (int x = 0; x < width; ++x) row[x] = std::min(row[x], 1.0f);
    }
    return mask;
}

// Pixels are paired by index, so both masks must have the same size. The same holds for subtract.
void Mask::intersect(const Mask& other) {
    for (size_t i = 0; i < coverage_.size(); ++i) coverage_[i] *= other.coverage_[i];
}

void Mask::subtract(const Mask& other) {
    for (size_t i = 0; i < coverage_.size(); ++i) coverage_[i] *= 1 - other.coverage_[i];
}

}  // namespace game
