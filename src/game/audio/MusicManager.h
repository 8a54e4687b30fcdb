#pragma once
// Plays the background music through one player on a persistent object, so the music
// runs on across scene loads, and keeps the music switch ("musicIsOn") and volume
// ("musicVolume") in the preferences. The first manager lives for the whole run.
#include <memory>
#include <vector>

#include "game/audio/PooledAudioSource.h"
#include "runtime/core/Component.h"
#include "runtime/core/RoutineRunner.h"
#include "runtime/core/Tracked.h"

namespace rt {
class AudioSource;
}

namespace game {

class MusicManager : public rt::Component {
public:
    MusicManager();
    ~MusicManager() override;

    static MusicManager* GetInstance();

    void TurnOn(bool shouldTurnOn, bool shouldSaveToPref);
    bool IsOn() const { return mIsOn; }
    bool IsPlaying() const { return mAudioHasBegin; }
    rt::AudioSource* GetAudioSource() const { return audioSource; }
    // None unless the music has begun.
    AudioClipRef GetPlayingAudioClip() const;

    // Restarts with the clip at `time` seconds, when the switch is on.
    void SwapMusic(const AudioClipRef& musicClip, double time);
    // A default track chosen at random.
    void SwapToDefaultMusic();
    void StopMusic();

    void SetGlobalVolume(float volume);
    void OnMusicVolumeChanged(int percent);
    // Lowers the player's volume by 0.01 a game second, then stops the music.
    void FadeOutMusic();
    void StopFading();

    std::vector<AudioClipRef> defaultMusicAudioClip;
    std::vector<AudioClipRef> levelMusic;
    float globalVolume = 1;
    // The manager's own player; the scene may give it its first clip. Without one every
    // operation still keeps its flags and stored values.
    rt::AudioSource* audioSource = nullptr;

    static inline rt::Ref<MusicManager> mInstance;
    static inline bool mAudioHasBegin = false;
    static inline bool mIsOn = true;
    static inline bool mWasOnBeforeLosingFocus = false;

    void awake() override;
    void start() override;

private:
    void reportVolume() const;

    std::unique_ptr<rt::AudioSource> ownSource_;
    rt::RoutineId fading_{};
};

}  // namespace game
