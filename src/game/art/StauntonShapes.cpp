/*
 * Draws the six chessmen from fixed coordinates on the design grid. Turned parts are given as a
 * right half and mirrored about the axis, while the knight's head is one free outline. The order
 * in which parts are pushed is the order of painting, so collars and bases come after the bodies
 * whose ends they cover. Moving one part therefore means checking the overlap with its neighbours.
 */
#include "game/art/StauntonShapes.h"

namespace game {

namespace {

// The helpers follow this value, but the rook's battlements, the king's cross and the queen's side
// points are plain numbers that are symmetric about 50 and would not move with it.
constexpr float kAxis = 50;

// A base plate and the turned ring above it, shared by the major pieces.
void addBase(PieceDrawing& d, float halfRing, float ringTop, float halfPlate) {
    // The ring runs down to 85 while the plate, painted later, starts at 83.5, so the plate hides
    // the ring's lower edge.
    Path ring;
    ring.moveTo({kAxis, ringTop})
        .lineTo({kAxis + halfRing - 4, ringTop})
        .quadTo({kAxis + halfRing, ringTop}, {kAxis + halfRing, ringTop + 4})
        .lineTo({kAxis + halfRing + 1, 85})
        .lineTo({kAxis, 85});
    d.parts.push_back(Path::symmetric(ring, kAxis));
    Path plate;
    plate.addRoundedRect(kAxis - halfPlate, 83.5f, kAxis + halfPlate, 92, 3);
    d.parts.push_back(plate);
}

// A flared body from a narrow top down to the base ring.
Path body(float top, float halfTop, float halfBottom, float bottom) {
    // The side leaves the top vertically, then flares out into the foot. For the pawn, body(55, 7,
    // 20, 79), the curve runs from (57, 55) by way of the controls (57, 65.8) and (64, 75) to (70,
    // 79).
    Path half;
    half.moveTo({kAxis, top})
        .lineTo({kAxis + halfTop, top})
        .cubicTo({kAxis + halfTop, top + (bottom - top) * 0.45f},
                 {kAxis + halfBottom - 6, bottom - 4}, {kAxis + halfBottom, bottom})
        .lineTo({kAxis, bottom});
    return Path::symmetric(half, kAxis);
}

Path roundedBand(float halfWidth, float top, float bottom) {
    Path p;
    // Half the height as radius turns both ends into half circles.
    p.addRoundedRect(kAxis - halfWidth, top, kAxis + halfWidth, bottom, (bottom - top) / 2);
    return p;
}

PieceDrawing pawn() {
    PieceDrawing d;
    Path head;
    head.addCircle({kAxis, 41}, 12.5f);
    d.parts.push_back(head);
    d.parts.push_back(body(55, 7, 20, 79));
    // Hides the neck: the head ends at 41 + 12.5 = 53.5 and the body begins at 55, both inside the
    // band's 52 to 58.5.
    d.parts.push_back(roundedBand(14, 52, 58.5f));
    // The pawn has a smaller foot of its own; its ring ends and its plate begins one unit lower
    // than in addBase.
    Path ring;
    ring.moveTo({kAxis, 77})
        .lineTo({kAxis + 19, 77})
        .quadTo({kAxis + 23, 77}, {kAxis + 23, 81})
        .lineTo({kAxis + 24, 86})
        .lineTo({kAxis, 86});
    d.parts.push_back(Path::symmetric(ring, kAxis));
    Path plate;
    plate.addRoundedRect(kAxis - 28, 84.5f, kAxis + 28, 92, 3);
    d.parts.push_back(plate);
    return d;
}

PieceDrawing rook() {
    PieceDrawing d;
    d.parts.push_back(body(36, 15, 22, 76));
    Path top;
    // Clockwise from the upper left: three merlons with two notches down to 23, then a tapering
    // underside. Its lower edge at 36 is covered by the band, which starts at 34.
    top.addPolygon({{24, 15}, {35, 15}, {35, 23}, {44.5f, 23}, {44.5f, 15}, {55.5f, 15}, {55.5f, 23},
                    {65, 23}, {65, 15}, {76, 15}, {76, 31}, {71, 36}, {29, 36}, {24, 31}});
    d.parts.push_back(top);
    d.parts.push_back(roundedBand(21, 34, 40));
    addBase(d, 28, 73, 33);
    Path brick;
    brick.moveTo({28, 31}).lineTo({72, 31});
    d.lines.push_back(brick);
    return d;
}

PieceDrawing knight() {
    PieceDrawing d;
    Path head;
    // Runs from the foot of the neck on the right up to the ear, then down the face and chest on
    // the left. The closing edge at y = 76 lies behind the base ring, which starts at 73.
    head.moveTo({73, 76})
        .cubicTo({78, 60}, {78, 38}, {67, 24})
        .cubicTo({63, 19}, {60, 15}, {58, 9})
        .lineTo({55, 5})
        .lineTo({51, 13})
        .cubicTo({42, 15}, {30, 24}, {24, 36})
        .cubicTo({20, 43}, {16, 49}, {17, 54})
        .cubicTo({18, 59}, {25, 61}, {30, 58})
        .cubicTo({34, 56}, {39, 53}, {46, 52})
        .cubicTo({40, 59}, {31, 67}, {29, 76})
        .close();
    d.parts.push_back(head);
    addBase(d, 28, 73, 33);
    Path mane;
    mane.moveTo({60, 18}).cubicTo({70, 30}, {72, 48}, {69, 66});
    d.lines.push_back(mane);
    Path mouth;
    mouth.moveTo({22, 57}).quadTo({26, 56}, {29, 54});
    d.lines.push_back(mouth);
    Path eye;
    eye.addEllipse({41, 27}, 3, 2.5f);
    d.dots.push_back(eye);
    Path nostril;
    nostril.addCircle({22, 47}, 1.8f);
    d.dots.push_back(nostril);
    return d;
}

PieceDrawing bishop() {
    PieceDrawing d;
    d.parts.push_back(body(60, 6, 21, 78));
    Path mitre;
    mitre.moveTo({kAxis, 16})
        .cubicTo({kAxis + 8, 19}, {kAxis + 16, 29}, {kAxis + 15, 39})
        .cubicTo({kAxis + 14, 47}, {kAxis + 8, 53}, {kAxis + 6, 55})
        .lineTo({kAxis, 55});
    d.parts.push_back(Path::symmetric(mitre, kAxis));
    Path ball;
    // Reaches down to 17.5, past the mitre's tip at 16, so the two parts join without a gap.
    ball.addCircle({kAxis, 12}, 5.5f);
    d.parts.push_back(ball);
    d.parts.push_back(roundedBand(15, 53, 59.5f));
    addBase(d, 25, 75, 30);
    Path slit;
    slit.moveTo({58, 27}).lineTo({48, 40});
    d.lines.push_back(slit);
    return d;
}

PieceDrawing queen() {
    PieceDrawing d;
    // These repeat the five outer points of the crown polygon below and must change together with
    // them. The balls are pushed first, so the spikes are painted over them.
    const Vec2 tips[5] = {{21, 22}, {34.5f, 15}, {kAxis, 11}, {65.5f, 15}, {79, 22}};
    for (Vec2 tip : tips) {
        Path ball;
        ball.addCircle(tip, 4.5f);
        d.parts.push_back(ball);
    }
    Path crown;
    crown.addPolygon({{35, 49}, {21, 22}, {39, 37}, {34.5f, 15}, {46, 34}, {kAxis, 11}, {54, 34},
                      {65.5f, 15}, {61, 37}, {79, 22}, {65, 49}});
    d.parts.push_back(crown);
    d.parts.push_back(body(51, 8, 24, 76));
    d.parts.push_back(roundedBand(16.5f, 46, 53));
    addBase(d, 29, 73, 34);
    return d;
}

PieceDrawing king() {
    PieceDrawing d;
    Path cross;
    // Both bars belong to one path, so the painter outlines them together before filling and no
    // line shows where they cross. The upright ends at 22, behind the crown that starts at 21 on
    // the axis.
    cross.addRoundedRect(46.5f, 2.5f, 53.5f, 22, 1.5f);
    cross.addRoundedRect(40.5f, 7.5f, 59.5f, 14.5f, 1.5f);
    d.parts.push_back(cross);
    Path crown;
    crown.moveTo({kAxis, 21})
        .cubicTo({kAxis + 10, 17}, {kAxis + 24, 20}, {kAxis + 22, 31})
        .cubicTo({kAxis + 21, 38}, {kAxis + 14, 44}, {kAxis + 12, 49})
        .lineTo({kAxis, 49});
    d.parts.push_back(Path::symmetric(crown, kAxis));
    d.parts.push_back(body(51, 8, 24, 76));
    d.parts.push_back(roundedBand(16.5f, 46, 53));
    addBase(d, 29, 73, 34);
    Path band;
    band.moveTo({31, 32}).quadTo({kAxis, 36}, {69, 32});
    d.lines.push_back(band);
    return d;
}

}  // namespace

PieceDrawing StauntonShapes::of(PieceKind kind) {
    switch (kind) {
        case PieceKind::Pawn: return pawn();
        case PieceKind::Rook: return rook();
        case PieceKind::Knight: return knight();
        case PieceKind::Bishop: return bishop();
        case PieceKind::Queen: return queen();
        case PieceKind::King: return king();
    }
    // Reached only by a value that matches no enumerator, such as a number cast to PieceKind.
    return pawn();
}

}  // namespace game
