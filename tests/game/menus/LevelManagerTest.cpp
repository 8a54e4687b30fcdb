/*
 * Checks LevelManager's counters for plays, wins, loses and ties against the entries they leave in
 * the preference store. A key is "level", the level number and the counter's suffix, so a test can
 * plant a raw value such as level2wins and then see how the static getters and adders treat it.
 * SetUp clears the preferences, so a counter starts out missing and reads as zero.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TestPreferences.h"
#include "game/menus/LevelManager.h"
#include "runtime/store/PreferenceStore.h"

namespace game {
namespace {

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override { test::TestPreferences::reset(); }
};

TEST_F(LevelManagerTest, CountersLiveUnderLevelKeysOfTheirOwn) {
    LevelManager::AddNumberOfGamesPlayed(3);
    LevelManager::AddNumberOfGamesPlayed(3);
    LevelManager::AddWinningGame(3);
    LevelManager::AddWinningGame(3);
    LevelManager::AddLosingGame(3);
    LevelManager::AddTiedGame(3);

    EXPECT_EQ(store().getInt("level3plays"), 2);
    EXPECT_EQ(store().getInt("level3wins"), 2);
    EXPECT_EQ(store().getInt("level3loses"), 1);
    EXPECT_EQ(store().getInt("level3ties"), 1);
    EXPECT_EQ(LevelManager::GetNumberOfWins(3), 2);
    EXPECT_EQ(LevelManager::GetNumberOfPlays(3), 2);
    // The neighbouring levels stay at zero, so the level number really is part of the key.
    EXPECT_EQ(LevelManager::GetNumberOfWins(2), 0);
    EXPECT_EQ(LevelManager::GetNumberOfPlays(4), 0);
}

TEST_F(LevelManagerTest, ZeroOrNegativeWinsAndLosesReadAsZeroAndRestartAtOne) {
    for (int stored : {0, -4}) {
        store().setInt("level2wins", stored);
        store().setInt("level2loses", stored);
        store().setInt("level2plays", stored);
        EXPECT_EQ(LevelManager::GetNumberOfWins(2), 0);
        EXPECT_EQ(LevelManager::GetNumberOfLoses(2), 0);
        // Values below zero count as zero before the addition: -4 becomes 1, not -3.
        LevelManager::AddWinningGame(2);
        LevelManager::AddLosingGame(2);
        LevelManager::AddNumberOfGamesPlayed(2);
        EXPECT_EQ(LevelManager::GetNumberOfWins(2), 1);
        EXPECT_EQ(LevelManager::GetNumberOfLoses(2), 1);
        EXPECT_EQ(LevelManager::GetNumberOfPlays(2), 1);
    }
}

TEST_F(LevelManagerTest, TiesAddOneToThePlainValue) {
    // Ties have no floor at zero, unlike the other three counters: -3 is returned as it is and
    // becomes -2.
    store().setInt("level5ties", -3);
    EXPECT_EQ(LevelManager::GetNumberOfTies(5), -3);
    LevelManager::AddTiedGame(5);
    EXPECT_EQ(LevelManager::GetNumberOfTies(5), -2);
}

TEST_F(LevelManagerTest, CountersStoredUnderAnotherTypeReadAsZero) {
    store().setString("level1wins", "7");
    store().setFloat("level1plays", 7.0f);
    EXPECT_EQ(LevelManager::GetNumberOfWins(1), 0);
    EXPECT_EQ(LevelManager::GetNumberOfPlays(1), 0);
    // The text "7" is not parsed. Counting starts from zero and an int entry of 1 takes its place.
    LevelManager::AddWinningGame(1);
    EXPECT_EQ(store().getInt("level1wins"), 1);
}

TEST_F(LevelManagerTest, CountersAtTheLargestIntegerStayThere) {
    // One more would overflow a signed int, which is undefined in C++, so the adders must stop
    // here.
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const char* suffix : {"plays", "wins", "loses", "ties"}) store().setInt(std::string("level4") + suffix, kMax);
    LevelManager::AddNumberOfGamesPlayed(4);
    LevelManager::AddWinningGame(4);
    LevelManager::AddLosingGame(4);
    LevelManager::AddTiedGame(4);
    EXPECT_EQ(LevelManager::GetNumberOfPlays(4), kMax);
    EXPECT_EQ(LevelManager::GetNumberOfWins(4), kMax);
    EXPECT_EQ(LevelManager::GetNumberOfLoses(4), kMax);
    EXPECT_EQ(LevelManager::GetNumberOfTies(4), kMax);

    // One below the limit still counts up, so the stop does not come a step early.
    store().setInt("level4wins", kMax - 1);
    LevelManager::AddWinningGame(4);
    EXPECT_EQ(LevelManager::GetNumberOfWins(4), kMax);
}

}  // namespace
}  // namespace game
