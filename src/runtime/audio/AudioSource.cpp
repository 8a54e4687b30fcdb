/*
 * Drives one AudioVoice through one mixer channel. Playback settings and position go to the voice,
 * while the channel merely keeps the mixer calling renderVoice, which asks the voice for samples.
 * The channel is bound lazily by play() or unpause() and paused whenever the voice has nothing to
 * render. Its number is used only while the stored generation matches the device's.
 */
#include "runtime/audio/AudioSource.h"

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/AudioVoice.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>

namespace rt {

namespace {

// Every bound channel plays this silence in an endless loop; the voice's effect
// writes the real samples over it. The channel therefore never finishes, and its
// effect stays registered from binding to release.
Mix_Chunk& carrier() {
    // Static because the mixer keeps reading it for as long as a channel loops. The leading 0 in
    // the chunk marks the samples as not owned by the mixer.
    static std::array<std::int16_t, 2048> silence{};
    static Mix_Chunk chunk{0, reinterpret_cast<Uint8*>(silence.data()),
                           static_cast<Uint32>(silence.size() * sizeof(std::int16_t)), MIX_MAX_VOLUME};
    return chunk;
}

void SDLCALL renderVoice(int, void* stream, int bytes, void* voice) {
    // A stereo frame takes 4 bytes, so a 4096-byte buffer holds 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t) * AudioClip::kChannels);
    static_cast<AudioVoice*>(voice)->render(static_cast<std::int16_t*>(stream), frames);
}

}  // namespace

AudioSource::AudioSource() : voice_(std::make_unique<AudioVoice>()) {}

// The body runs before the members are destroyed, so the channel is halted while the voice its
// effect points to still exists.
AudioSource::~AudioSource() { AudioDevice::releaseChannel(channel_, generation_); }

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = clip;
    startSeconds_ = 0.0;
    // The voice hands back its previous clip and the ignored result is destroyed here, which keeps
    // a last release off the mixer thread.
    voice_->setClip(std::move(clip));
    idleChannel();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    voice_->setGain(volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    voice_->setPitch(pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    voice_->setLoop(loop);
}

void AudioSource::setTime(double seconds) {
    seconds = std::max(0.0, seconds);
    if (voice_->state() == AudioVoice::State::Stopped) {
        startSeconds_ = seconds;
    } else {
        // Seconds become frames of the converted clip, 1.5 s being frame 66150. There is no upper
        // limit here: a position past the end is resolved by the next render, which wraps or
        // stops.
        voice_->seek(seconds * AudioClip::kSampleRate);
    }
}

double AudioSource::time() const {
    if (voice_->state() == AudioVoice::State::Stopped) return startSeconds_;
    return voice_->position() / AudioClip::kSampleRate;
}

void AudioSource::play() {
    if (!clip_ || !bindChannel()) return;
    // The voice starts before the channel resumes, so the first buffer mixed after the resume
    // already carries sound.
    voice_->start(startSeconds_ * AudioClip::kSampleRate);
    startSeconds_ = 0.0;
    if (Mix_Paused(channel_)) Mix_Resume(channel_);
}

void AudioSource::stop() {
    voice_->stop();
    startSeconds_ = 0.0;
    idleChannel();
}

void AudioSource::pause() {
    voice_->pause();
    idleChannel();
}

void AudioSource::unpause() {
    if (voice_->state() != AudioVoice::State::Paused || !bindChannel()) return;
    voice_->resume();
    if (Mix_Paused(channel_)) Mix_Resume(channel_);
}

bool AudioSource::isPlaying() const {
    if (voice_->state() == AudioVoice::State::Playing) return true;
    // A one-shot ends on the mixer thread, which changes just the voice's state. This query is
    // where the main thread catches up and pauses the channel, hence the const idleChannel.
    idleChannel();
    return false;
}

bool AudioSource::isPaused() const { return voice_->state() == AudioVoice::State::Paused; }

// Claims a channel on first use and again after the device was reopened.
bool AudioSource::bindChannel() {
    if (!AudioDevice::isOpen()) return false;
    // After a reopen the old number means nothing, so a mismatch falls through to a new claim.
    if (channel_ >= 0 && generation_ == AudioDevice::generation()) return true;
    channel_ = AudioDevice::claimChannel();
    generation_ = AudioDevice::generation();
    if (channel_ < 0) return false;
    // Loops of -1 repeat the carrier endlessly. If either step fails the channel goes back to the
    // pool and channel_ is cleared, so the next play() tries again.
    if (Mix_PlayChannel(channel_, &carrier(), -1) < 0 ||
        Mix_RegisterEffect(channel_, renderVoice, nullptr, voice_.get()) == 0) {
        AudioDevice::releaseChannel(channel_, generation_);
        channel_ = -1;
        return false;
    }
    return true;
}

// A channel with nothing to play is paused, so the mixer skips it.
void AudioSource::idleChannel() const {
    // Without the generation check a stale number could pause a channel that another source has
    // since claimed.
    if (channel_ < 0 || generation_ != AudioDevice::generation() || !AudioDevice::isOpen()) return;
    if (!Mix_Paused(channel_)) Mix_Pause(channel_);
}

}  // namespace rt
