#pragma once
// A player for one clip at a time: volume, pitch, loop, position, play, stop,
// pause. A plain object that components own; it stays where it is created (the
// mixer holds its address). Playing, stopping and volume changes allocate nothing,
// so they may run every frame (music fades). Main thread only.
#include "runtime/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace rt {

class AudioVoice;

class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A new clip stops the source and puts it at the start.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    void setVolume(float volume);  // clamped to 0..1
    float volume() const { return volume_; }
    void setPitch(float pitch);  // playback speed, clamped to kMinPitch..kMaxPitch
    float pitch() const { return pitch_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }

    // Position in seconds of the clip. While stopped it is where the next play()
    // starts; play() then resets it to 0 for the play after.
    void setTime(double seconds);
    double time() const;

    void play();  // (re)starts from time(); does nothing without a clip or device
    void stop();
    void pause();
    void unpause();
    bool isPlaying() const;  // false while paused, stopped or after a one-shot ended
    bool isPaused() const;

    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

private:
    bool bindChannel();
    void idleChannel() const;

    std::unique_ptr<AudioVoice> voice_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    double startSeconds_ = 0.0;
    int channel_ = -1;
    std::uint64_t generation_ = 0;  // of the device when the channel was claimed
};

}  // namespace rt
