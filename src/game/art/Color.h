// A colour with straight alpha, each channel 0..1, and its packed 0xRRGGBBAA form.
#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB as written in a colour picker.
    static constexpr Color hex(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static Color fromRgba(uint32_t rgba) {
        return {(rgba >> 24) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                (rgba & 0xFF) / 255.0f};
    }

    uint32_t rgba() const {
        auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
    }

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color mixed(Color other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    Color scaled(float k) const { return {r * k, g * k, b * k, a}; }

    // Perceived brightness (Rec. 601 luma on the stored values), 0..1.
    float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

}  // namespace game
