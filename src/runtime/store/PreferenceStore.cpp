/*
 * Keeps typed settings in a map in memory and mirrors that map to one file. The constructor works
 * out the path and loads the file once; after that, the getters and setters touch the map alone.
 * Changes go through markChanged, which sets dirty_ and notes when the wait for a save began.
 * Saving happens from update once that wait is over, or at once on pause, on quit and in the
 * destructor. An empty path_ means there is no file, and the values last as long as the object
 * does.
 */
#include "runtime/store/PreferenceStore.h"

#include "runtime/core/AppIdentity.h"
#include "runtime/core/Log.h"
#include "runtime/store/AtomicFile.h"

#include <SDL.h>
#include <filesystem>
#include <system_error>

namespace rt {

namespace {

// Gives null both for a missing key and for a value of another type, since std::get_if returns
// null when the variant holds something else. The pointer leads into the map, so it must be used
// before the entry is changed or erased.
template <typename T>
const T* find(const PreferenceMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PreferenceStore& PreferenceStore::instance() {
    // The identity must be in place before the first call: the folder and the name are read here
    // once and kept for the whole run.
    static PreferenceStore* store = new PreferenceStore(defaultFolder());
    return *store;
}

std::string PreferenceStore::defaultFolder() {
    const AppIdentity& identity = AppIdentity::current();
    // A variable that is set but empty counts as not set. The override is looked at before the
    // identity's folder, so it works even when that is empty.
    if (const char* overridden = identity.environment("DATA_DIR"); overridden && *overridden) {
        return overridden;
    }
    if (identity.folder.empty()) {
        Log::error("PreferenceStore: the program has no identity, so no data folder");
        return {};
    }
    char* path = SDL_GetPrefPath(identity.organisation.c_str(), identity.folder.c_str());
    if (!path) {
        Log::error(std::string("PreferenceStore: no per-user data folder: ") + SDL_GetError());
        return {};
    }
    // SDL hands over a string it allocated, so it is copied before SDL_free releases it.
    std::string folder(path);
    SDL_free(path);
    return folder;
}

PreferenceStore::PreferenceStore(std::string folder) : name_(AppIdentity::current().fileStem) {
    if (folder.empty()) {
        Log::error("PreferenceStore: no data folder; settings will not be kept after this run");
        return;
    }
    std::error_code ec;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error. After a failure path_ is still set, so later saves are still attempted.
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::error("PreferenceStore: cannot create " + folder + ": " + ec.message());
    // SDL's path ends with a separator but an overridden one may not: "/tmp/x" becomes "/tmp/x/",
    // giving "/tmp/x/preferences".
    if (folder.back() != '/') folder += '/';
    path_ = folder + std::string(kFileName);
    load();
}

PreferenceStore::~PreferenceStore() { save(); }

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = find<std::int32_t>(values_, key);
    return value ? *value : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const auto* value = find<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = find<std::string>(values_, key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { store(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { store(key, value); }
void PreferenceStore::setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// Deleting a key that is not there leaves the store unmarked and so causes no write.
void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markChanged();
}

void PreferenceStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    markChanged();
}

// The dirty check comes first, so a store without a file reports true until its first change and
// false from then on.
bool PreferenceStore::save() {
    if (!dirty_) return true;
    if (path_.empty()) return false;
    std::string error = AtomicFile::write(path_, PreferenceFormat::encode(values_, name_));
    if (!error.empty()) {
        // Retried on every save; logged once per run of failures so a full disk
        // does not flood the log once a second.
        if (!lastSaveFailed_) Log::error("PreferenceStore: save failed: " + error);
        lastSaveFailed_ = true;
        // Starts the wait again from the latest frame. Without this the old start time would stay
        // overdue and update would try to write on every frame.
        changedSince_ = lastUpdateSeconds_;
        return false;
    }
    lastSaveFailed_ = false;
    dirty_ = false;
    changedSince_.reset();
    return true;
}

// The time is stored before saving, because a failed save restarts its wait from it. With a change
// made after update(5.0), update(5.9) does nothing and update(6.0) saves.
void PreferenceStore::update(double realSeconds) {
    lastUpdateSeconds_ = realSeconds;
    if (dirty_ && changedSince_ && realSeconds - *changedSince_ >= kSaveDelaySeconds) save();
}

void PreferenceStore::onPause() { save(); }
void PreferenceStore::onQuit() { save(); }

// A missing file is the normal first run and is not logged. The loaded values are assigned without
// markChanged, so a freshly opened store has nothing to save.
void PreferenceStore::load() {
    FileReadResult file = AtomicFile::read(path_, kMaxFileBytes);
    if (!file.exists) return;
    if (!file.ok) {
        moveAside(file.error);
        return;
    }
    PreferenceDecodeResult decoded = PreferenceFormat::decode(file.data, name_);
    if (!decoded.ok) {
        moveAside(decoded.error);
        return;
    }
    values_ = std::move(decoded.values);
}

// The unreadable file is kept for a person to look at; the store starts from the
// defaults, and the next save writes a fresh file.
void PreferenceStore::moveAside(const std::string& reason) {
    std::error_code ec;
    std::string copy;
    // Takes the first free number, so earlier copies are kept. If exists itself fails it returns
    // false, which ends the loop.
    for (int n = 1;; ++n) {
        copy = path_ + ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(copy, ec)) break;
    }
    std::filesystem::rename(path_, copy, ec);
    std::string kept = ec ? "could not move it aside (" + ec.message() + ")" : "kept as " + copy;
    Log::error("PreferenceStore: cannot read " + path_ + " (" + reason + "); " + kept + "; starting from defaults");
}

void PreferenceStore::store(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    // The key string is built just for a new entry. Variants of different types compare unequal,
    // so replacing the integer 1 with the float 1.0 is a change, while storing an equal value of
    // the same type returns without causing a write.
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    markChanged();
}

void PreferenceStore::markChanged() {
    dirty_ = true;
    // The first unsaved change alone sets the start, so a steady stream of changes cannot put the
    // save off for ever.
    if (!changedSince_) changedSince_ = lastUpdateSeconds_;
}

}  // namespace rt
