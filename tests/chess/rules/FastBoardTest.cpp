/*
 * Holds FastBoard to the answers of cgBoard by running both side by side. Nearly every test builds
 * a start position and hands it to compareOverRandomGames, which plays one random game on both
 * boards and compares lists, checks, counts, scores and squares at each ply. Moves are compared as
 * text through the describe functions, so the order of a list counts as much as its contents. A
 * second driver checks that the castling score predicted for a move equals the one read after
 * playing it. Random choices come from fixed seeds, so a failure can be repeated from the seed,
 * game and ply in its trace.
 */
#include "chess/rules/FastBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "chess/rules/Perft.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"
#include "chess/rules/cgCustomBoardSettings.h"
#include "chess/rules/cgEnPassantMove.h"
#include "chess/rules/cgValueModifiers.h"
#include "TestBoards.h"

namespace chess {
namespace {

// Writes each field that the two boards must agree on into one string. Two lists are then equal
// exactly when their texts are, and a failure prints the differing moves in readable form. A
// queened move that took a piece coded -3 ends in "c-3q". A field added to FastMove goes unchecked
// until it is added here.
std::string describe(const FastMove& m) {
    return std::to_string(m.from) + "-" + std::to_string(m.to) + ":" + std::to_string(m.positionalVal) + "k" +
           std::to_string(m.kind) + "/" + std::to_string(m.secondFrom) + "/" + std::to_string(m.secondTo) + "c" +
           std::to_string(m.capturedType) + (m.queened ? "q" : "");
}

// Records are turned into FastMove first, so both kinds of list go through the same formatting.
std::string describe(const cgMoveList& list) {
    std::string text;
    for (const auto& record : list) text += describe(FastBoard::fromRecord(*record)) + " ";
    return text;
}

// Takes the count separately because the buffer has room for the longest list and still holds
// older moves behind the current ones.
std::string describe(const std::vector<FastMove>& list, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += describe(list[static_cast<size_t>(i)]) + " ";
    return text;
}

// beginCaptures and nextCaptures as the search takes them: each piece's
// captures played and taken back before the next piece's are asked for (on a
// copy, so that the counts of the board compared stay as they are).
std::string capturesPieceByPiece(FastBoard fast, bool side) {
    std::vector<FastMove> piece(static_cast<size_t>(fast.listCapacity()));
    std::string text;
    // Captures can't be listed apart in every position. The word differs from the empty text that
    // a position without captures gives, so the two cases can't be confused.
    if (!fast.beginCaptures(side)) return "none";
    // Zero ends the listing, so a piece without captures must be passed over inside nextCaptures
    // and not reported as an empty batch.
    for (int n; (n = fast.nextCaptures(piece.data())) > 0;) {
        text += describe(piece, n);
        for (int i = 0; i < n; ++i) {
            // Plays a copy, which leaves the listed moves in `piece` as they were generated.
            // Playing and taking back between two batches is the point of this function: the
            // generator must find its place again on a board that has changed and been restored in
            // the meantime.
            FastMove m = piece[static_cast<size_t>(i)];
            fast.move(m);
            fast.revert();
        }
    }
    return text;
}

// Plays the same random game on both boards and compares every answer the
// search and the controller can ask for, after every move.
void compareOverRandomGames(const cgBoard& start, unsigned seed, int games, int plies) {
    // The seed fixes the whole run, both the moves picked and the moves taken back.
    std::mt19937 random(seed);
    for (int game = 0; game < games; ++game) {
        cgBoard board = start.duplicate();
        FastBoard fast(board);
        // One buffer of the largest possible list serves every query, so each call overwrites the
        // result of the one before. The order of the calls below matters for that reason.
        std::vector<FastMove> buffer(static_cast<size_t>(fast.listCapacity()));
        // Some games follow the search's inner nodes (kings may be left en prise and taken).
        const bool strictGame = game % 2 == 0;
        for (int ply = 0; ply < plies; ++ply) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " game " + std::to_string(game) + " ply " +
                         std::to_string(ply) + "\n" + board.boardToNeatString());
            // Both sides are asked, not just the one to move, since the lists and the check test
            // take the side as an argument and must not depend on whose turn it is.
            for (bool side : {true, false}) {
                const cgMoveList legal = board.findLegalMoves(side);
                const int count = fast.findLegalMoves(side, buffer.data());
                ASSERT_EQ(describe(legal), describe(buffer, count));
                ASSERT_EQ(board.isChecked(side), fast.isChecked(side));
                // The captures alone, where they can be listed apart, lead the list.
                const int captures = fast.findLegalCaptures(side, buffer.data());
                // A negative count means that the captures can't be listed apart here, and there
                // is nothing to compare. Zero is a real answer, namely that there are none.
                if (captures >= 0) {
                    cgMoveList leading;
                    for (const cgMovePtr& m : legal) {
                        // Captures are recognised by their weight, the highest there is, which is
                        // also why they lead the sorted list.
                        if (m->positionalVal == cgValueModifiers::AlphaBeta_Weight_Capture) leading.push_back(m);
                    }
                    ASSERT_EQ(describe(leading), describe(buffer, captures));
                    ASSERT_EQ(describe(leading), capturesPieceByPiece(fast, side));
                }
                // The unsorted list, asked for right after the other side's
                // captures, orders into the same list.
                fast.findLegalCaptures(!side, buffer.data());
                const int unsorted = fast.findLegalMovesUnsorted(side, buffer.data());
                // The sort has to be stable: moves of equal weight stay as generated, and that is
                // the order in which findLegalMoves lists them.
                std::stable_sort(buffer.begin(), buffer.begin() + unsorted,
                                 [](const FastMove& a, const FastMove& b) { return a.positionalVal > b.positionalVal; });
                ASSERT_EQ(describe(legal), describe(buffer, unsorted));
            }
            const bool white = board.whiteTurnToMove();
            const cgMoveList strict = board.findStrictLegalMoves(white);
            const int strictCount = fast.findStrictLegalMoves(white, buffer.data());
            ASSERT_EQ(describe(strict), describe(buffer, strictCount));
            // Finding strict moves means trying them out, and those tries are counted. Equal
            // totals show that FastBoard accounts for the same number of played moves as the board
            // does, even where it reaches its answer in another way.
            ASSERT_EQ(board.moveCount, fast.moveCount());
            ASSERT_EQ(board.revertCount, fast.revertCount());
            ASSERT_EQ(board.Evaluate(), fast.Evaluate());

            cgMoveList choices = strictGame ? strict : board.findLegalMoves(white);
            // The buffer still holds the strict list from the comparison above. In the other games
            // the move is picked from the full list, so the buffer must be filled with that one
            // first, or buffer[pick] and choices[pick] would be different moves.
            if (!strictGame) fast.findLegalMoves(white, buffer.data());
            // Mate or stalemate ends a strict game early; the next game starts again from the
            // given position.
            if (choices.empty()) break;
            const size_t pick = random() % choices.size();
            // Taken as a copy because the fields are read again after the move has been played.
            FastMove chosen = buffer[pick];
            board.move(choices[pick]);
            fast.move(chosen);
            // Compared after the move, when both boards have settled what was taken and whether a
            // pawn became a queen.
            ASSERT_EQ(choices[pick]->capturedType, chosen.capturedType);
            ASSERT_EQ(choices[pick]->queened, chosen.queened);
            ASSERT_EQ(std::vector<int8_t>(fast.squares(), fast.squares() + fast.squareCount()), board.squares);
            ASSERT_EQ(board.whiteTurnToMove(), fast.whiteTurnToMove());
            // About one move in five is taken back and play goes on from the earlier position.
            // This checks that the squares and score are restored; the lists compared at the next
            // ply show whether the rest of the state came back too.
            if (random() % 5 == 0) {
                board.revert();
                fast.revert();
                ASSERT_EQ(std::vector<int8_t>(fast.squares(), fast.squares() + fast.squareCount()), board.squares);
                ASSERT_EQ(board.Evaluate(), fast.Evaluate());
            }
        }
    }
}

