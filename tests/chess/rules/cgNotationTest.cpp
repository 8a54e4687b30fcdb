/*
 * Checks that a game can be written as text and read back, and that text from elsewhere is
 * understood as far as it can be played. Writing goes from the board's move history through
 * cgNotation to algebraic, coordinate or PGN text. Reading runs the other way: Read collects
 * records and a possible start FEN, the caller loads that FEN, and LoadGame plays the records on
 * the board. Where reading stops early, the notation keeps the refused move and the reason. The
 * later tests send random games through the whole loop and fix the diagnostic strings.
 */
#include "chess/rules/cgNotation.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "TestBoards.h"
#include "chess/rules/cgBoard.h"
#include "chess/rules/cgCastlingMove.h"

namespace chess {
namespace {

using Type = cgNotation::NotationType;
using Format = cgNotation::FormatType;

// Plays "e2e4"-style moves through the legal list, so records are the board's own.
void play(cgBoard& board, const std::string& moves) {
    std::istringstream stream(moves);
    for (std::string word; stream >> word;) {
        const uint8_t from = board.IndexFromCellName(word.substr(0, 2));
        const uint8_t to = board.IndexFromCellName(word.substr(2, 2));
        bool played = false;
        // The record from the list knows about castling, en passant and promotion; one made from
        // the two squares alone would lack that, and the writer would have nothing to tell them
        // apart by.
        for (const auto& m : board.findStrictLegalMoves(board.whiteTurnToMove())) {
            if (m->from == from && m->to == to) {
                board.move(m);
                played = true;
                break;
            }
        }
        // A failed ASSERT leaves only this helper, so the calling test goes on with the moves
        // played so far.
        ASSERT_TRUE(played) << word;
    }
}

std::string algebraic(cgBoard& board) {
    return cgNotation(board).writeFullNotation(Type::Algebraic, Format::None);
}

TEST(cgNotationTest, EmptyGame) {
    cgBoard board;
    EXPECT_EQ(algebraic(board), "");
    const std::string pgn = cgNotation(board).writeFullNotation(Type::Algebraic, Format::PGN);
    // rfind with position 0 is a test for the beginning of the text. The header is checked in two
    // pieces around the date's value, which changes from day to day.
    EXPECT_EQ(pgn.rfind(" [Event \"Varnholt\"]\n [Site \"Undefined site\"]\n [Date \"", 0), 0u);
    EXPECT_NE(pgn.find("\"]\n [White \"Chessplayer1\"]\n [Black \"Chessplayer2\"]\n [Result \"1/2-1/2\"]\n"),
              std::string::npos);
    // One line break for each of the six tags; a game without moves adds no further line.
    EXPECT_EQ(std::count(pgn.begin(), pgn.end(), '\n'), 6);
    EXPECT_EQ(pgn.back(), '\n');
}

TEST(cgNotationTest, AlgebraicMovesOfAGame) {
    struct Case {
        const char* fen;
        const char* moves;
        const char* text;
    };
    // A piece letter gets just enough to be unique. Knights on b1 and f3 differ by file, giving
    // Nbd2; rooks on a1 and a3 share the file, giving R1a2; the queen on a1 shares its file with
    // a3 and its rank with c1, so both are written: Qa1b2. A game that Black begins puts the first
    // move straight after "1. ", and White's reply shares that number. Checks get no sign, as
    // gxh8=Q shows, and every move is followed by a space.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4 e7e5", "1. e4 e5 "},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 e1g1 g8f6",
         "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. O-O Nf6 "},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "1. O-O-O "},
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "1. Nbd2 "},
        {"4k3/8/8/8/8/R7/8/R3K3 w - - 0 1", "a1a2", "1. R1a2 "},
        {"4k3/8/8/8/8/Q7/8/Q1Q1K3 w - - 0 1", "a1b2", "1. Qa1b2 "},
        {"4k2r/6P1/8/8/8/8/8/4K3 w - - 0 1", "g7h8", "1. gxh8=Q "},
        {"4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1", "d7d5 e5d6", "1. d5 exd6 "},
        {"4k3/8/8/8/8/8/4p3/3RK3 b - - 0 1", "e2d1", "1. exd1=Q "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        cgBoard board = boardFromFEN(c.fen);
        play(board, c.moves);
        EXPECT_EQ(algebraic(board), c.text);
    }
}

