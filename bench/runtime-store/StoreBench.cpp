// Save time of the preference store: the game's own keys, and a store far larger
// than the game needs; each save writes, syncs and renames a real file.
#include "runtime/store/PreferenceFormat.h"
#include "runtime/store/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Owns a temporary folder for the length of one benchmark. Declare it before any store that uses
// it: locals are destroyed in reverse order, so the store is gone before its folder is removed.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the six X characters in place, so pattern itself holds the real
        // folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_store_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        // The error_code overload reports a failed removal through ec instead of throwing, which
        // would end the program from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// What a player's store holds after some games: the settings and the counters of
// all five levels.
rt::PreferenceMap gameValues() {
    rt::PreferenceMap values = {
        {"difficultyLevel", 3.0f},
        {"boardMode", std::string("PlayerVsEngine")},
        {"selectedBoardImageSet", std::string("BoardImageSetBasic")},
        {"selectedPiecesImageSet", std::string("PiecesImageSetBasic")},
        {"showBorder", 1},
        {"soundIsOn", std::string("true")},
        {"soundVolume", 0.8f},
        {"musicIsOn", std::string("true")},
        {"musicVolume", 0.25f},
        {"GDPR_npa", std::string("pa")},
        {"adcs", 2},
        {"player_has_rated", std::string("no")},
        {"number_of_runs_since_prompt", 4},
        {"dont_ask_again", std::string("no")},
    };
    // Five levels with four counters each add 20 keys to the 14 above, 34 in all. Level 3 gets 21
    // for each of its counters.
    for (int level = 1; level <= 5; ++level) {
        for (const char* suffix : {"plays", "wins", "loses", "ties"}) {
            values.emplace("level" + std::to_string(level) + suffix, level * 7);
        }
    }
    return values;
}

void fillLikeTheGame(rt::PreferenceStore& store) {
    // A value holds exactly one of the three types, so just one of the get_if tests succeeds and
    // each key goes through the setter of its own type.
    for (const auto& [key, value] : gameValues()) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        if (const auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
    }
}

void fillWide(rt::PreferenceStore& store, int keys) {
    // Each value is 64 characters long, so 10,000 keys carry 640,000 characters of values before
    // keys and format are added.
    for (int i = 0; i < keys; ++i) store.setString("key" + std::to_string(i), std::string(64, 'v'));
}

void BM_SaveGameKeys(benchmark::State& state) {
    ScratchFolder folder;
    rt::PreferenceStore store(folder.path());
    fillLikeTheGame(store);
    std::int32_t counter = 0;
    for (auto _ : state) {
        // The value differs in every round, so each save has a change to write.
        store.setInt("adcs", ++counter);
        if (!store.save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveGameKeys)->Unit(benchmark::kMicrosecond);

void BM_SaveManyKeys(benchmark::State& state) {
    ScratchFolder folder;
    rt::PreferenceStore store(folder.path());
    fillWide(store, static_cast<int>(state.range(0)));
    std::int32_t counter = 0;
    for (auto _ : state) {
        store.setInt("counter", ++counter);
        if (!store.save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveManyKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The part of a save that is not the disk: turning the values into text.
void BM_EncodeGameKeys(benchmark::State& state) {
    const rt::PreferenceMap values = gameValues();
    // The map is built once outside the loop, and DoNotOptimize keeps the compiler from dropping
    // the unused text.
    for (auto _ : state) benchmark::DoNotOptimize(rt::PreferenceFormat::encode(values, "bench"));
}
BENCHMARK(BM_EncodeGameKeys);

void BM_OpenGameKeys(benchmark::State& state) {
    ScratchFolder folder;
    {
        // The inner block destroys the writing store before the timing starts, so the loop opens
        // stores on a file that is already complete.
        rt::PreferenceStore store(folder.path());
        fillLikeTheGame(store);
        store.save();
    }
    for (auto _ : state) {
        rt::PreferenceStore store(folder.path());
        // Reading a key inside the loop means the time covers getting at a stored value, not just
        // constructing the store.
        benchmark::DoNotOptimize(store.getInt("level3wins"));
    }
}
BENCHMARK(BM_OpenGameKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
