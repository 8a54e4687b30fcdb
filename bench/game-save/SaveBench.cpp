// Time to save the game after a move, as the board does after every move: the game is
// taken from the board and its file replaced atomically (written, synced, renamed) in
// the data folder. The counter "bytes" is the size of the saved file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "chess/rules/cgBoard.h"
#include "game/shell/ChessIdentity.h"
#include "game/table/SavedGame.h"
#include "game/table/SavedGameFile.h"

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_save_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        rt::AppIdentity::install(game::chessIdentity());
        ::setenv("CHESS_DATA_DIR", path_.c_str(), 1);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

// A game of `moves` moves by each side, the same one on every run.
chess::cgBoard gameOf(int moves) {
    std::mt19937 random(12);
    chess::cgBoard board;
    while (static_cast<int>(board.moves.size()) < 2 * moves) {
        const chess::cgMoveList legal = board.findStrictLegalMoves(board.whiteTurnToMove());
        if (legal.empty()) {
            board = chess::cgBoard();
            continue;
        }
        board.move(legal[random() % legal.size()]);
    }
    return board;
}

void SaveAfterAMove(benchmark::State& state) {
    ScratchFolder folder;
    const chess::cgBoard board = gameOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string error =
            game::SavedGameFile::write(game::SavedGame::of(board, game::BoardMode::PlayerVsEngine, 3, false));
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(game::SavedGameFile::path()));
}
BENCHMARK(SaveAfterAMove)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// The part before the file: taking the game from the board and writing its text.
void GameToText(benchmark::State& state) {
    const chess::cgBoard board = gameOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::SavedGame::of(board, game::BoardMode::PlayerVsEngine, 3, false).toText());
    }
}
BENCHMARK(GameToText)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
