#pragma once
// What one audio source plays: a clip from a position, once or looping, at a
// pitch (by resampling) and a gain. The mixer thread renders it; the main thread
// changes it; a lock held only for a few assignments or one buffer keeps the two apart.
#include "runtime/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace rt {

class AudioVoice {
public:
    enum class State { Stopped, Playing, Paused };

    // Takes the clip, stopped at its start. Returns the previous clip so that the
    // caller, not the mixer thread, lets go of it.
    std::shared_ptr<const AudioClip> setClip(std::shared_ptr<const AudioClip> clip);
    void setGain(float gain);
    void setPitch(float pitch);
    void setLoop(bool loop);
    void seek(double frame);

    void start(double frame);  // plays from this frame of the clip
    void stop();               // back to the start
    void pause();              // keeps the position
    void resume();

    State state() const;
    double position() const;  // in frames of the clip

    // Mixer thread: overwrites `frames` interleaved stereo frames. A clip that
    // ends without looping stops the voice and fills the rest with silence.
    void render(std::int16_t* out, int frames);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const AudioClip> clip_;
    double cursor_ = 0.0;
    float gain_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    State state_ = State::Stopped;
};

}  // namespace rt
