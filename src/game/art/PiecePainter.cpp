#include "game/art/PiecePainter.h"

#include "game/art/Canvas.h"

namespace game {

namespace {

Paint bodyPaint(const Path& part, const PieceStyle& style) {
    if (!style.rounded) return style.light;
    Path::Bounds b = part.bounds();
    // Light from the upper left: brightest a third of the way across, falling off to the right.
    return Paint::linear({b.min.x, 0}, {b.max.x, 0},
                         {{0, style.light.mixed(style.dark, 0.25f)},
                          {0.32f, style.light},
                          {1, style.dark}});
}

void addGloss(Canvas& canvas, const Path& part, const PieceStyle& style) {
    Path::Bounds b = part.bounds();
    float w = b.max.x - b.min.x, h = b.max.y - b.min.y;
    if (w < 6 || h < 4) return;
    Mask inside = canvas.coverage(part);
    Path streak;
    streak.addEllipse({b.min.x + w * 0.3f, b.min.y + h * 0.42f}, w * 0.09f, h * 0.36f);
    Color shine{1, 1, 1, style.gloss};
    canvas.fill(streak,
                Paint::radial({b.min.x + w * 0.3f, b.min.y + h * 0.42f}, w * 0.09f, h * 0.36f,
                              {{0, shine}, {1, shine.withAlpha(0)}}),
                &inside);
}

}  // namespace

Pixmap PiecePainter::paint(const PieceDrawing& drawing, const PieceStyle& style, int size) {
    // Drawings reach from y = 2.5 to the base line at 92 and their outlines a little
    // beyond; slightly reduced and centred on that span, no outline touches the sprite's edge.
    const float reduce = 0.95f, spanMiddle = 47.8f;
    Affine toSprite = Affine::translation(-50, -spanMiddle)
                          .then(Affine::scaling(reduce, reduce))
                          .then(Affine::translation(50, 50))
                          .then(Affine::scaling(size / 100.0f, size / 100.0f));
    Canvas canvas(size, size, toSprite);
    // The edge goes down first, so that later fills hide it everywhere but around the silhouette.
    if (style.edgeWidth > 0)
        for (const Path& part : drawing.parts)
            canvas.stroke(part, style.outlineWidth + 2 * style.edgeWidth, style.edge);
    for (const Path& part : drawing.parts) {
        canvas.stroke(part, style.outlineWidth, style.outline);
        canvas.fill(part, bodyPaint(part, style));
        if (style.gloss > 0) addGloss(canvas, part, style);
    }
    for (const Path& line : drawing.lines) canvas.stroke(line, style.detailWidth, style.outline);
    for (const Path& dot : drawing.dots) canvas.fill(dot, style.outline);
    return canvas.toPixmap();
}

}  // namespace game
