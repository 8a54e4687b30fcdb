/*
 * Keeps one saved game in a single file in the preference folder. A missing file simply means no
 * game, while one that cannot be read or understood is moved out of the way, so that the next
 * start does not meet it again. Each operation works out the path anew and treats an empty path as
 * having no place to store.
 */
#include "game/table/SavedGameFile.h"

#include <filesystem>
#include <system_error>

#include "runtime/core/Log.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

std::string SavedGameFile::path() {
    std::string folder = rt::PreferenceStore::defaultFolder();
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return folder + std::string(kFileName);
}

bool SavedGameFile::exists() {
    std::error_code ec;
    const std::string file = path();
    // The error code form does not throw, so a file that cannot be examined counts as absent.
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::string SavedGameFile::write(const SavedGame& game) {
    const std::string file = path();
    if (file.empty()) return "no data folder";
    std::error_code ec;
    // The result is not checked here; the caller gets what the write itself reports.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    return rt::AtomicFile::write(file, game.toText());
}

std::optional<SavedGame> SavedGameFile::read() {
    const std::string file = path();
    if (file.empty()) return std::nullopt;
    const rt::FileReadResult result = rt::AtomicFile::read(file, kMaxBytes);
    // Must come before the check of `ok`, so that a first run without a file is not treated as a
    // damaged one.
    if (!result.exists) return std::nullopt;
    if (!result.ok) {
        moveAside(result.error);
        return std::nullopt;
    }
    std::string error;
    std::optional<SavedGame> game = SavedGame::fromText(result.data, error);
    // `game` is empty in this case, so the caller starts anew just as it does without a file.
    if (!game) moveAside(error);
    return game;
}

void SavedGameFile::remove() {
    const std::string file = path();
    std::error_code ec;
    if (!file.empty()) std::filesystem::remove(file, ec);
}

void SavedGameFile::moveAside(const std::string& why) {
    const std::string file = path();
    std::error_code ec;
    // Takes the first free number from 1 to 999, so earlier files set aside are not overwritten.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = file + ".unreadable-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file, aside, ec);
        rt::Log::warning("The saved game cannot be read (" + why + "); kept as " + aside + ", a new game starts");
        return;
    }
    // Reached only when all 999 names are taken; the file is then deleted instead of kept.
    std::filesystem::remove(file, ec);
    rt::Log::warning("The saved game cannot be read (" + why + "); removed, a new game starts");
}

}  // namespace game
