// Measures the art tests judge sprites and clips by.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/art/Color.h"
#include "game/art/Pixmap.h"
#include "game/art/Sound.h"

namespace game::test {

inline Color pixel(const Pixmap& p, int x, int y) { return Color::fromRgba(p.at(x, y)); }

// Pixels at least half covered.
inline std::vector<bool> silhouette(const Pixmap& p) {
    std::vector<bool> inside(p.rgba.size());
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) inside[static_cast<size_t>(y) * p.width + x] = pixel(p, x, y).a >= 0.5f;
    return inside;
}

inline double overlap(const Pixmap& a, const Pixmap& b) {  // intersection over union of the silhouettes
    std::vector<bool> sa = silhouette(a), sb = silhouette(b);
    double both = 0, either = 0;
    for (size_t i = 0; i < sa.size(); ++i) {
        both += sa[i] && sb[i];
        either += sa[i] || sb[i];
    }
    return either > 0 ? both / either : 0;
}

struct Box {
    int x0, y0, x1, y1;  // inclusive; x0 > x1 when empty
    int height() const { return y1 - y0 + 1; }
};

inline Box boundsOf(const Pixmap& p) {
    Box b{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (pixel(p, x, y).a > 0.05f) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b;
}

inline double alphaCentroidX(const Pixmap& p) {
    double sum = 0, weight = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            double a = pixel(p, x, y).a;
            sum += a * (x + 0.5);
            weight += a;
        }
    return weight > 0 ? sum / weight : 0;
}

// Median luma of the fully covered pixels: the body's colour, not its outline's.
inline double bodyLuma(const Pixmap& p) {
    std::vector<float> lumas;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Color c = pixel(p, x, y); c.a > 0.99f) lumas.push_back(c.luma());
    if (lumas.empty()) return 0;
    std::nth_element(lumas.begin(), lumas.begin() + lumas.size() / 2, lumas.end());
    return lumas[lumas.size() / 2];
}

// How well a piece stands out from the square it is drawn on: the share of the
// silhouette's edge pixels that have, within two pixels inside the silhouette,
// a pixel whose luma differs from the bare square by at least `minimumDifference`.
// A piece that melts into the square somewhere along its outline scores low there.
inline double outlineVisibility(const Pixmap& piece, const Pixmap& square, double minimumDifference) {
    Pixmap onSquare = square;
    onSquare.blend(piece, 0, 0);
    std::vector<bool> inside = silhouette(piece);
    auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < piece.width && y < piece.height && inside[static_cast<size_t>(y) * piece.width + x];
    };
    int edge = 0, visible = 0;
    for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x) {
            if (!in(x, y) || (in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1))) continue;
            ++edge;
            bool seen = false;
            for (int dy = -2; dy <= 2 && !seen; ++dy)
                for (int dx = -2; dx <= 2 && !seen; ++dx)
                    if (in(x + dx, y + dy))
                        seen = std::fabs(pixel(onSquare, x + dx, y + dy).luma() - pixel(square, x + dx, y + dy).luma()) >=
                               minimumDifference;
            visible += seen;
        }
    return edge > 0 ? static_cast<double>(visible) / edge : 0;
}

inline int peakOf(const Sound& s) {
    int peak = 0;
    for (int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

inline double rmsOf(const Sound& s, size_t first, size_t count) {
    double sum = 0;
    count = std::min(count, s.samples.size() - std::min(first, s.samples.size()));
    for (size_t i = first; i < first + count; ++i) sum += static_cast<double>(s.samples[i]) * s.samples[i];
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

inline double rmsOf(const Sound& s) { return rmsOf(s, 0, s.samples.size()); }

}  // namespace game::test
