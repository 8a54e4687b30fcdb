// The chess game. It starts in the first scene (consent, then the menus). Beside the runtime's
// own options it takes the board mode and the difficulty, which it stores as the player's
// settings, and the address of the maker's server (also CHESS_SERVER_URL). Without a mode,
// a board opened first (--scene GameScene) resumes the game left unfinished in the last run:
//   chess [--mode PlayerVsEngine|EngineVsPlayer|PlayerVsPlayer|EngineVsEngine] [--level 1..5]
//         [--server URL] [--headless] [--frames N] [--screenshot out.png] [--size WxH] [--scene Name]
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/menus/BoardMode.h"
#include "game/menus/ChessLevelManager.h"
#include "game/scenes/FirstScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/OptionsScene.h"
#include "game/scenes/TitleScene.h"
#include "game/shell/ChessIdentity.h"
#include "game/table/ChessLogBridge.h"
#include "game/table/cgChessBoardScriptOrv.h"
#include "runtime/backends/Application.h"
#include "runtime/core/AppSettings.h"
#include "runtime/net/UrlPolicy.h"
#include "runtime/store/PreferenceStore.h"

namespace {

struct GameOptions {
    std::optional<game::BoardMode> mode;
    std::optional<int> level;
    std::optional<std::string> server;
};

std::optional<game::BoardMode> modeNamed(std::string_view name) {
    for (auto mode : {game::BoardMode::PlayerVsEngine, game::BoardMode::EngineVsPlayer, game::BoardMode::PlayerVsPlayer,
                      game::BoardMode::EngineVsEngine}) {
        if (name == game::boardModeName(mode)) return mode;
    }
    return std::nullopt;
}

std::optional<int> levelNamed(std::string_view text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return text[0] - '0';
    return std::nullopt;
}

// Takes out --mode, --level and --server; the rest is left for the runtime.
bool takeGameOptions(int argc, char** argv, GameOptions& options, std::vector<char*>& rest, std::string& error) {
    rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg != "--mode" && arg != "--level" && arg != "--server") {
            rest.push_back(argv[i]);
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        std::string_view value = argv[++i];
        if (arg == "--server") {
            if (!rt::UrlPolicy::check(value).allowed) {
                error = "--server needs an https address, or http on this machine, not '" + std::string(value) + "'";
                return false;
            }
            options.server = std::string(value);
        } else if (arg == "--mode") {
            options.mode = modeNamed(value);
            if (!options.mode) {
                error = "--mode needs PlayerVsEngine, EngineVsPlayer, PlayerVsPlayer or EngineVsEngine, not '" +
                        std::string(value) + "'";
                return false;
            }
        } else {
            options.level = levelNamed(value);
            if (!options.level) {
                error = "--level needs a difficulty from 1 to 5, not '" + std::string(value) + "'";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    rt::Application application(game::chessIdentity());
    GameOptions game;
    std::vector<char*> rest;
    rt::AppOptions app;
    std::string error;
    if (!takeGameOptions(argc, argv, game, rest, error) ||
        !rt::Application::parseArguments(static_cast<int>(rest.size()), rest.data(), app, error)) {
        std::fprintf(stderr, "chess: %s\n%s [--mode MODE] [--level 1..5] [--server URL]\n", error.c_str(),
                     rt::Application::usage(argv[0]).c_str());
        return 2;
    }
    if (game.server) rt::AppSettings::set("serverUrl", *game.server);
    if (game.mode) game::ChessLevelManager::SetBoardMode(*game.mode);
    if (game.level) rt::PreferenceStore::instance().setFloat("difficultyLevel", static_cast<float>(*game.level));
    if (game.mode || game.level) rt::PreferenceStore::instance().save();

    game::ChessLogBridge::install();
    application.registerScene(game::FirstScene::kName, game::FirstScene::build);
    application.registerScene(game::TitleScene::kName, game::TitleScene::build);
    application.registerScene(game::GameScene::kName, game::GameScene::build);
    application.registerScene(game::LoadingScene::kName, game::LoadingScene::build);
    application.registerScene(game::OptionsScene::kName, game::OptionsScene::build);
    // Without a mode to start, a board opened first goes on with the game kept from the last run.
    game::cgChessBoardScriptOrv::resumeOnOpen = !game.mode && application.firstScene(app) == game::GameScene::kName;
    return application.run(app);
}
