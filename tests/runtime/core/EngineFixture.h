#pragma once
// A running engine stepped by hand with a fixed frame time, and a log capture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineFixture() {
        previousSink_ = rt::Log::setSink([this](rt::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~EngineFixture() override { rt::Log::setSink(previousSink_); }
    // Objects go while the derived fixture's members, which their hooks may use, still exist.
    void TearDown() override { engine.scenes().unloadAll(); }

    void frame(double seconds = kFrame) {
        engine.advanceClocks(seconds);
        engine.runTimedCalls();
        engine.runRoutines();
        engine.startAndUpdateComponents();
        engine.finishFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    rt::Scene& scene() { return engine.scenes().activeScene(); }
    bool logged(const std::string& part) const {
        for (auto& l : log) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> log;
    rt::Engine engine;

private:
    rt::Log::Sink previousSink_;
};
