#pragma once
// The rules' vocabulary: the kinds of piece and the codes squares hold, the
// named squares of the standard board, and the markers of the move-set tables.
#include <cstdint>

namespace chess {

// A kind of piece. A square holds a code: the kind for White, minus the kind
// for Black, 0 when it is empty.
struct Piece {
    enum Kind : int8_t { None = 0, Pawn = 1, Rook = 2, Knight = 3, Bishop = 4, Queen = 5, King = 6 };
};

constexpr int8_t pieceOf(bool white, Piece::Kind kind) { return static_cast<int8_t>(white ? kind : -kind); }
constexpr Piece::Kind kindOf(int code) { return static_cast<Piece::Kind>(code < 0 ? -code : code); }
// The kind's letter in notation and FEN: "PRNBQK", a space for None.
constexpr char letterOf(Piece::Kind kind) { return " PRNBQK"[kind]; }
constexpr bool isSlider(Piece::Kind kind) {
    return kind == Piece::Rook || kind == Piece::Bishop || kind == Piece::Queen;
}

// Squares of the standard 8x8 board: index 0 is a8, 7 h8, 56 a1, 63 h1.
constexpr uint8_t kA8 = 0, kC8 = 2, kE8 = 4, kG8 = 6, kH8 = 7;
constexpr uint8_t kA1 = 56, kC1 = 58, kE1 = 60, kG1 = 62, kH1 = 63;

// A move set lists its targets ray by ray, each ray ended by kRayEnd; a pawn's
// forward steps come first, then kPawnCapturesNext and the squares it may
// only capture on.
constexpr int16_t kRayEnd = -1;
constexpr int16_t kPawnCapturesNext = -2;

}  // namespace chess
