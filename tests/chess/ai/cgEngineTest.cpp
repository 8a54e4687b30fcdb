// cgEngine: what the root list holds, at which depth each root move is
// searched, the order handed over, the routine's resumptions, progress, the
// finished flag, and requests that overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "SearchTestSupport.h"
#include "chess/rules/ChessLog.h"
#include "chess/rules/cgCustomBoardSettings.h"

namespace chess {
namespace {

// White has twenty legal moves here, sixteen by pawns and four by knights, and no capture among
// them. The material is level, which the zero-table test further down relies on.
constexpr const char* kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Ten moves for White: a capture (127), two knight moves worth exactly 20.
constexpr const char* kKnightAndPawn = "4k3/8/8/8/8/1p6/3N4/4K3 w - - 0 1";

// Reaches the search board and counts the calls of the virtual steps.
class ProbeEngine : public cgEngine {
public:
    // Starts at depth 1 for both constructor arguments, which keeps the tests that only count
    // calls quick. Tests that need other depths replace them through setDepths before the first
    // request.
    ProbeEngine() : cgEngine(1, 1) {}
    using cgEngine::_board;

    // Goes up before the call is passed on, so a request counts as started even if the base
    // routine is never resumed to its end.
    int starts = 0;
    int completions = 0;
    // Holds the flag of the latest start only; a later request overwrites it.
    bool lastEngineVsEngine = false;

protected:
    // Counts and records, then hands everything to the base routine, so a probed search behaves
    // like a plain cgEngine. The callback is moved on because it was taken by value and is not
    // needed here again.
    AnalysisRoutine _startAnalysis(ProgressCallback progressCallback, bool isEngineVsEngine) override {
        ++starts;
        lastEngineVsEngine = isEngineVsEngine;
        return cgEngine::_startAnalysis(std::move(progressCallback), isEngineVsEngine);
    }
    // Counted before the base step runs. A request that is replaced before its end must not reach
    // this point, which the test with two routines checks through the count.
    void _analysisComplete() override {
        ++completions;
        cgEngine::_analysisComplete();
    }
};

// Finds a move by its coordinate name, built from the two square names, so d2 and b3 give "d2b3".
// A missing move is reported without ending the test: the 0 returned merely lets the caller's
// comparison go on, and the reported failure tells which name was absent.
int valueOf(const cgBoard& board, const std::vector<RatedMove>& moves, const std::string& name) {
    for (const RatedMove& m : moves) {
        if (board.SquareNames[m.from] + board.SquareNames[m.to] == name) return m.val;
    }
    ADD_FAILURE() << name << " not in the list";
    return 0;
}

// The rook on b7 covers a7 and b8 and nothing protects it, so taking it is Black's one legal move.
// With no choice to make the engine skips the search even at depth 4, and the move keeps the value
// 0. A real search would have scored the won rook.
TEST(cgEngineTest, SingleLegalMoveIsHandedOverUnsearched) {
    const cgBoard board = boardFromFen("k7/1R6/8/8/8/8/8/K7 b - - 0 1");
    cgEngine engine(4, 4);
    int resumptions = 0;
    for (const EngineResult& r : {runWorker(engine, board, false), runRoutine(engine, board, false, &resumptions)}) {
        ASSERT_EQ(r.calls, 1);
        ASSERT_EQ(r.moves.size(), 1u);
        EXPECT_EQ(valueOf(board, r.moves, "a8b7"), 0);
    }
    // No root move is searched, so just the two fixed resumptions remain of the count that the
    // routine otherwise needs.
    EXPECT_EQ(resumptions, 2);
}

// The queen on b6 covers a7, b7 and b8 without giving check, so Black is stalemated. Callers
// therefore can't wait for the callback to learn that a request is over: with an empty root list
// the finished flag is the one sign of it, in worker mode and in routine mode alike.
TEST(cgEngineTest, SideWithoutMovesGetsNoCallbackButFinishes) {
    const cgBoard stalemate = boardFromFen("k7/8/1Q6/8/8/8/8/4K3 b - - 0 1");
    cgEngine engine(2, 2);
    EXPECT_EQ(runWorker(engine, stalemate, false).calls, 0);
    EXPECT_TRUE(engine.finished);
    int resumptions = 0;
    EXPECT_EQ(runRoutine(engine, stalemate, false, &resumptions).calls, 0);
    EXPECT_TRUE(engine.finished);
    EXPECT_EQ(resumptions, 2);
}

// The routine gives control back once for each root move and twice besides. The start position
// with its 20 moves takes 22 resumptions, the knight position with its 10 takes 12. A caller that
// spreads the routine over frames can derive its length from this.
TEST(cgEngineTest, RoutineTakesTwoResumptionsMoreThanRootMoves) {
    cgEngine engine(1, 1);
    for (const char* fen : {kStart, kKnightAndPawn}) {
        const cgBoard board = boardFromFen(fen);
        const size_t rootMoves = board.duplicate().findStrictLegalMoves(true).size();
        int resumptions = 0;
        runRoutine(engine, board, true, &resumptions);
        EXPECT_EQ(resumptions, static_cast<int>(rootMoves) + 2) << fen;
    }
}

// One root move whose value depends on the search depth. The three depths are chosen to differ
// where it matters, so a move searched at the wrong one gets a value other than the expected one.
struct DepthCase {
    const char* name;
    const char* fen;
    // Handed to setDepths in this order. A case sets the depth that its root list should not use
    // to 0 or to another value than the expected one.
    int weak, strong, endGame;
    const char* move;
    int expected;  // the move's value at the depth the rule picks, and only there
};

class RootDepthTest : public ::testing::TestWithParam<DepthCase> {};

// Runs the same case through the worker with one and with four threads and then through the
// routine. The rule that picks the depth must not depend on how the root moves are shared out or
// on the mode of the request.
TEST_P(RootDepthTest, RootMoveIsSearchedAtTheDepthItsListAndWeightGive) {
    const DepthCase& c = GetParam();
    const cgBoard board = boardFromFen(c.fen);
    for (int threads : {1, 4}) {
        cgEngine engine(0, 0);
        // The constructor takes two depths and the cases need three, so the engine is built with
        // zeros and gets its depths here.
        setDepths(engine, c.weak, c.strong, c.endGame);
        engine.searchThreads = threads;
        EXPECT_EQ(valueOf(board, runWorker(engine, board, true).moves, c.move), c.expected);
    }
    cgEngine engine(0, 0);
    setDepths(engine, c.weak, c.strong, c.endGame);
    EXPECT_EQ(valueOf(board, runRoutine(engine, board, true).moves, c.move), c.expected);
}

// The limit lies between nine and ten root moves. Two unmoved pawns with two steps each and a king
// with five squares make 4 + 5 = 9 moves, which takes the endgame depth. A third pawn on c3 adds a
// single step, makes it 10, and the list falls back to the weak and strong depths. In the knight
// position the king has 4 moves and the knight 6, again 10, so there the weight of the move
// decides: 127 gets the strong depth, 20 still the weak one.
INSTANTIATE_TEST_SUITE_P(
    Lists, RootDepthTest,
    ::testing::Values(
        // Nine root moves: every one at the endgame depth (2), none at weak (1).
        DepthCase{"NineMovesUseEndGameDepth", "7k/8/8/8/8/8/P6P/4K3 w - - 0 1", 1, 0, 2, "a2a3", 2010},
        DepthCase{"NineMovesEvenForKingMoves", "7k/8/8/8/8/8/P6P/4K3 w - - 0 1", 1, 0, 2, "e1d1", 2005},
        // Ten root moves: weak depth 1 (2 would give 3025).
        DepthCase{"TenMovesUseWeakDepth", "7k/8/8/8/8/2P5/P6P/4K3 w - - 0 1", 1, 0, 2, "a2a3", 3020},
        // A capture at strong depth 2 (1 gives 3005); weight exactly 20 at weak depth 1 (2 gives 2035).
        DepthCase{"CaptureUsesStrongDepth", kKnightAndPawn, 1, 2, 0, "d2b3", 3040},
        DepthCase{"WeightTwentyUsesWeakDepth", kKnightAndPawn, 1, 2, 0, "d2c4", 2020}),
    [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// With depth 0 no reply is looked at, so a root move's value must equal the static score of the
// position it leads to. This ties the search's own scoring to the public Evaluate.
TEST(cgEngineTest, DepthZeroScoresThePositionRightAfterTheMove) {
    const cgBoard start = boardFromFen(kStart);
    cgEngine engine(0, 0);
    const EngineResult result = runWorker(engine, start, true);
    ASSERT_EQ(result.moves.size(), 20u);
    for (const RatedMove& m : result.moves) {
        // A new copy for each move, so nothing has to be taken back and one move's effects can't
        // leak into the next comparison.
        cgBoard after = start.duplicate();
        playMove(after, after.SquareNames[m.from] + after.SquareNames[m.to]);
        EXPECT_EQ(m.val, after.Evaluate());
    }
}

// Best first for the engine's side; equal values keep the root list's order.
TEST(cgEngineTest, ListIsBestFirstForTheSideToMoveWithTiesInRootOrder) {
    // Black's half of the test needs a position with Black to move; the one after e2e4 has it.
    cgBoard afterE4 = boardFromFen(kStart);
    playMove(afterE4, "e2e4");
    for (const bool white : {true, false}) {
        const cgBoard position = white ? boardFromFen(kStart) : afterE4.duplicate();
        cgEngine engine(1, 1);
        const std::vector<RatedMove> moves = runWorker(engine, position, white).moves;
        cgBoard copy = position.duplicate();
        const cgMoveList root = copy.findStrictLegalMoves(white);
        // Gives the move's place in the root list, matched by its two squares. A move that isn't
        // found gets the list's size, which is never smaller than another index, so an unknown
        // move ahead in a tie fails the comparison below.
        auto rootIndex = [&](const RatedMove& m) {
            for (size_t i = 0; i < root.size(); ++i) {
                if (root[i]->from == m.from && root[i]->to == m.to) return i;
            }
            return root.size();
        };
        // Comparing neighbours is enough: if each pair is in order, so is the whole list.
        for (size_t i = 1; i < moves.size(); ++i) {
            const RatedMove& a = moves[i - 1];
            const RatedMove& b = moves[i];
            // Values count in White's favour whoever is to move, so White's best move has the
            // highest value and Black's best the lowest.
            if (white) {
                EXPECT_GE(a.val, b.val);
            } else {
                EXPECT_LE(a.val, b.val);
            }
            // Strictly smaller, because two different moves can't share an index. An unstable
            // sort, or threads that append moves as they finish, would break this.
            if (a.val == b.val) {
                EXPECT_LT(rootIndex(a), rootIndex(b));
            }
        }
    }
}

// The search plays and takes back moves on a single board that the engine keeps after the request.
// Whoever reads that board later must find the position that was asked about: same squares, same
// number of played moves, same side to move.
TEST(cgEngineTest, SearchLeavesItsBoardAsItFoundIt) {
    cgBoard position = boardFromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    playMove(position, "a2a4");  // leaves an en passant capture to black
    for (int threads : {1, 4}) {
        ProbeEngine engine;
        setDepths(engine, 2, 3, 2);
        engine.searchThreads = threads;
        runWorker(engine, position, false);
        // The board is optional and is dereferenced from here on, so an engine without one has to
        // end the test at this point.
        ASSERT_TRUE(engine._board.has_value());
        EXPECT_EQ(engine._board->squares, position.squares);
        EXPECT_EQ(engine._board->moves.size(), position.moves.size());
        EXPECT_FALSE(engine._board->whiteTurnToMove());
        // Moves played and moves taken back both equal the examined positions. A move left on the
        // board would make the first exceed the second, and work done by helper threads but not
        // added up would leave both too low.
        EXPECT_EQ(engine._board->moveCount, engine.boardStatesExamined);
        EXPECT_EQ(engine._board->revertCount, engine.boardStatesExamined);
        // The value is that of the position before the search, not that of the best line found.
        EXPECT_EQ(engine.currentBoardValue, position.Evaluate());
    }
}

TEST(cgEngineTest, ExaminedPositionsCountOnPastTheLargestInt) {
    // 2147483547, so a counter of 32 bits would overflow after 100 more positions. Starting close
    // to the limit avoids having to search two thousand million positions.
    constexpr int64_t kNearLimit = INT32_MAX - 100;
    cgBoard fresh = boardFromFen(kStart);
    for (int threads : {1, 4}) {
        ProbeEngine counted;
        setDepths(counted, 2, 3, 2);
        counted.searchThreads = threads;
        // The first run starts from zero and tells how many positions this search examines. The
        // second run must add exactly that number to its start value.
        runWorker(counted, fresh, true);
        const int64_t examined = counted.boardStatesExamined;

        cgBoard position = boardFromFen(kStart);
        // Both counters get the same start, as on a board where every move played was also taken
        // back.
        position.moveCount = kNearLimit;
        position.revertCount = kNearLimit;
        ProbeEngine engine;
        setDepths(engine, 2, 3, 2);
        engine.searchThreads = threads;
        // Calls makeMove directly and moves the prepared board in, so that the counts set above go
        // with it.
        engine.makeMove(std::move(position), true, [](cgMoveList&) {}, nullptr, false);
        EXPECT_EQ(engine.boardStatesExamined, kNearLimit + examined);
        EXPECT_EQ(engine._board->revertCount, kNearLimit + examined);
    }
}

// Ten root moves give steps of a tenth, ending at exactly 1. The reports must come in rising order
// with four threads too, although the moves may then finish in another order. The callback appends
// to a plain vector without a lock, so it relies on reports not overlapping.
TEST(cgEngineTest, ProgressFollowsEverySearchedRootMove) {
    const cgBoard board = boardFromFen(kKnightAndPawn);
    const std::vector<float> expected = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    for (int threads : {1, 4}) {
        cgEngine engine(2, 2);
        engine.searchThreads = threads;
        std::vector<float> progress;
        engine.makeMove(
            board.duplicate(), true, [](cgMoveList&) {}, [&](float p) { progress.push_back(p); }, false);
        EXPECT_EQ(progress, expected) << threads << " threads";
    }

    // In routine mode each value comes on the resumption after its root move.
    cgEngine engine(2, 2);
    std::vector<float> progress;
    std::vector<size_t> seenAfterResumption;
    engine.makeMoveMono(
        [&](AnalysisRoutine routine) {
            // The first resumption is taken outside the loop because it precedes the searching.
            // The position needs 10 + 2 = 12 resumptions, which leaves the eleven entries expected
            // below.
            routine.next();
            while (routine.next()) seenAfterResumption.push_back(progress.size());
        },
        board.duplicate(), true, [](cgMoveList&) {}, [&](float p) { progress.push_back(p); });
    EXPECT_EQ(progress, expected);
    const std::vector<size_t> counts = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Entry 0 is the second resumption, in which the first root move is searched but not yet
    // reported. From then on each resumption adds one report, up to all ten.
    EXPECT_EQ(seenAfterResumption, counts);
}

// A stop comes on another thread in use; from the progress callback it comes
// at a known point of the search.
TEST(cgEngineTest, AStoppedSearchHandsOverOnlyTheRootMovesRatedByThenWithTheirValues) {
    const cgBoard board = boardFromFen(kStart);
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        // An undisturbed search at the same depths supplies the values that the stopped one is
        // measured against.
        cgEngine full(3, 3);
        full.searchThreads = threads;
        const std::vector<RatedMove> all = runWorker(full, board, true).moves;

        cgEngine engine(3, 3);
        engine.searchThreads = threads;
        std::vector<RatedMove> handed;
        int reports = 0;
        engine.makeMove(
            board.duplicate(), true, [&](cgMoveList& list) { handed = rated(list); },
            [&](float) {
                // The third report means three root moves are rated, so exactly three may be
                // handed over. With four threads others may be under way at this moment, and their
                // unfinished values must be dropped.
                if (++reports == 3) engine.stopRequested = true;
            },
            false);
        EXPECT_TRUE(engine.finished);
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed.size(), 3u);
        // The comparison includes the value, not only the squares. A root move whose search was
        // cut short could carry a value that the full search never gives it.
        for (const RatedMove& m : handed) EXPECT_NE(std::find(all.begin(), all.end(), m), all.end());
        EXPECT_TRUE(std::is_sorted(handed.begin(), handed.end(),
                                   [](const RatedMove& a, const RatedMove& b) { return a.val > b.val; }));
    }
}

// The stop is already set when the request arrives, and makeMove must not clear it. Depth 20 from
// the start position would practically never end, so a stop that is overlooked shows up as a test
// that hangs. There is no callback, as with a side that has no moves, yet the request still counts
// as finished.
TEST(cgEngineTest, ASearchStoppedBeforeItRatedAMoveHandsOverNothing) {
    for (int threads : {1, 4}) {
        cgEngine engine(20, 20);
        engine.searchThreads = threads;
        engine.stopRequested = true;
        int calls = 0;
        engine.makeMove(boardFromFen(kStart), true, [&](cgMoveList&) { ++calls; }, nullptr, false);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(engine.finished);
        EXPECT_TRUE(engine.moves.empty());
    }
}

// The board controller may set the depths while a worker search still runs:
// the search keeps the depths it was requested with, the next one takes the new.
TEST(cgEngineTest, DepthsChangedDuringASearchOnlyAffectTheNextOne) {
    const cgBoard board = boardFromFen(kKnightAndPawn);
    const std::vector<RatedMove> requested = rated(plainSearch(board, true, 2, 3, 4).moves);
    const std::vector<RatedMove> changed = rated(plainSearch(board, true, 0, 1, 4).moves);
    // If both sets of depths gave the same list, the checks below would pass whichever depths the
    // search used.
    ASSERT_NE(requested, changed);
    for (int threads : {1, 4}) {
        cgEngine engine(2, 3);
        engine.searchThreads = threads;
        std::vector<RatedMove> list;
        engine.makeMove(
            board.duplicate(), true, [&](cgMoveList& moves) { list = rated(moves); },
            [&](float) { setDepths(engine, 0, 1, 0); }, false);
        EXPECT_EQ(list, requested) << threads << " threads";
        // The callback left the endgame depth at 0. It goes back to 4, the value that the list in
        // `changed` was computed with, while the weak and strong depths stay at the 0 and 1 set
        // during the search.
        engine.searchDepthEndGame = 4;
        EXPECT_EQ(runWorker(engine, board, true).moves, changed) << threads << " threads";
    }

    cgEngine engine(2, 3);
    std::vector<RatedMove> list;
    engine.makeMoveMono(
        [&](AnalysisRoutine routine) {
            while (routine.next()) setDepths(engine, 0, 1, 0);
        },
        board.duplicate(), true, [&](cgMoveList& moves) { list = rated(moves); }, nullptr);
    EXPECT_EQ(list, requested);
}

// A caller that polls the flag may read the result as soon as it turns true, so it must still be
// false while the list is being handed over.
TEST(cgEngineTest, FinishedOnlyOnceTheListIsHandedOver) {
    const cgBoard board = boardFromFen(kKnightAndPawn);
    cgEngine engine(1, 1);
    // Starts as true so that a callback that is never called fails the check too.
    bool finishedInCallback = true;
    engine.makeMove(
        board.duplicate(), true, [&](cgMoveList&) { finishedInCallback = engine.finished; }, nullptr, false);
    EXPECT_FALSE(finishedInCallback);
    EXPECT_TRUE(engine.finished);

    // The routine is moved out of the callback and kept, which lets the test resume it step by
    // step after makeMoveMono has returned.
    std::optional<AnalysisRoutine> kept;
    engine.makeMoveMono([&](AnalysisRoutine routine) { kept.emplace(std::move(routine)); }, board.duplicate(), true,
                        [](cgMoveList&) {}, nullptr);
    // In routine mode the request only prepares the work: nothing is finished until the caller has
    // resumed the routine to its end.
    EXPECT_FALSE(engine.finished);
    while (kept->next()) EXPECT_FALSE(engine.finished);
    EXPECT_TRUE(engine.finished);
}

// An engine serves one routine at a time. The earlier one may still be held by its caller, so it
// isn't destroyed but has to notice that it was replaced, end at its next resumption and leave the
// new request's results alone.
TEST(cgEngineTest, NewRoutineRequestEndsTheEarlierRoutineWithoutItsCallback) {
    ProbeEngine engine;
    int firstCalls = 0;
    std::vector<RatedMove> second;
    std::optional<AnalysisRoutine> first;
    engine.makeMoveMono([&](AnalysisRoutine routine) { first.emplace(std::move(routine)); }, boardFromFen(kStart),
                        true, [&](cgMoveList&) { ++firstCalls; }, nullptr);
    // Three resumptions bring the first routine into the middle of its root moves, so it is
    // replaced while it has a search under way.
    first->next();
    first->next();
    first->next();

    const cgBoard other = boardFromFen(kKnightAndPawn);
    engine.makeMoveMono(
        [&](AnalysisRoutine routine) {
            while (routine.next()) {
            }
        },
        other.duplicate(), true, [&](cgMoveList& list) { second = rated(list); }, nullptr);
    EXPECT_FALSE(first->next());
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(second, rated(plainSearch(other, true, 1, 1, 4).moves));
    EXPECT_TRUE(engine.finished);
    // The replaced routine must not run the completion step, which would mark the engine finished
    // on behalf of a request that was dropped.
    EXPECT_EQ(engine.completions, 1);
}

// Two threads share one engine, so the requests must not mix their boards, depths or lists. Each
// result is compared with a plain search of its own position. The lists are written by one thread
// each and read after the joins, so the test itself needs no lock.
TEST(cgEngineTest, OverlappingWorkerRequestsEachGetTheirOwnList) {
    const cgBoard a = boardFromFen(kStart);
    const cgBoard b = boardFromFen(kKnightAndPawn);
    cgEngine engine(2, 2);
    std::vector<RatedMove> listA, listB;
    std::thread first([&] { listA = runWorker(engine, a, true).moves; });
    std::thread second([&] { listB = runWorker(engine, b, true).moves; });
    first.join();
    second.join();
    EXPECT_EQ(listA, rated(plainSearch(a, true, 2, 2, 4).moves));
    EXPECT_EQ(listB, rated(plainSearch(b, true, 2, 2, 4).moves));
}

// Subclasses hook into a search by overriding its start and its completion, so both modes have to
// go through these two steps once per request. The last argument of makeMove reaches the start
// step as it was given; the routine request passes false.
TEST(cgEngineTest, StepsRunThroughTheVirtualOperations) {
    ProbeEngine engine;
    const cgBoard board = boardFromFen(kKnightAndPawn);
    engine.makeMove(board.duplicate(), true, [](cgMoveList&) {}, nullptr, true);
    EXPECT_EQ(engine.starts, 1);
    EXPECT_EQ(engine.completions, 1);
    EXPECT_TRUE(engine.lastEngineVsEngine);
    runRoutine(engine, board, true);
    EXPECT_EQ(engine.starts, 2);
    EXPECT_EQ(engine.completions, 2);
    EXPECT_FALSE(engine.lastEngineVsEngine);
}

TEST(cgEngineTest, LogsEachRequest) {
    std::vector<std::string> lines;
    // The sink gets a view of the line, so the text is copied into a string that outlasts the
    // call. The sink also refers to the local `lines`, which is why the previous one is put back
    // before the test returns.
    const ChessLog::Sink previous = ChessLog::setSink([&](std::string_view line) { lines.emplace_back(line); });
    cgEngine engine(1, 1);
    runWorker(engine, boardFromFen(kStart), true);
    runRoutine(engine, boardFromFen(kStart), true);
    ChessLog::setSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"engine making move", "engine making move"}));
}

