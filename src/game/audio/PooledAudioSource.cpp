#include "game/audio/PooledAudioSource.h"

#include "runtime/audio/AudioSource.h"

namespace game {

namespace {
// A one-shot player reports itself free this long after its clip's length.
constexpr double kDoneMarginSeconds = 0.5;
}  // namespace

PooledAudioSource::PooledAudioSource() { on("OnDonePlaying", [this] { OnDonePlaying(); }); }

PooledAudioSource::~PooledAudioSource() = default;

void PooledAudioSource::awake() { isAvailable = true; }

void PooledAudioSource::Init() {
    ownSource_ = std::make_unique<rt::AudioSource>();
    audioSource = ownSource_.get();
}

void PooledAudioSource::Play(const AudioClipRef& audioClipToPlay) { Play(audioClipToPlay, 1.0f); }

void PooledAudioSource::Play(const AudioClipRef& audioClipToPlay, float volume) {
    if (!audioSource) return;
    audioSource->setVolume(volume);
    audioSource->setPitch(1.0f);
    startOnce(audioClipToPlay);
}

void PooledAudioSource::PlayOnly(const AudioClipRef& audioClipToPlay) {
    if (!audioSource) return;
    startOnce(audioClipToPlay);
}

void PooledAudioSource::Loop(const AudioClipRef& audioClipToPlay, float volume) {
    if (!audioSource) return;
    // The timer of an earlier one-shot on this player would cut the loop off.
    cancelInvoke("OnDonePlaying");
    isAvailable = false;
    audioSource->setClip(audioClipToPlay);
    audioSource->setLoop(true);
    audioSource->setVolume(volume);
    audioSource->setPitch(1.0f);
    audioSource->play();
}

void PooledAudioSource::Pause(bool shouldPause) {
    if (!audioSource) return;
    if (shouldPause) {
        audioSource->pause();
    } else if (audioSource->isPaused()) {
        audioSource->unpause();
    } else if (!audioSource->isPlaying()) {
        audioSource->play();
    }
}

bool PooledAudioSource::IsLooping() const { return audioSource && audioSource->clip() && audioSource->loop(); }

void PooledAudioSource::Stop() {
    isAvailable = true;
    if (!audioSource) return;
    audioSource->setLoop(false);
    audioSource->stop();
}

void PooledAudioSource::OnDonePlaying() {
    isAvailable = true;
    if (!audioSource) return;
    audioSource->stop();
    audioSource->setClip(nullptr);
    audioSource->setLoop(false);
    audioSource->setPitch(1.0f);
}

// The clip's length is taken at normal pitch, so a slowed sound may be cut by its timer.
void PooledAudioSource::startOnce(const AudioClipRef& clip) {
    // The timer of an earlier sound on this player would end this one early.
    cancelInvoke("OnDonePlaying");
    isAvailable = false;
    audioSource->setClip(clip);
    audioSource->setLoop(false);
    audioSource->play();
    invoke("OnDonePlaying", (clip ? clip->lengthSeconds() : 0.0) + kDoneMarginSeconds);
}

}  // namespace game
