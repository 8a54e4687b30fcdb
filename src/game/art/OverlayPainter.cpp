/*
 * Draws the marks laid over board squares and the capture spark in a 100-unit design space, which
 * squareCanvas scales to the requested pixel size. Each method paints on its own canvas and
 * returns the pixels, so the methods share no state and can be called in any order.
 */
#include "game/art/OverlayPainter.h"

#include "game/art/Canvas.h"

namespace game {

namespace {

// Overlays are designed on a 100-unit square.
Canvas squareCanvas(int size) { return Canvas(size, size, Affine::scaling(size / 100.0f, size / 100.0f)); }

Path wholeSquare() {
    Path p;
    p.addRect(0, 0, 100, 100);
    return p;
}

}  // namespace

Pixmap OverlayPainter::lastMove(int size) {
    Canvas c = squareCanvas(size);
    c.fill(wholeSquare(), Color::hex(0xF2D64B, 0.5f));
    return c.toPixmap();
}

Pixmap OverlayPainter::legalTarget(int size) {
    Canvas c = squareCanvas(size);
    Path dot;
    dot.addCircle({50, 50}, 16);
    // The gradient's radius equals the dot's, so the stop at 0.8 lies 12.8 units out and the rim
    // has alpha 0.55.
    c.fill(dot, Paint::radial({50, 50}, 16, 16, {{0, Color{1, 1, 1, 0.85f}}, {0.8f, Color{1, 1, 1, 0.8f}},
                                                {1, Color{1, 1, 1, 0.55f}}}));
    return c.toPixmap();
}

Pixmap OverlayPainter::selected(int size) {
    Canvas c = squareCanvas(size);
    c.fill(wholeSquare(), Color::hex(0xFFF59A, 0.35f));
    Path frame;
    frame.addRoundedRect(4, 4, 96, 96, 6);
    // The pen is centred on the frame, so 6 units of width at x = 4 cover 1 to 7 and stay inside
    // the square.
    c.stroke(frame, 6, Color::hex(0xFFE14D, 0.95f));
    return c.toPixmap();
}

Pixmap OverlayPainter::check(int size) {
    Canvas c = squareCanvas(size);
    // The corners are about 70.7 units from the centre, so a radius of 72 spreads the gradient
    // over the whole square.
    c.fill(wholeSquare(), Paint::radial({50, 50}, 72, 72, {{0, Color::hex(0xFF2A1A, 0.85f)},
                                                           {0.55f, Color::hex(0xE8261A, 0.55f)},
                                                           {1, Color::hex(0xC0180F, 0.25f)}}));
    return c.toPixmap();
}

Pixmap OverlayPainter::particle(int size) {
    Canvas c = squareCanvas(size);
    Path spark;
    spark.addCircle({50, 50}, 50);
    // Alpha reaches 0 exactly at the circle's rim, so the spark shows no edge.
    c.fill(spark, Paint::radial({50, 50}, 50, 50, {{0, Color{1, 1, 1, 1}}, {0.35f, Color{1, 1, 1, 0.7f}},
                                                 {1, Color{1, 1, 1, 0}}}));
    return c.toPixmap();
}

}  // namespace game