// Two seeds with 60 games of up to 160 plies. Half of the games pick strict moves; the others may
// leave a king to be taken and so reach positions without one.
TEST(FastBoardTest, SameListsAndStatesAsBoardOverRandomGames) {
    compareOverRandomGames(cgBoard(), 1, 60, 160);
    compareOverRandomGames(cgBoard(), 2, 60, 160);
}

TEST(FastBoardTest, SameListsAndStatesFromPositionsRichInCastlingPinsAndEnPassant) {
    const char* const fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
    };
    // A position that fails to load ends the test at once, since the comparison would otherwise
    // run on some other board.
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        cgBoard board;
        std::string error;
        ASSERT_TRUE(board.loadFEN(fen, error)) << error;
        compareOverRandomGames(board, 4, 16, 80);
    }
}

TEST(FastBoardTest, SameListsAndStatesWithManyKings) {
    // More kings than the fast path looks out from: it walks the enemy's moves instead.
    cgBoard board;
    std::string error;
    ASSERT_TRUE(board.loadFEN("r1b1k2r/pp3ppp/2n5/q7/8/2N5/PP3PPP/R3K2R w - - 0 1", error)) << error;
    // Squares count from a8 as 0, row by row, so these are b4, f4, c5 and e6. Together with the
    // king on e1 White has five kings. They are written after loading because the FEN describes an
    // ordinary position.
    for (int square : {33, 37, 42 - 16, 20}) board.squares[static_cast<size_t>(square)] = 6;
    compareOverRandomGames(board, 5, 16, 80);
}

