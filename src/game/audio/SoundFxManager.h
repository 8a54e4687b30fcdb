#pragma once
// Plays every short sound of the game through a fixed pool of players, and keeps
// the sound switch ("soundIsOn") and volume ("soundVolume") in the preferences.
// A persistent singleton: the first manager lives for the whole run.
#include <memory>
#include <vector>

#include "game/audio/PooledAudioSource.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class AudioClip;
class AudioSource;
}

namespace game {

class SoundFxManager : public rt::Component {
public:
    static constexpr int kPoolSize = 32;

    SoundFxManager();
    ~SoundFxManager() override;

    static SoundFxManager* GetInstance();

    // --- One-shot sounds on a pooled player; nothing while sound is off or without a clip ---
    void Play(const AudioClipRef& audioClipToPlay);
    void Play(const AudioClipRef& audioClipToPlay, float volume);
    // A volume of -1 means globalVolume.
    void Play(const AudioClipRef& clip, float volume, float pitch);
    // Pitch 1.65 - r, r uniform in [0, 0.75], when asked; else 1.
    void PlayRandomPitch(const AudioClipRef& clip, bool shouldRandomizePitch, float volume);
    void PlayClickSound();

    // --- Players outside the pool ---
    void Play(rt::AudioSource* audioSourceToPlay);
    void Play(rt::AudioSource* audioSourceToPlay, float volume);
    void Loop(rt::AudioSource* audioSource, float volume);

    // --- Loops on a pooled player; the caller stops the returned player ---
    PooledAudioSource* Loop(const AudioClipRef& audioClipToPlay);
    PooledAudioSource* Loop(const AudioClipRef& audioClipToPlay, float volume);

    void StopAllSounds();
    void FadeOut(const AudioClipRef& audioClip);
    bool IsPlaying(const AudioClipRef& audioClip) const;
    PooledAudioSource* GetAudioSourcePlaying(const AudioClipRef& audioClip) const;

    void SetGlobalVolume(float volume);
    void OnSoundVolumeChanged(int percent);
    virtual void TurnOn(bool shouldTurnOn);
    bool IsOn() const { return mIsOn; }

    void StopMusic();
    void PlayMusic();

    // --- Clips the scene may assign ---
    AudioClipRef popupOpenSound;
    AudioClipRef joystickNavSound;
    AudioClipRef buttonClickSound;
    AudioClipRef startLevelSound;
    AudioClipRef levelClearSound;
    AudioClipRef levelFailSound;
    AudioClipRef menuSlidingSound;
    AudioClipRef newHighScoreSound;
    AudioClipRef wallCollisionSound;
    AudioClipRef perfectScoreSound;
    AudioClipRef perfectScoreSound2;
    AudioClipRef perfectScoreSound3;
    AudioClipRef scoreSound;

    float globalVolume = 1;
    // The scene may supply the pool; otherwise kPoolSize players are made at creation.
    std::vector<PooledAudioSource*> audioSources;
    int currentAudioSourceIndex = 0;
    // The manager's own player, used only by StopMusic / PlayMusic.
    rt::AudioSource* musicAudioSource = nullptr;

    static inline rt::Ref<SoundFxManager> mInstance;

    void awake() override;
    void start() override;

protected:
    bool mIsOn = true;

private:
    PooledAudioSource* GetFreeAudioSource();
    void reportVolume(float volume);

    std::unique_ptr<rt::AudioSource> ownMusicSource_;
};

}  // namespace game
