#pragma once
// An engine on the headless backend, with the preference store in a fresh temporary folder,
// the dummy audio driver, and a log capture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

// The process-wide store opens once, so every test program shares one scratch folder.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "rt-test-XXXXXX").string();
        std::filesystem::path made = mkdtemp(pattern.data());
        setenv("CHESS_DATA_DIR", made.c_str(), 1);
        return made;
    }();
    return folder;
}

class HeadlessFixture : public ::testing::Test {
protected:
    explicit HeadlessFixture(rt::HeadlessBackend::Options options = {}) : backend(prepared(engine), options) {
        previousSink_ = rt::Log::setSink([this](rt::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~HeadlessFixture() override { rt::Log::setSink(previousSink_); }
    void TearDown() override { engine.scenes().unloadAll(); }

    rt::Scene& scene() { return engine.scenes().activeScene(); }
    bool logged(const std::string& part) const {
        for (auto& l : log) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> log;
    rt::Engine engine;
    rt::HeadlessBackend backend;

private:
    static rt::Engine& prepared(rt::Engine& e) {
        scratchFolder();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return e;
    }
    rt::Log::Sink previousSink_;
};