// Positions where the check, pin, en passant and castling rules meet, some
// with a king taken off or added, checked before and along random play.
TEST(FastBoardTest, SameListsAndStatesWhereChecksPinsEnPassantAndCastlingMeet) {
    struct Case {
        const char* name;
        const char* fen;
        // Applied after the FEN is loaded. A code of 0 empties the square, and the sign gives the
        // side: 6 is a white king, -6 a black one.
        std::vector<std::pair<const char*, int8_t>> edits;
    };
    // Each entry aims at one rule or at two that interact. In the case with two kings the queen on
    // d2 stands between the rook on d8 and the king on d1, and also between the bishop on b4 and
    // the king on e1, so it is held on a file and on a diagonal at once. When a case fails, its
    // name in the trace tells which rule to look at.
    const Case cases[] = {
        {"knight pinned on a file with the pinner's pawn between it and the king", "4r1k1/8/8/8/8/4N3/4p3/4K3 w - - 0 1", {}},
        {"pinned rook slides along the pin and takes the pinner", "4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", {}},
        {"pinned bishop on a diagonal", "4k3/8/8/b7/8/8/3B4/4K3 w - - 0 1", {}},
        {"queen pinned to two kings, on a diagonal and a file", "3rk3/8/8/8/1b6/8/3Q4/3K4 w - - 0 1", {{"e1", 6}}},
        {"double check by a knight and a rook", "4k3/8/8/8/8/3n4/8/r3K3 w - - 0 1", {}},
        {"single check by a rook, blocked or taken", "4k3/8/8/8/8/5B2/2N5/r3K3 w - - 0 1", {}},
        {"en passant does not answer the double step's check", "8/8/8/4k3/3Pp3/8/8/4K3 b - d3 0 1", {}},
        {"en passant beside the king on an open rank", "8/8/8/8/k2Pp2R/8/8/4K3 b - d3 0 1", {}},
        {"short castling across a bishop's square", "r3k2r/8/8/8/8/8/6b1/R3K2R w KQkq - 0 1", {}},
        {"long castling across a knight's squares", "r3k2r/8/8/8/8/2n5/8/R3K2R w KQkq - 0 1", {}},
        {"long castling across a pawn's step onto b1", "r3k2r/8/8/8/8/8/1p6/R3K2R w KQkq - 0 1", {}},
        {"no castling out of check", "r3k2r/8/8/8/4r3/8/8/R3K2R w KQkq - 0 1", {}},
        {"black king taken off", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {{"e8", 0}}},
        {"white king taken off, its rooks still at home", "r3k2r/pppq1ppp/8/8/8/8/PPPQ1PPP/R3K2R w KQkq - 0 1",
         {{"e1", 0}}},
        {"two kings a side, one in check", "r3k2r/pp3ppp/8/8/3b4/8/PP3PPP/R3K2R w KQkq - 0 1", {{"c3", 6}, {"f6", -6}}},
        {"four kings a side", "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
         {{"a1", 6}, {"h1", 6}, {"d4", 6}, {"a8", -6}, {"h8", -6}, {"d5", -6}, {"b2", -2}, {"g7", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cgBoard board;
        std::string error;
        ASSERT_TRUE(board.loadFEN(c.fen, error)) << error;
        // sq turns a square name into its index, which keeps the table readable.
        for (const auto& [square, code] : c.edits) board.squares[sq(square)] = code;
        // Short games, so that much of the play stays close to the situation that was set up.
        compareOverRandomGames(board, 8, 12, 40);
    }
}

// A rook beside the king at setup castles by swapping places with it, so the
// king lands on an occupied square: an enemy capture of that rook forbids it.
TEST(FastBoardTest, CastlingOntoAnAdjacentRookIsRefusedWhenTheRookIsAttacked) {
    struct Case {
        const char* name;
        // Square index on the top row, where 3 is d8 and 2 is c8.
        uint8_t blackRook;
        bool castles;
    };
    // The white rook stands on 59, which is d1. A rook on index 3 looks down that same file, since
    // 59 = 7 * 8 + 3, and attacks it. A rook on index 2 looks down the c file and misses it.
    const Case cases[] = {
        {"rook on d1 attacked from d8", 3, false},
        {"rook on d1 not attacked", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int8_t> squares(64, 0);
        // Built by hand: black king on a8, white rooks on d1 and h1 and the white king on e1
        // between them. The board is made from these squares, so the rook counts as standing
        // beside the king from the start.
        squares[0] = -6;
        squares[c.blackRook] = -2;
        squares[59] = 2;
        squares[60] = 6;
        squares[63] = 2;
        cgBoard board(squares, 8, 8, true);
        const cgMoveList legal = board.findLegalMoves(true);
        const bool castles = std::any_of(legal.begin(), legal.end(), [](const cgMovePtr& m) {
            // The type tells a castling move from an ordinary one, and the target 59 picks the
            // castling with the rook on d1 and not the one with the rook on h1.
            return dynamic_cast<const cgCastlingMove*>(m.get()) != nullptr && m->to == 59;
        });
        EXPECT_EQ(castles, c.castles);
        compareOverRandomGames(board, 6, 8, 40);
    }
}

// Placements no game reaches: rooks beside the king or away from the corners,
// extra kings, pawns on any row, narrow boards. Each side has a king and
// rooks on its home row, so castling is often in reach.
TEST(FastBoardTest, SameListsAndStatesFromRandomPlacements) {
    std::mt19937 random(7);
    // Pawns are listed three times and each other piece once, so 6 of the 16 entries are pawns.
    const int8_t codes[] = {1, 1, 1, 2, 3, 4, 5, 6, -1, -1, -1, -2, -3, -4, -5, -6};
    // The narrow board has three files, where a king always stands on or next to an edge file.
    for (const auto& size : {std::pair{8, 8}, {3, 8}, {10, 8}, {5, 6}}) {
        const auto [width, height] = size;
        const int boardWidth = width;  // a lambda may not capture a structured binding before clang 16
        const int count = width * height;
        for (int placement = 0; placement < 30; ++placement) {
            std::vector<int8_t> squares(static_cast<size_t>(count), 0);
            // Between 2 and 11 chances in 40 for each square, so boards range from about one
            // square in twenty filled to more than one in four.
            const int density = 2 + static_cast<int>(random() % 10);
            for (auto& code : squares) {
                if (static_cast<int>(random() % 40) < density) code = codes[random() % std::size(codes)];
            }
            auto place = [&](int file, int row, int8_t code) {
                squares[static_cast<size_t>(row * boardWidth + file)] = code;
            };
            // Both kings share a file. They are placed after the random pieces and overwrite
            // whatever stood there.
            const int king = static_cast<int>(random() % static_cast<unsigned>(width));
            place(king, height - 1, 6);
            place(king, 0, -6);
            // Two tries for each board. A file equal to the king's is skipped so that the king
            // stays, and both tries may hit the same file, so a side gets up to two rooks this
            // way.
            for (int rooks = 0; rooks < 2; ++rooks) {
                const int file = static_cast<int>(random() % static_cast<unsigned>(width));
                if (file == king) continue;
                place(file, height - 1, 2);
                place(file, 0, -2);
            }
            const cgBoard board(squares, static_cast<uint8_t>(width), static_cast<uint8_t>(height), true);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " placement " +
                         std::to_string(placement));
            // The placement number doubles as the seed, so each board is played with other choices
            // but in the same way on every run.
            compareOverRandomGames(board, static_cast<unsigned>(placement), 2, 30);
        }
    }
}

TEST(FastBoardTest, SameListsAndStatesOnOtherBoardSizes) {
    for (auto [width, height] : {std::pair{10, 8}, {9, 9}, {6, 7}, {8, 6}, {12, 12}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The board size also changes row length and square numbering; on 12 x 12 the indexes run
        // up to 143. Code that assumes eight files or 64 squares would differ from cgBoard here.
        cgBoard board(*cgCustomBoardSettings::GeneratePlacements_(width, height), static_cast<uint8_t>(width),
                      static_cast<uint8_t>(height), true);
        compareOverRandomGames(board, 3, 12, 120);
    }
}

// Every listed move of the side to move, over random games: the castling part
// of the score worked out before the move equals the one read after playing it.
void compareCastlingScoreAfter(const cgBoard& start, unsigned seed, int games, int plies) {
    // Works on FastBoard alone: the expected value is the board's own castlingScore after the
    // move, so cgBoard is needed just to set up the start.
    std::mt19937 random(seed);
    for (int game = 0; game < games; ++game) {
        cgBoard board = start.duplicate();
        FastBoard fast(board);
        std::vector<FastMove> buffer(static_cast<size_t>(fast.listCapacity()));
        for (int ply = 0; ply < plies; ++ply) {
            const int count = fast.findLegalMoves(fast.whiteTurnToMove(), buffer.data());
            for (int i = 0; i < count; ++i) {
                FastMove m = buffer[static_cast<size_t>(i)];
                // Asked before the move is played, while the board still shows the position that
                // the prediction starts from.
                const int predicted = fast.castlingScoreAfter(m);
                fast.move(m);
                // Read between the move and its taking back, the only moment at which the board
                // shows the position that was predicted.
                const int played = fast.castlingScore();
                fast.revert();
                ASSERT_EQ(predicted, played) << "seed " << seed << " game " << game << " ply " << ply << " move "
                                             << describe(m);
            }
            // Kings may be taken: the list is not the strict one.
            FastMove chosen = buffer[random() % static_cast<size_t>(count)];
            fast.move(chosen);
            // About one move in six is taken back, so predictions are also made on positions that
            // were reached by a revert.
            if (random() % 6 == 0) fast.revert();
        }
    }
}

TEST(FastBoardTest, CastlingScoreAfterAMoveIsKnownBeforeIt) {
    compareCastlingScoreAfter(cgBoard(), 11, 40, 120);
    // The second position has pawns one step from the last row, next to the corner rooks. They can
    // queen straight ahead or by taking a rook, which changes the castling chances of the side
    // that isn't moving.
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq - 0 1", "4k2r/8/8/8/8/8/8/R3K3 w Qk - 0 1"}) {
        SCOPED_TRACE(fen);
        cgBoard board;
        std::string error;
        ASSERT_TRUE(board.loadFEN(fen, error)) << error;
        compareCastlingScoreAfter(board, 12, 20, 60);
    }
    // Rooks beside the king castle onto its square; odd sizes move the start squares.
    std::mt19937 random(13);
    for (const auto& size : {std::pair{8, 8}, {3, 8}, {10, 8}, {5, 6}}) {
        const auto [width, height] = size;
        const int boardWidth = width;  // a lambda may not capture a structured binding before clang 16
        for (int placement = 0; placement < 20; ++placement) {
            std::vector<int8_t> squares(static_cast<size_t>(width * height), 0);
            const int king = static_cast<int>(random() % static_cast<unsigned>(width));
            auto place = [&](int file, int row, int8_t code) {
                squares[static_cast<size_t>(row * boardWidth + file)] = code;
            };
            place(king, height - 1, 6);
            place(king, 0, -6);
            // The files next to the king and the two edge files. Some can coincide, as with a king
            // on b1, where king - 1 is file 0; the rook is then simply placed again.
            for (int file : {king - 1, king + 1, 0, width - 1}) {
                // Leaves out files beyond the board and the king's own, and drops about a third of
                // the rest, so that sides with one rook or none occur too.
                if (file < 0 || file >= width || file == king || random() % 3 == 0) continue;
                place(file, height - 1, 2);
                place(file, 0, -2);
            }
            // A pawn on about half the files of each side, which leaves some files open for rooks
            // to attack along.
            for (int file = 0; file < width; ++file) {
                if (random() % 2 == 0) place(file, height - 2, 1);
                if (random() % 2 == 0) place(file, 1, -1);
            }
            const cgBoard board(squares, static_cast<uint8_t>(width), static_cast<uint8_t>(height), true);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " placement " +
                         std::to_string(placement));
            compareCastlingScoreAfter(board, static_cast<unsigned>(placement), 3, 40);
        }
    }
}

TEST(FastBoardTest, RecordsConvertBothWays) {
    // The king goes from e1 to g1 and the rook from h1 to f1, so every field of the record has a
    // value of its own and a mix-up of two fields shows.
    cgCastlingMove castling(60, 62, 30, 63, 61);
    // From e5 to d6, while the pawn that is taken stands on d5, index 27, and not on the target
    // square.
    cgEnPassantMove enPassant(28, 19, 127, 27);
    cgSimpleMove simple(52, 36, 22);
    // A plain move that also carries a captured piece and a promotion, so that these fields are
    // seen to survive the conversion.
    simple.capturedType = -3;
    simple.queened = true;
    for (const cgSimpleMove* record : {static_cast<cgSimpleMove*>(&castling), static_cast<cgSimpleMove*>(&enPassant),
                                       &simple}) {
        const FastMove fast = FastBoard::fromRecord(*record);
        const cgMovePtr back = FastBoard::toRecord(fast);
        EXPECT_EQ(describe(fast), describe(FastBoard::fromRecord(*back)));
        // The text compares field values; this checks that the record comes back as the same
        // class, since code that looks for castling does so by type.
        EXPECT_EQ(typeid(*record), typeid(*back));
    }
}

TEST(FastBoardTest, PerftCountsAndExaminedPositionsMatchPublicApi) {
    // Castling both ways, en passant, promotions and pins within three plies.
    cgBoard board;
    std::string error;
    ASSERT_TRUE(board.loadFEN("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", error)) << error;
    FastBoard fast(board);
    // The same count is worked out by each board on its own. The comparisons that follow show that
    // both also played and took back equally many moves on the way.
    EXPECT_EQ(Perft::strict(fast, 3), Perft::strict(board, 3));
    EXPECT_EQ(fast.moveCount(), board.moveCount);
    EXPECT_EQ(fast.revertCount(), board.revertCount);
}

TEST(FastBoardTest, DivideListsEveryRootMoveInListOrder) {
    cgBoard board;
    FastBoard fast(board);
    std::vector<FastMove> roots(static_cast<size_t>(fast.listCapacity()));
    const int count = fast.findStrictLegalMoves(true, roots.data());
    // Uses the board that has just listed its roots. The results must follow that list move by
    // move, because the tool prints them in this order.
    const auto divide = Perft::divide(fast, 3);
    ASSERT_EQ(divide.size(), static_cast<size_t>(count));
    uint64_t total = 0;
    for (size_t i = 0; i < divide.size(); ++i) {
        EXPECT_EQ(divide[i].first.from, roots[i].from);
        EXPECT_EQ(divide[i].first.to, roots[i].to);
        total += divide[i].second;
    }
    // The counts below the twenty root moves add up to the known number of positions three plies
    // from the start.
    EXPECT_EQ(total, 8902u);
}

}  // namespace
}  // namespace chess
