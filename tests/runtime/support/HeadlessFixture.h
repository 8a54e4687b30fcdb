#pragma once
// An engine on the headless backend, with the preference store in a fresh temporary folder,
// the dummy audio driver, and a log capture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/backends/headless/HeadlessBackend.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "TestIdentity.h"

// The process-wide store opens once, so every test program shares one scratch folder,
// removed when the program ends (each test case runs as its own process).
struct ScratchFolder {
    ScratchFolder() {
        rt::AppIdentity::install(testIdentity());
        std::string pattern = (std::filesystem::temp_directory_path() / "rt-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
        setenv("RT_TEST_DATA_DIR", path.c_str(), 1);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

inline const std::filesystem::path& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path;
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
