/*
 * Checks that the game can go on making audio calls when no device opens: the source accepts them
 * all without playing, and the log gets a single line.
 */
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace rt {
namespace {

TEST(AudioDeviceOffTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // SDL's own SIGTERM handler would keep `timeout` from stopping the test.
    ::setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    std::vector<std::string> lines;
    auto previous = Log::setSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    EXPECT_FALSE(AudioDevice::open());
    // The second failed attempt must stay quiet, since one line is expected in total.
    EXPECT_FALSE(AudioDevice::open());
    EXPECT_FALSE(AudioDevice::isOpen());

    AudioSource source;
    source.setClip(std::make_shared<AudioClip>("beep", std::vector<std::int16_t>(441, 1000)));
    source.setLoop(true);
    source.play();
    source.setVolume(0.5f);
    source.pause();
    source.unpause();
    // The clip loops, so with a working device it would still be playing here.
    EXPECT_FALSE(source.isPlaying());
    source.stop();
    AudioDevice::close();

    // Restored ahead of the ASSERT, which returns early on failure and would leave a sink that
    // refers to the dead lines.
    Log::setSink(std::move(previous));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sound is off"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace rt