TEST(cgNotationTest, CoordinateMovesWriteTheKingsMoveForCastling) {
    cgBoard board;
    play(board, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1");
    // Coordinate text carries no move numbers, and the rook's part of the castling is left out.
    EXPECT_EQ(cgNotation(board).writeFullNotation(Type::Coordinate, Format::None),
              "e2-e4 e7-e5 g1-f3 b8-c6 f1-c4 g8-f6 e1-g1 ");
}

TEST(cgNotationTest, LogFriendlyPutsEachMovePairOnItsOwnLine) {
    cgBoard board;
    // Twenty half-moves that keep repeating one position. The strict list goes on offering moves,
    // so repetition does not end a game here.
    play(board, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    const std::string text = cgNotation(board).getLogFriendlyNotation();
    EXPECT_EQ(text.rfind("1. Nf3 Nf6\n 2. Ng1 Ng8\n 3. Nf3 Nf6\n", 0), 0u);
    EXPECT_EQ(text.substr(text.rfind('\n')), "\n 10. Ng1 Ng8 ");
    // Ten pairs need nine breaks, because the break comes before each pair except the first.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
}

TEST(cgNotationTest, CellNames) {
    const cgBoard board;
    EXPECT_EQ(board.IndexFromCellName("e1"), 60);
    EXPECT_EQ(board.IndexFromCellName("a8"), 0);
    EXPECT_EQ(board.IndexFromCellName("h1"), 63);
    // Unknown names give 0, which is also a8, so the result alone does not reveal a bad name.
    EXPECT_EQ(board.IndexFromCellName("z9"), 0);
    EXPECT_EQ(board.IndexFromCellName(""), 0);
}

TEST(cgNotationTest, CoordinateTextAddsPlainRecords) {
    cgBoard board;
    cgNotation notation(board);
    // Four calls leave two records. Castling in zeros and algebraic text add nothing here, while
    // "zz-e5" is kept with 0 as its start square, since an unknown cell name reads as 0.
    notation.AddMove("e2-e4", Type::Coordinate);
    notation.AddMove("0-0", Type::Coordinate);
    notation.AddMove("Nf3", Type::Algebraic);
    notation.AddMove("zz-e5", Type::Coordinate);
    ASSERT_EQ(notation.moves.size(), 2u);
    EXPECT_EQ(notation.moves[0]->from, 52);
    EXPECT_EQ(notation.moves[0]->to, 36);
    EXPECT_EQ(notation.moves[0]->positionalVal, 0);
    EXPECT_EQ(notation.moves[1]->from, 0);
    EXPECT_EQ(notation.moves[1]->to, 28);
}

std::string readBack(const std::string& text) {
    cgBoard board;
    cgNotation notation(board);
    notation.Read(text);
    // Read only fills the notation; the board stays at the start position until LoadGame plays the
    // records.
    board.LoadGame(notation);
    std::string moves;
    for (const auto& m : board.moves) moves += board.SquareNames[m->from] + board.SquareNames[m->to] + " ";
    return moves;
}

TEST(cgNotationTest, ReadsGamesFromOtherProgramsWithoutLosingMoves) {
    struct Case {
        const char* name;
        const char* text;
        const char* moves;
    };
    // Signs such as +, # and !? must not hide the move they are attached to, and a number may
    // touch its move or carry three dots for Black. A result ends the game, so the Nf3 after 1-0
    // is not played. An illegal move also ends it: after Ke3 the readable Nc6 is dropped, as it
    // would otherwise be played for the wrong side.
    const Case cases[] = {
        {"our own form", "1. e4 e5 2. Nf3 Nc6 ", "e2e4 e7e5 g1f3 b8c6 "},
        {"line breaks and tabs", "1. e4 e5\r\n2. Nf3\tNc6\n", "e2e4 e7e5 g1f3 b8c6 "},
        {"numbers against their moves", "1.e4 e5 2.Nf3 Nc6 2...a6", "e2e4 e7e5 g1f3 b8c6 "},
        {"check and mate signs", "1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#", "e2e4 e7e5 d1h5 b8c6 f1c4 g8f6 h5f7 "},
        {"annotation signs", "1. e4!? e5?! 2. Nf3!! Nc6?? 3. Bb5+", "e2e4 e7e5 g1f3 b8c6 f1b5 "},
        {"promotion with check", "1. a4 b5 2. axb5 a6 3. bxa6 Bb7 4. axb7 Nc6 5. bxa8=Q+ Kd8?",
         "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8 "},
        {"a result ends the game", "1. e4 e5 1-0 2. Nf3", "e2e4 e7e5 "},
        {"a draw ends the game", "1. e4 e5 1/2-1/2 Nf3", "e2e4 e7e5 "},
        {"an open result ends the game", "1. d4 * d5", "d2d4 "},
        {"comments and tags are skipped", "[Event \"x\"]\n[Site \"y z\"]\n1. e4 {best by test} e5 2. Nf3",
         "e2e4 e7e5 g1f3 "},
        {"castling with check", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O+ Nf6", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6 "},
        {"an unknown move ends the game", "1. e4 e5 2. Ke3 Nc6", "e2e4 e7e5 "},
    };
    for (const auto& c : cases) EXPECT_EQ(readBack(c.text), c.moves) << c.name;
}

// Reads as the board's paste does: from the text's own start position when it gives one.
struct Pasted {
    std::string moves;  // "e2e4 e7e5 "
    std::string fen;    // of the position reached
    // Returned along with the moves so that a test can look at startFen, unreadMove and
    // unreadReason. The board it was built on belongs to the caller and outlives it.
    cgNotation notation;
};

Pasted paste(const std::string& text, cgBoard& board) {
    cgNotation notation(board);
    notation.Read(text);
    std::string error;
    // The FEN is known only after Read and has to be on the board before LoadGame, because the
    // records are matched against the position they start from.
    if (!notation.startFen.empty()) {
        EXPECT_TRUE(board.loadFEN(notation.startFen, error)) << error;
    }
    board.LoadGame(notation);
    std::string moves;
    // Entries below fenHistoryLength come with the loaded position and are not moves of the text,
    // so they are left out.
    for (size_t i = board.fenHistoryLength; i < board.moves.size(); ++i) {
        moves += board.SquareNames[board.moves[i]->from] + board.SquareNames[board.moves[i]->to] + " ";
    }
    return {moves, board.toFEN(), notation};
}

TEST(cgNotationTest, ReadsWhatOtherChessProgramsWrite) {
    struct Case {
        const char* name;
        const char* text;
        const char* moves;
    };
    // Variations are skipped by depth: in the nested row the inner bracket closes first, and the
    // main line resumes only after the outer one, at 1... e5. The brackets inside the braces are
    // part of a comment and must not count. Words before the first move are passed over, and
    // castling may be written with zeros or letters.
    const Case cases[] = {
        {"a PGN file", "[Event \"Casual\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n",
         "e2e4 e7e5 g1f3 "},
        {"comments after a semicolon", "1. e4 ; the king's pawn\ne5 2. Nf3", "e2e4 e7e5 g1f3 "},
        {"comments against the moves", "1. e4{good}e5 2. Nf3", "e2e4 e7e5 g1f3 "},
        {"numeric annotations", "1. e4 $1 e5 $2 2. Nf3 $14", "e2e4 e7e5 g1f3 "},
        {"a variation is skipped", "1. e4 e5 (1... c5 2. Nf3) 2. Nf3 Nc6", "e2e4 e7e5 g1f3 b8c6 "},
        {"nested variations are skipped", "1. e4 (1. d4 d5 (1... Nf6 2. c4 {an aside (not a line)}) 2. c4) 1... e5 2. Nf3",
         "e2e4 e7e5 g1f3 "},
        {"castling with zeros", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. 0-0 Nf6 5. d3 d6 6. Bg5 Bg4 7. Nc3 Qd7 8. Qd2 0-0-0",
         "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1 g8f6 d2d3 d7d6 c1g5 c8g4 b1c3 d8d7 d1d2 e8c8 "},
        {"coordinate moves", "e2-e4 e7-e5 g1-f3 ", "e2e4 e7e5 g1f3 "},
        {"engine moves", "e2e4 e7e5 g1f3", "e2e4 e7e5 g1f3 "},
        {"words before the game", "My game: 1. e4 e5", "e2e4 e7e5 "},
        {"a promotion without its sign", "1. a4 b5 2. axb5 a6 3. bxa6 Bb7 4. axb7 Nc6 5. bxa8Q", "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 b7a8 "},
    };
    for (const Case& c : cases) {
        cgBoard board;
        const Pasted read = paste(c.text, board);
        EXPECT_EQ(read.moves, c.moves) << c.name;
        // Checked besides the moves, because a reader that gave up at the very end could still
        // show the right list.
        EXPECT_TRUE(read.notation.unreadMove.empty()) << c.name << ": " << read.notation.unreadMove;
        EXPECT_TRUE(read.notation.startFen.empty()) << c.name;
    }
}

TEST(cgNotationTest, AFenTagOrABareFenSetsTheStartPosition) {
    struct Case {
        const char* name;
        const char* text;
        const char* moves;
        const char* reached;
    };
    // The reached FEN also proves the counters. In the third row the halfmove clock goes from 3 to
    // 5 over two castlings, the move number rises from 20 to 21 after Black's, and all castling
    // rights are gone. A FEN of four fields gets the defaults 0 and 1.
    const Case cases[] = {
        {"a FEN tag", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n1. e4 Kd7 2. e5", "e2e4 e8d7 e4e5 ",
         "8/3k4/8/4P3/8/8/8/4K3 b - - 0 2"},
        {"a bare FEN", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20", "", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20"},
        {"a bare FEN with moves", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 3 20 20... O-O 21. 0-0-0", "e8g8 e1c1 ",
         "r4rk1/8/8/8/8/8/8/2KR3R b - - 5 21"},
        {"a bare FEN of four fields", "4k3/8/8/8/8/8/8/4K2R w K -", "", "4k3/8/8/8/8/8/8/4K2R w K - 0 1"},
    };
    for (const Case& c : cases) {
        cgBoard board;
        const Pasted read = paste(c.text, board);
        EXPECT_TRUE(read.notation.readAnything) << c.name;
        EXPECT_FALSE(read.notation.startFen.empty()) << c.name;
        EXPECT_EQ(read.moves, c.moves) << c.name;
        EXPECT_EQ(read.fen, c.reached) << c.name;
        EXPECT_TRUE(read.notation.unreadMove.empty()) << c.name << ": " << read.notation.unreadReason;
    }
}

// The moves before the one that cannot be read or played stay, and the reader says which and why.
TEST(cgNotationTest, ReadingStopsAtAMoveItCannotPlayAndSaysWhichAndWhy) {
    struct Case {
        const char* text;
        const char* moves;
        const char* unread;
        const char* reason;
    };
    // The reason separates text that is no move at all, such as Nf9 with its missing rank, from a
    // move the position does not allow, such as Ke3. Nb5 is refused because the knights on c3 and
    // d4 both reach b5, and the reader does not choose. The reported number follows the position:
    // a FEN at move 30 with Black to play leads to "31... Kd9" after two played moves, with dots
    // marking Black's turn.
    const Case cases[] = {
        {"1. e4 e5 2. Ke3 Nc6", "e2e4 e7e5 ", "2. Ke3", "no piece can make that move"},
        {"1. e4 e5 2. Nf3 Nc6 3. Nf9", "e2e4 e7e5 g1f3 b8c6 ", "3. Nf9", "cannot be read as a move"},
        {"1. a4 b5 2. axb5 a6 3. bxa6 Bb7 4. axb7 Nc6 5. bxa8=N", "a2a4 b7b5 a4b5 a7a6 b5a6 c8b7 a6b7 b8c6 ", "5. bxa8=N",
         "an under-promotion is not possible in this game"},
        {"1. Nc3 a6 2. Nf3 a5 3. Nd4 a4 4. Nb5", "b1c3 a7a6 g1f3 a6a5 f3d4 a5a4 ", "4. Nb5",
         "more than one piece can make that move"},
        {"1. e4 e5 2. O-O", "e2e4 e7e5 ", "2. O-O", "castling is not possible here"},
        {"1. e4 e5 2. Nf3 Nc6 3. hello", "e2e4 e7e5 g1f3 b8c6 ", "3. hello", "cannot be read as a move"},
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 30 30... Kd7 31. Ke2 Kd9", "e8d7 e1e2 ", "31... Kd9", "cannot be read as a move"},
    };
    for (const Case& c : cases) {
        cgBoard board;
        const Pasted read = paste(c.text, board);
        EXPECT_EQ(read.moves, c.moves) << c.text;
        EXPECT_EQ(read.notation.unreadMove, c.unread) << c.text;
        EXPECT_EQ(read.notation.unreadReason, c.reason) << c.text;
    }
}

TEST(cgNotationTest, TextWithoutChessReadsNothing) {
    // None of these counts as a broken game, so unreadMove stays empty as well; the moves inside
    // the braces are a comment.
    for (const char* text : {"", "   \n", "Hello, how are you?", "{1. e4 e5}", "[Event \"x\"]"}) {
        cgBoard board;
        cgNotation notation(board);
        notation.Read(text);
        EXPECT_FALSE(notation.readAnything) << text;
        EXPECT_TRUE(notation.moves.empty()) << text;
        EXPECT_TRUE(notation.unreadMove.empty()) << text;
    }
    cgBoard board;
    cgNotation notation(board);
    // When the start position fails, the move after it must not be read against the ordinary start
    // position instead.
    notation.Read("[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"] 1. e4");
    EXPECT_FALSE(notation.readAnything) << "a FEN that cannot be read sets up nothing";
    EXPECT_FALSE(notation.unreadReason.empty());
}

// Random games: what the writer produces reads and loads back to the same position.
TEST(cgNotationTest, WrittenGamesReadBackToTheSamePosition) {
    // The fixed seed and the plain modulo below give the same games on every platform; the
    // standard's distributions may differ between libraries.
    std::mt19937 random(7);
    int promotions = 0;
    for (int game = 0; game < 40; ++game) {
        cgBoard board;
        // Random play can go on without mate or stalemate, so the length is capped.
        for (int ply = 0; ply < 200; ++ply) {
            const cgMoveList list = board.findStrictLegalMoves(board.whiteTurnToMove());
            if (list.empty()) break;
            const cgMovePtr m = list[random() % list.size()];
            board.move(m);
            promotions += m->queened ? 1 : 0;
        }
        const std::string text = algebraic(board);
        cgBoard loaded;
        cgNotation notation(loaded);
        notation.Read(text);
        loaded.LoadGame(notation);
        // The count comes first, so a move lost in reading is reported as such and not as a
        // puzzling difference in squares.
        ASSERT_EQ(loaded.moves.size(), board.moves.size()) << text;
        ASSERT_EQ(loaded.squares, board.squares) << text;
        // Writing the loaded game again shows that its records kept what the text needs, not just
        // that the pieces ended up alike.
        EXPECT_EQ(algebraic(loaded), text);
    }
    // Makes sure the sample contains promotions; without one the loop would pass and leave that
    // part untested.
    EXPECT_GT(promotions, 0);
}

TEST(cgNotationTest, PgnTextReadsBackPastItsHeader) {
    cgBoard board;
    play(board, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1 f8c5");
    const std::string pgn = cgNotation(board).writeFullNotation(Type::Algebraic, Format::PGN);
    // The header holds a Result tag of 1/2-1/2, which must not be taken for the end of the game.
    EXPECT_EQ(readBack(pgn), "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1 f8c5 ");
}

TEST(cgNotationTest, LoadGamePlaysUnmatchedRecordsAsTheyAre) {
    cgBoard board;
    cgNotation notation(board);
    // No pawn can go from e2 to e5, so no legal move matches and the bare record is played: the
    // pawn lands on 28.
    notation.AddMove("e2-e5", Type::Coordinate);
    board.LoadGame(notation);
    EXPECT_EQ(board.squares[28], 1);
    EXPECT_EQ(board.moves.size(), 1u);
}

TEST(cgNotationTest, Diagnostics) {
    cgBoard board;
    // The number in brackets is the code of the piece standing on the start square, and an
    // occupied target adds its own code, as in the queen example below.
    EXPECT_EQ(board.moveToString(cgSimpleMove(52, 36, 0)), "(1) 52->36");
    EXPECT_EQ(board.moveToString(cgSimpleMove(65, 65, 0)), "invalid move");
    cgBoard queens = boardFromFEN("3Q4/8/8/8/8/8/8/k2qK3 w - - 0 1");
    EXPECT_EQ(queens.moveToString(cgSimpleMove(3, 59, 0)), "(5) 3->59(-5)");
    // The codes are read from the board as it stands, here still the start position, so the knight
    // on 62 and the bishop on 61 appear although this castling could not be played.
    EXPECT_EQ(board.moveToString(cgCastlingMove(60, 62, 30, 63, 61)), "(castling) 60(6) -> 62 (3)  63(2) -> 61(4)");

    board._enPassantSquare = 65;
    // The squares are joined without separators, followed by the en passant square and four flags.
    EXPECT_EQ(board.boardToString(),
              "-2-3-4-5-6-4-3-2-1-1-1-1-1-1-1-1" + std::string(32, '0') + "1111111123456432" + "65TrueTrueTrueTrue");
    const std::string neat = board.boardToNeatString();
    // A cell takes six characters, so a row is 8 * 6 plus the line break, 49 in all. Row 6
    // therefore starts at 6 * 49, and the text after the board at 8 * 49.
    EXPECT_EQ(neat.substr(0, 49), " [-2]  [-3]  [-4]  [-5]  [-6]  [-4]  [-3]  [-2] \n");
    EXPECT_EQ(neat.substr(6 * 49, 49), " [ 1]  [ 1]  [ 1]  [ 1]  [ 1]  [ 1]  [ 1]  [ 1] \n");
    EXPECT_EQ(neat.substr(8 * 49), "65TrueTrueTrueTrue");
}

}  // namespace
}  // namespace chess
