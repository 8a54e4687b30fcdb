#pragma once
// The persistent key-value store for settings and results: typed values (32-bit
// integer, float, string) in one file of the per-user data folder, replaced
// atomically on every save (file format: PreferenceFormat.h).
// Main thread only.
#include "runtime/store/PreferenceFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences";
    static constexpr double kSaveDelaySeconds = 1.0;
    // A larger file (ours are a few KB) is taken for corrupt.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    // The process-wide store, opened on first use in defaultFolder(). It is never
    // destroyed (it may be needed until the very end); onQuit saves it.
    static PreferenceStore& instance();
    // The identity's DATA_DIR variable when set, else SDL's per-user folder of the
    // identity's organisation and folder; empty when neither can be had.
    static std::string defaultFolder();

    // Opens folder/kFileName (the folder is created when missing), headed with the
    // current identity's fileStem (PreferenceFormat::header). An empty
    // folder keeps the values in memory only. A file that cannot be read (not a
    // regular file, larger than kMaxFileBytes, malformed) is logged once, moved
    // aside to "preferences.corrupt-<n>", and the store starts empty.
    explicit PreferenceStore(std::string folder);
    ~PreferenceStore();  // saves what is not saved yet
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one stored under another type, gives the default.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces its value and its type.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the file if anything changed since the last save. On failure the
    // changes stay pending and are tried again; returns whether the file is current.
    bool save();

    // Frame hook with the real clock (seconds since start): saves once a change
    // is kSaveDelaySeconds old, so a burst of changes costs one write.
    void update(double realSeconds);
    void onPause();
    void onQuit();

    const std::string& filePath() const { return path_; }

private:
    void load();
    void moveAside(const std::string& reason);
    void store(std::string_view key, PreferenceValue value);
    void markChanged();

    std::string name_;
    std::string path_;
    PreferenceMap values_;
    bool dirty_ = false;
    double lastUpdateSeconds_ = 0.0;
    std::optional<double> changedSince_;  // real clock of the frame before the first unsaved change
    bool lastSaveFailed_ = false;
};

}  // namespace rt
