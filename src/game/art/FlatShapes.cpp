/*
 * Assembles each chess piece from simple figures centred on x = 50, with y growing downwards from
 * the head to the base. Neighbouring figures overlap or touch so that their union has no gap, and
 * all of them go into one Path that becomes the drawing's only part. The knight and the bishop add
 * one inner detail each, kept apart from the silhouette in dots or lines.
 */
#include "game/art/FlatShapes.h"

namespace game {

namespace {

constexpr float kAxis = 50;

// Every figure joins one silhouette, so the outline runs round the whole piece only.
PieceDrawing single(Path silhouette) {
    PieceDrawing d;
    d.parts.push_back(std::move(silhouette));
    return d;
}

// The base starts at y = 80 while stems run down to 82, so the two overlap by 2 units and join
// without a seam.
void addBase(Path& p, float halfWidth) { p.addRoundedRect(kAxis - halfWidth, 80, kAxis + halfWidth, 91, 4); }

void addStem(Path& p, float top, float halfTop, float halfBottom) {
    p.addPolygon({{kAxis - halfTop, top}, {kAxis + halfTop, top}, {kAxis + halfBottom, 82}, {kAxis - halfBottom, 82}});
}

PieceDrawing pawn() {
    Path p;
    p.addCircle({kAxis, 42}, 13);
    addStem(p, 52, 8, 17);
    addBase(p, 25);
    return single(p);
}

PieceDrawing rook() {
    Path p;
    // Three battlements 11 units wide stand between two gaps of 8.5. The crown ends at y = 38 and
    // the body starts at 36, which makes them overlap.
    p.addPolygon({{25, 15}, {36, 15}, {36, 24}, {44.5f, 24}, {44.5f, 15}, {55.5f, 15}, {55.5f, 24}, {64, 24},
                  {64, 15}, {75, 15}, {75, 38}, {25, 38}});
    p.addRect(32, 36, 68, 82);
    addBase(p, 29);
    return single(p);
}

PieceDrawing knight() {
    Path p;
    p.addPolygon({{31, 82}, {38, 58}, {22, 54}, {17, 45}, {34, 25}, {46, 16}, {51, 6}, {57, 16},
                  {68, 27}, {74, 48}, {71, 82}});
    addBase(p, 29);
    PieceDrawing d = single(p);
    Path eye;
    eye.addCircle({43, 31}, 3.2f);
    d.dots.push_back(eye);
    return d;
}

PieceDrawing bishop() {
    Path p;
    p.addCircle({kAxis, 13}, 6);
    Path mitre;
    // Only the right half is traced, from the axis out and back to it, and symmetric completes the
    // other side about kAxis.
    mitre.moveTo({kAxis, 18}).cubicTo({62, 27}, {68, 44}, {60, 60}).lineTo({kAxis, 60});
    p.addPath(Path::symmetric(mitre, kAxis));
    addStem(p, 58, 9, 17);
    addBase(p, 27);
    PieceDrawing d = single(p);
    Path slit;
    slit.moveTo({58, 31}).lineTo({47, 44});
    d.lines.push_back(slit);
    return d;
}

PieceDrawing queen() {
    Path p;
    p.addPolygon({{27, 28}, {40, 44}, {kAxis, 22}, {60, 44}, {73, 28}, {67, 64}, {33, 64}});
    // The balls are centred 2 or 3 units above the crown's points, so their radius of 5.5 covers
    // the tips.
    p.addCircle({27, 26}, 5.5f);
    p.addCircle({kAxis, 19}, 5.5f);
    p.addCircle({73, 26}, 5.5f);
    addStem(p, 62, 14, 19);
    addBase(p, 31);
    return single(p);
}

PieceDrawing king() {
    Path p;
    p.addRect(45.5f, 4, 54.5f, 30);
    p.addRect(37, 10, 63, 19);
    p.addPolygon({{27, 30}, {73, 30}, {64, 64}, {36, 64}});
    addStem(p, 62, 14, 19);
    addBase(p, 31);
    return single(p);
}

}  // namespace

PieceDrawing FlatShapes::of(PieceKind kind) {
    switch (kind) {
        case PieceKind::Pawn: return pawn();
        case PieceKind::Rook: return rook();
        case PieceKind::Knight: return knight();
        case PieceKind::Bishop: return bishop();
        case PieceKind::Queen: return queen();
        case PieceKind::King: return king();
    }
    // Reached only by a value outside the six cases, which still gets a drawable piece.
    return pawn();
}

}  // namespace game
