#pragma once
// One player of the sound manager's pool: plays a clip once or in a loop and
// reports itself free again when a one-shot sound is over.
#include <memory>

#include "runtime/core/Component.h"

namespace rt {
class AudioClip;
class AudioSource;
}

namespace game {

using AudioClipRef = std::shared_ptr<const rt::AudioClip>;

class PooledAudioSource : public rt::Component {
public:
    PooledAudioSource();
    ~PooledAudioSource() override;

    void Init();
    void Play(const AudioClipRef& audioClipToPlay);
    void Play(const AudioClipRef& audioClipToPlay, float volume);
    // Keeps the player's volume and pitch as they are.
    void PlayOnly(const AudioClipRef& audioClipToPlay);
    void Loop(const AudioClipRef& audioClipToPlay, float volume);
    void Pause(bool shouldPause);
    bool IsLooping() const;
    void Stop();
    void OnDonePlaying();

    rt::AudioSource* audioSource = nullptr;
    bool isAvailable = true;
    bool allowInterrupt = false;

    void awake() override;

private:
    void startOnce(const AudioClipRef& clip);

    std::unique_ptr<rt::AudioSource> ownSource_;
};

}  // namespace game