// The tables are process-wide: each test puts them back.
class ValueTableTest : public ::testing::Test {
protected:
    // SetUp and TearDown both go through this list, so its order decides which saved copy belongs
    // to which table. A table that is added here is saved and restored without further changes.
    static std::vector<std::vector<int8_t>*> tablePointers() {
        return {&cgValueModifiers::Positions_Pawn, &cgValueModifiers::Positions_Knight,
                &cgValueModifiers::Positions_Bishop, &cgValueModifiers::Positions_Rook,
                &cgValueModifiers::Positions_Queen};
    }
    // Saves the contents, not the pointers, because a search on another board size replaces what
    // the vectors hold, including their length.
    void SetUp() override {
        for (auto* table : tablePointers()) saved.push_back(*table);
    }
    void TearDown() override {
        const auto tables = tablePointers();
        for (size_t i = 0; i < tables.size(); ++i) *tables[i] = saved[i];
    }

    std::vector<std::vector<int8_t>> saved;
};

// The first search on a board of another size swaps the square tables for zeros, one entry per
// square: 6 x 7 = 42. The change outlives the request, so what is scored afterwards depends on
// which sizes were searched before in the same process.
TEST_F(ValueTableTest, OtherBoardSizeGetsZeroTablesOfItsSizeFromThenOn) {
    const cgPlacement placement = cgCustomBoardSettings::GetPiecePlacements(6, 7);
    const cgBoard small(*placement, 6, 7, true);
    cgEngine engine(1, 1);
    ASSERT_EQ(runWorker(engine, small, true).calls, 1);
    for (auto* table : tablePointers()) EXPECT_EQ(*table, std::vector<int8_t>(42, 0));

    // A standard board afterwards gets zero tables too: the start scores 0.
    const EngineResult standard = runWorker(engine, boardFromFen(kStart), true);
    // Going back to 64 squares makes new zero tables instead of bringing the standard ones back.
    // The start position is then scored without its square values, and its level material gives 0.
    for (auto* table : tablePointers()) EXPECT_EQ(*table, std::vector<int8_t>(64, 0));
    EXPECT_EQ(engine.currentBoardValue, 0);
    EXPECT_EQ(standard.moves.front().val, 0);
}

