#pragma once
// Results per level in the preference store: games played, won, lost and tied,
// under the keys "level" + N + "plays" / "wins" / "loses" / "ties".
#include <string>
#include <string_view>

namespace game {

class LevelManager {
public:
    static void AddNumberOfGamesPlayed(int levelNumber);
    static void AddWinningGame(int levelNumber);
    static void AddLosingGame(int levelNumber);
    static void AddTiedGame(int levelNumber);

    static int GetNumberOfPlays(int levelNumber);
    static int GetNumberOfTies(int levelNumber);
    static int GetNumberOfWins(int levelNumber);
    static int GetNumberOfLoses(int levelNumber);

protected:
    static std::string levelKey(int levelNumber, std::string_view suffix);
    // A missing, zero or negative counter restarts at 1.
    static void incrementCounter(int levelNumber, std::string_view suffix);
    static int positiveCounter(int levelNumber, std::string_view suffix);
};

}  // namespace game
