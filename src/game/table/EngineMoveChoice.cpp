/*
 * Picks an index into the rated move list by drawing random numbers through one injected function,
 * so a caller that supplies its own function decides each draw. The engine-against-engine path
 * first updates the handicap state, then draws, and its changes last because the state holds
 * references to the caller's variables. The early path draws among the moves close in value to the
 * first. Both paths need a list that is not empty and starts with the best move.
 */
#include "game/table/EngineMoveChoice.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "runtime/core/Log.h"

namespace game {

namespace {

constexpr int kEndGamePieces = 11;  // the tag may change sides from here on
constexpr int kMiddleGamePieces = 10;

}  // namespace

// The limit is strict: with a best value of 50 and a spill of 24, a move at 27 stays and one at 26
// is dropped. The subtraction is done in long long so that extreme values cannot overflow.
chess::cgMoveList EngineMoveChoice::findAllMovesNear(const chess::cgMoveList& moves, int spill) {
    chess::cgMoveList near;
    if (moves.empty()) return near;
    const int best = moves.front()->val;
    for (const chess::cgMovePtr& m : moves) {
        if (std::abs(static_cast<long long>(m->val) - best) < spill) near.push_back(m);
    }
    return near;
}

EngineMoveChoice::EngineMoveChoice(Uniform uniform) : uniform_(std::move(uniform)) {}

EngineMoveChoice::EngineMoveChoice() {
    // The generator is held by shared pointer so that copies of the function go on drawing from
    // one sequence instead of each repeating it.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    uniform_ = [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

std::size_t EngineMoveChoice::anyIndex(const chess::cgMoveList& moves, std::size_t first) {
    return static_cast<std::size_t>(uniform_(static_cast<int>(first), static_cast<int>(moves.size()) - 1));
}

// The state comes by value, but its tag and depths are references, so changes to them reach the
// caller.
std::size_t EngineMoveChoice::handicapChoice(const chess::cgMoveList& moves, Handicap state) {
    const bool taggedIsWhite = state.whiteTaggedToWin;
    const int loser = taggedIsWhite ? state.blackLivePieces : state.whiteLivePieces;
    const int winner = taggedIsWhite ? state.whiteLivePieces : state.blackLivePieces;
    const int total = state.whiteLivePieces + state.blackLivePieces;
    // The tag moves to the side with more pieces once 11 or fewer remain. `loser` and `winner`
    // keep the counts taken before the swap, while `taggedToMove` below uses the new tag.
    if (winner < loser && total <= kEndGamePieces) state.whiteTaggedToWin = !state.whiteTaggedToWin;
    rt::Log::debug("_engineCallback loserPieceRemainingCount=" + std::to_string(loser));
    const bool taggedToMove = state.whiteToMove == state.whiteTaggedToWin;

    std::size_t chosen = 0;
    if (total >= kMiddleGamePieces && loser > 4) {
        // Each percent() call is a new draw, so both tests can hold together: 71% of 19%, about 13
        // times in 100.
        if (percent() < 71 && percent() >= 81) chosen = anyIndex(moves, 0);
        return taggedToMove ? 0 : chosen;
    }
    // With fewer than four losing pieces this deepens about 22 times in 100 (19%, plus 4% of the
    // rest), otherwise 4 times.
    if ((loser < 4 && percent() > 80) || percent() >= 96) deepen(state, loser);
    if (percent() >= 61 && moves.size() >= 2) chosen = anyIndex(moves, 1);
    if (taggedToMove) chosen = 0;
    // This draw comes after the reset to the best move, so even the tagged side plays another move
    // 9 times in 100.
    if (percent() >= 91 && moves.size() >= 2) chosen = anyIndex(moves, 1);
    return chosen;
}

// At most one depth grows per call, and in a fixed order: the weak depth up to 4, then the strong
// one up to 5, then the end game's up to 4. A failed draw does not pass on to the next depth.
void EngineMoveChoice::deepen(Handicap& state, int loserPieces) {
    if (state.searchDepthWeak <= 3) {
        if (percent() > 80 || loserPieces <= 4) ++state.searchDepthWeak;
    } else if (state.searchDepthStrong <= 4) {
        if (percent() > 50 || loserPieces <= 4) ++state.searchDepthStrong;
    } else if (state.searchDepthEndGame <= 3) {
        ++state.searchDepthEndGame;
    }
}

std::size_t EngineMoveChoice::earlyChoice(const chess::cgMoveList& moves, bool engineVsEngine) {
    rt::Log::debug("_engineCallback 1b");
    const chess::cgMoveList near = findAllMovesNear(moves, kEarlySpill);
    rt::Log::debug("Candidates: " + std::to_string(near.size()));
    // The index counts within `near` but is used on the whole list, which fits because near-best
    // moves stand at the front of a list sorted best first.
    std::size_t chosen = static_cast<std::size_t>(uniform_(0, static_cast<int>(near.size()) - 1));
    if (engineVsEngine) chosen = anyIndex(moves, 0);
    return chosen;
}

}  // namespace game
