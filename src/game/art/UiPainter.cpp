/*
 * The painting methods each draw one interface element on a fresh canvas of the requested pixel
 * size and return it as a pixmap. They share only the constant palette, so calls may come in any
 * order. Layers go down back to front, shadow and body first, then the gradient face, then gloss
 * or outline. Pens and corners are mostly fractions of the size, with pixel minimums that keep
 * thin lines visible on small elements.
 */
#include "game/art/UiPainter.h"

#include <algorithm>

#include "game/art/Canvas.h"
#include "game/art/Paint.h"
#include "game/art/Path.h"

namespace game {

namespace {

// The radius is held to half the shorter side so that opposite corners cannot overlap. A switch
// track 40 high asks for 20 on a box 39 high and gets 19.5, which makes its ends full half
// circles.
Path rounded(float x0, float y0, float x1, float y1, float radius) {
    Path p;
    p.addRoundedRect(x0, y0, x1, y1, std::min(radius, std::min(x1 - x0, y1 - y0) / 2));
    return p;
}

Paint vertical(float top, float bottom, Color upper, Color lower) {
    return Paint::linear({0, top}, {0, bottom}, {{0, upper}, {1, lower}});
}

}  // namespace

const UiPainter::Palette& UiPainter::palette() {
    static const Palette kPalette;
    return kPalette;
}

// A soft drop shadow under a face with a light top edge: raised, so a press can sink it.
Pixmap UiPainter::button(int width, int height, Tone tone, bool pressed) {
    const Palette& p = palette();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float radius = h * 0.3f;
    const float drop = std::max(2.0f, h * 0.06f);
    // At height 50 the drop is 3: the raised body spans y 1 to 46.5 over a shadow from 4 to 49.5.
    // Pressed, the body moves down by 3 and covers the shadow exactly, still inside the pixmap.
    const float sink = pressed ? drop : 0;
    Color face = tone == Tone::Primary ? p.accent : p.quiet;
    Color deep = tone == Tone::Primary ? p.accentDeep : p.quietDeep;
    if (pressed) {
        face = face.scaled(0.82f);
        deep = deep.scaled(0.82f);
    }
    Canvas c(width, height);
    c.fill(rounded(1, 1 + drop, w - 1, h - 0.5f, radius), Color{0, 0, 0, 0.35f});
    c.fill(rounded(1, 1 + sink, w - 1, h - drop - 0.5f + sink, radius), deep.scaled(0.8f));
    // Inset by half a pixel, and by a full pixel at the bottom, so the darker body stays visible
    // as a rim.
    const Path faceShape = rounded(1.5f, 1.5f + sink, w - 1.5f, h - drop - 1.5f + sink, radius - 0.5f);
    c.fill(faceShape, vertical(sink, h - drop + sink, face.mixed(Color{1, 1, 1, 1}, 0.12f), deep));
    const float gloss = pressed ? 0.05f : 0.14f;
    c.fill(faceShape, vertical(sink, sink + h * 0.5f, Color{1, 1, 1, gloss}, Color{1, 1, 1, 0}));
    return c.toPixmap();
}

Pixmap UiPainter::focusRing(int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float pen = std::max(3.0f, h * 0.07f);
    Canvas c(width, height);
    // The path lies half a pen inside the pixmap, so a stroke centred on it is not cut off at the
    // edges.
    c.stroke(rounded(pen / 2, pen / 2, w - pen / 2, h - pen / 2, h * 0.32f), pen, palette().focus);
    return c.toPixmap();
}

Pixmap UiPainter::switchTrack(int width, int height, bool on) {
    const Palette& p = palette();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Canvas c(width, height);
    const Color face = on ? p.accent : p.quiet;
    // Darker at the top than at the bottom, the reverse of a button, so the track looks sunken.
    c.fill(rounded(0.5f, 0.5f, w - 0.5f, h - 0.5f, h / 2), vertical(0, h, face.scaled(0.75f), face));
    c.stroke(rounded(1, 1, w - 1, h - 1, h / 2 - 0.5f), 1.5f, Color{0, 0, 0, 0.25f});
    return c.toPixmap();
}

Pixmap UiPainter::knob(int size) {
    const Palette& p = palette();
    const float s = static_cast<float>(size), r = s * 0.42f, centre = s / 2;
    Canvas c(size, size);
    Path shadow;
    shadow.addCircle({centre, centre + s * 0.04f}, r + s * 0.05f);
    // The shadow holds its strength out to 0.7 of its radius, about 0.33 of the size, which the
    // face at 0.42 hides. Only the fading part shows around the knob.
    c.fill(shadow, Paint::radial({centre, centre + s * 0.04f}, r + s * 0.05f, r + s * 0.05f,
                                 {{0.7f, Color{0, 0, 0, 0.35f}}, {1, Color{0, 0, 0, 0}}}));
    Path face;
    face.addCircle({centre, centre}, r);
    // The highlight sits half a radius up and to the left, so the farthest rim is 1.5 r away and
    // stays just short of the darkest stop at 1.6 r.
    c.fill(face, Paint::radial({centre - r * 0.3f, centre - r * 0.4f}, r * 1.6f, r * 1.6f,
                               {{0, p.knob}, {1, p.knob.scaled(0.8f)}}));
    c.stroke(face, std::max(1.0f, s * 0.03f), Color{0, 0, 0, 0.2f});
    return c.toPixmap();
}

Pixmap UiPainter::sliderTrack(int width, int height, bool filled) {
    const Palette& p = palette();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Canvas c(width, height);
    if (filled) {
        c.fill(rounded(0, 0, w, h, h / 2), vertical(0, h, p.accent, p.accentDeep));
    } else {
        c.fill(rounded(0, 0, w, h, h / 2), vertical(0, h, Color{0, 0, 0, 0.55f}, Color{0, 0, 0, 0.3f}));
        c.stroke(rounded(0.5f, 0.5f, w - 0.5f, h - 0.5f, h / 2), 1, Color{1, 1, 1, 0.08f});
    }
    return c.toPixmap();
}

Pixmap UiPainter::tileFrame(int width, int height, bool selected) {
    const Palette& p = palette();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // At width 100 the pen is 6 when selected and 2 otherwise; the minimums take over below widths
    // of about 67 and 75.
    const float pen = selected ? std::max(4.0f, w * 0.06f) : std::max(1.5f, w * 0.02f);
    Canvas c(width, height);
    c.stroke(rounded(pen / 2, pen / 2, w - pen / 2, h - pen / 2, w * 0.14f), pen,
             selected ? p.accent.mixed(Color{1, 1, 1, 1}, 0.15f) : p.panelEdge);
    return c.toPixmap();
}

Pixmap UiPainter::panel(int width, int height) {
    const Palette& p = palette();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float radius = std::min(w, h) * 0.06f;
    Canvas c(width, height);
    c.fill(rounded(0, 0, w, h, radius), vertical(0, h, p.panel.mixed(p.panelEdge, 0.12f), p.panel));
    c.stroke(rounded(1, 1, w - 1, h - 1, radius - 1), 2, p.panelEdge.withAlpha(0.6f));
    return c.toPixmap();
}

Pixmap UiPainter::backdrop(int width, int height) {
    const Palette& p = palette();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Canvas c(width, height);
    Path all;
    all.addRect(0, 0, w, h);
    c.fill(all, vertical(0, h, p.backdropTop, p.backdropBottom));
    c.fill(all, Paint::radial({w / 2, h * 0.35f}, w * 0.9f, h * 0.6f,
                              {{0, Color{1, 1, 1, 0.06f}}, {1, Color{1, 1, 1, 0}}}));
    return c.toPixmap();
}

}  // namespace game