TEST_F(ValueTableTest, SmallBoardSearchesAgreeWithThePlainSearch) {
    for (auto [width, height] : {std::pair{6, 7}, std::pair{5, 6}, std::pair{10, 8}}) {
        const cgPlacement placement = cgCustomBoardSettings::GetPiecePlacements(width, height);
        const cgBoard first(*placement, static_cast<uint8_t>(width), static_cast<uint8_t>(height), true);
        // A throwaway engine whose search replaces the tables, so that both searches compared
        // below start from the same ones.
        cgEngine(1, 1).makeMove(first.duplicate(), true, [](cgMoveList&) {}, nullptr, false);
        // Built after the tables were replaced, as every later board of this size is.
        const cgBoard board = first.duplicate();
        for (int threads : {1, 4}) {
            cgEngine engine(2, 3);
            engine.searchThreads = threads;
            const EngineResult fast = runWorker(engine, board, true);
            const PlainResult plain = plainSearch(board, true, 2, 3, 4);
            EXPECT_EQ(fast.moves, rated(plain.moves)) << width << "x" << height;
            // Equal counts show that the fast search visits as many positions as the plain one,
            // which is a stricter check than equal move values.
            EXPECT_EQ(fast.examined, plain.examined) << width << "x" << height;
        }
    }
}

}  // namespace
}  // namespace chess
