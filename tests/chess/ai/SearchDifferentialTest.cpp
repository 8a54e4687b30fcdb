// The fast, parallel and routine searches against the plain search over many
// positions: same root list, same values, same order, same examined count.
#include <gtest/gtest.h>

#include "SearchTestSupport.h"

namespace chess {
namespace {

// Plies searched below a root move; 0 scores the position right after it. The plain search uses
// endGame for all root moves when there are nine or fewer, and otherwise picks strong or weak by
// the move's positional value.
struct Depths {
    int weak, strong, endGame;
};

void expectAllAgree(const std::vector<cgBoard>& positions, Depths d) {
    // The engines are reused for all positions, so state left over from one search would show up
    // as a difference in a later one.
    cgEngine single(0, 0);
    single.searchThreads = 1;
    cgEngine parallel(0, 0);
    parallel.searchThreads = 4;
    cgEngine routine(0, 0);
    for (cgEngine* e : {&single, &parallel, &routine}) setDepths(*e, d.weak, d.strong, d.endGame);

    for (size_t i = 0; i < positions.size(); ++i) {
        const cgBoard& position = positions[i];
        const bool white = position.whiteTurnToMove();
        const PlainResult plain = plainSearch(position, white, d.weak, d.strong, d.endGame);
        const std::vector<RatedMove> expected = rated(plain.moves);
        SCOPED_TRACE("position " + std::to_string(i) + ": " + position.boardToString());

        const EngineResult fast = runWorker(single, position, white);
        const EngineResult spread = runWorker(parallel, position, white);
        const EngineResult stepped = runRoutine(routine, position, white);
        for (const EngineResult* r : {&fast, &spread, &stepped}) {
            // Without a legal move the engine must not call back at all.
            if (expected.empty()) {
                EXPECT_EQ(r->calls, 0);
                continue;
            }
            ASSERT_EQ(r->calls, 1);
            // The order is compared too, including that of moves with equal values.
            EXPECT_EQ(r->moves, expected);
            EXPECT_EQ(r->examined, plain.examined);
        }
    }
}

TEST(SearchDifferentialTest, RandomGamesAtLowDepths) {
    expectAllAgree(randomPositions(20240611, 4, 75), {1, 2, 2});
}

TEST(SearchDifferentialTest, RandomGamesWithDeeperCaptures) {
    // Weak moves are scored at once here, while strong ones are followed three plies further.
    expectAllAgree(randomPositions(7, 1, 60), {0, 3, 2});
}

}  // namespace
}  // namespace chess
