/*
 * Holds the playback position and state that the main thread sets and the mixer thread advances.
 * Each method takes the same mutex, so render sees one consistent set of clip, pitch, gain and
 * loop for a whole buffer. The position is a fractional frame index, which render moves by the
 * pitch per output frame. Render itself changes the state when a clip runs out.
 */
#include "runtime/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

std::shared_ptr<const AudioClip> AudioVoice::setClip(std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    // After the swap the parameter holds the old clip, which leaves through the return value
    // instead of being destroyed under the lock.
    clip_.swap(clip);
    cursor_ = 0.0;
    state_ = State::Stopped;
    return clip;
}

void AudioVoice::setGain(float gain) {
    std::lock_guard lock(mutex_);
    gain_ = gain;
}

void AudioVoice::setPitch(float pitch) {
    std::lock_guard lock(mutex_);
    pitch_ = pitch;
}

void AudioVoice::setLoop(bool loop) {
    std::lock_guard lock(mutex_);
    loop_ = loop;
}

void AudioVoice::seek(double frame) {
    std::lock_guard lock(mutex_);
    // The state is untouched, so seeking a paused voice leaves it paused at the new place.
    cursor_ = std::max(0.0, frame);
}

void AudioVoice::start(double frame) {
    std::lock_guard lock(mutex_);
    cursor_ = std::max(0.0, frame);
    state_ = State::Playing;
}

void AudioVoice::stop() {
    std::lock_guard lock(mutex_);
    cursor_ = 0.0;
    state_ = State::Stopped;
}

void AudioVoice::pause() {
    std::lock_guard lock(mutex_);
    // A stopped voice stays stopped; otherwise a later resume() would start something that was
    // never playing.
    if (state_ == State::Playing) state_ = State::Paused;
}

void AudioVoice::resume() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Paused) state_ = State::Playing;
}

AudioVoice::State AudioVoice::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

double AudioVoice::position() const {
    std::lock_guard lock(mutex_);
    return cursor_;
}

void AudioVoice::render(std::int16_t* out, int frames) {
    std::lock_guard lock(mutex_);
    const std::size_t length = clip_ ? clip_->frames() : 0;
    int frame = 0;
    if (state_ == State::Playing && length > 0) {
        const std::int16_t* samples = clip_->samples();
        for (; frame < frames; ++frame) {
            // Tested before any sample is read, which also covers a seek beyond the end.
            if (cursor_ >= static_cast<double>(length)) {
                if (!loop_) {
                    cursor_ = 0.0;
                    state_ = State::Stopped;
                    break;
                }
                // The remainder keeps the overshoot so loops stay in time: with 100 frames at
                // pitch 4, frame 98 moves to 102 and continues at 2.
                cursor_ = std::fmod(cursor_, static_cast<double>(length));
            }
            // Linear interpolation between neighbouring frames stays within their
            // range; at pitch 1 the fraction is 0 and the clip comes out unchanged.
            const std::size_t at = static_cast<std::size_t>(cursor_);
            // A looping clip blends its last frame into frame 0 to avoid a jump at the seam; a
            // one-shot holds the last frame.
            const std::size_t next = at + 1 < length ? at + 1 : (loop_ ? 0 : at);
            const float fraction = static_cast<float>(cursor_ - static_cast<double>(at));
            for (int c = 0; c < AudioClip::kChannels; ++c) {
                const float a = samples[at * AudioClip::kChannels + c];
                const float b = samples[next * AudioClip::kChannels + c];
                // Between 100 and 200 at fraction 0.25 with gain 0.5 this gives 62.5, rounded to
                // 63. A gain of at most 1 keeps the result within 16 bits.
                const float value = (a + (b - a) * fraction) * gain_;
                out[frame * AudioClip::kChannels + c] = static_cast<std::int16_t>(std::lround(value));
            }
            cursor_ += pitch_;
        }
    } else if (state_ == State::Playing) {
        // Playing with no clip or an empty one stops at once, so the source does not report
        // playing forever.
        state_ = State::Stopped;
    }
    // Clears whatever the loop did not write: 724 frames if a clip ends after 300 of 1024, the
    // whole buffer when paused or stopped.
    std::memset(out + frame * AudioClip::kChannels, 0,
                static_cast<std::size_t>(frames - frame) * AudioClip::kChannels * sizeof(std::int16_t));
}

}  // namespace rt
