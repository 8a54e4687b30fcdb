/*
 * Plays sound effects through a fixed pool of players, each on a child object of the manager. A
 * clip request passes the on/off switch, takes a player from GetFreeAudioSource, sets its pitch
 * and volume and starts it; the player marks itself free when its timer fires. awake builds the
 * pool and start adds a separate player for music, so clips need awake to have run and the music
 * methods do nothing before start. Callers may also pass in their own audio source, which bypasses
 * the pool.
 */
#include "game/audio/SoundFxManager.h"

#include <random>
#include <string>

#include "game/audio/AdVolumeReport.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Time.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

constexpr const char* kSoundIsOnKey = "soundIsOn";
constexpr const char* kSoundVolumeKey = "soundVolume";
// A marker, not a level: passing it as a volume selects globalVolume. The exact comparison works
// because -1 has an exact float value.
constexpr float kUseGlobalVolume = -1.0f;
// Volume lost per second of a fade: about 8 s from full to silence.
constexpr float kFadePerSecond = 0.125f;

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

float randomPitchDrop() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 0.75f)(generator);
}

// The time depends on the starting level: from 0.5 the fade takes 4 s. Stop then marks the player
// free and clears its loop flag.
rt::Routine fadeOut(PooledAudioSource& player) {
    rt::AudioSource& source = *player.audioSource;
    while (source.volume() > 0) {
        co_await rt::NextFrame{};
        source.setVolume(source.volume() - static_cast<float>(rt::Time::deltaTime()) * kFadePerSecond);
    }
    player.Stop();
}

}  // namespace

SoundFxManager::SoundFxManager() {
    on("OnSoundVolumeChanged", [this](const rt::MessageValue& value) {
        if (value.holds<int>()) OnSoundVolumeChanged(value.asInt());
    });
}

SoundFxManager::~SoundFxManager() = default;

SoundFxManager* SoundFxManager::GetInstance() { return mInstance.get(); }

void SoundFxManager::awake() {
    std::string stored = store().getString(kSoundIsOnKey, "true");
    // Any stored text other than "true" counts as off.
    mIsOn = stored == "true";
    rt::Log::debug("SoundFxManager soundIsOn=" + stored + " mIsOn=" + (mIsOn ? "True" : "False"));
    if (mInstance && mInstance.get() != this) {
        rt::Log::debug("Destroying SoundFXManager");
        gameObject().destroyImmediate();
        // A duplicate leaves here before building a pool, and its object is already destroyed, so
        // no member may be used.
        return;
    }
    mInstance = this;
    currentAudioSourceIndex = 0;
    if (audioSources.empty()) {
        for (int i = 0; i < kPoolSize; ++i) {
            rt::GameObject& child = scene().createObject("PooledAudioSource", &transform());
            auto& player = child.addComponent<PooledAudioSource>();
            // Init gives the player its audio source; Play gives up on a player that has none.
            player.Init();
            audioSources.push_back(&player);
        }
    }
    globalVolume = store().getFloat(kSoundVolumeKey, 1.0f);
    // The pooled players are children, so they stay with the manager.
    gameObject().dontDestroyOnLoad();
}

void SoundFxManager::start() {
    if (!ownMusicSource_) ownMusicSource_ = std::make_unique<rt::AudioSource>();
    musicAudioSource = ownMusicSource_.get();
    rt::Log::debug("SoundFxManager musicAudioSource=" + gameObject().name());
}

void SoundFxManager::Play(const AudioClipRef& audioClipToPlay) { Play(audioClipToPlay, globalVolume, 1.0f); }

void SoundFxManager::Play(const AudioClipRef& audioClipToPlay, float volume) { Play(audioClipToPlay, volume, 1.0f); }

// The other clip overloads and PlayRandomPitch end here. A missing clip or a switched-off manager
// returns before a pool player is taken.
void SoundFxManager::Play(const AudioClipRef& clip, float volume, float pitch) {
    if (!mIsOn || !clip) return;
    PooledAudioSource* player = GetFreeAudioSource();
    if (!player || !player->audioSource) return;
    // Pitch and volume are set first because PlayOnly leaves both alone, whereas the player's own
    // Play would reset the pitch to 1.
    player->audioSource->setPitch(pitch);
    player->audioSource->setVolume(volume == kUseGlobalVolume ? globalVolume : volume);
    player->PlayOnly(clip);
}

void SoundFxManager::PlayRandomPitch(const AudioClipRef& clip, bool shouldRandomizePitch, float volume) {
    // The drop lies from 0 up to 0.75, so the pitch falls between 0.9 and 1.65; a drop of 0.25
    // gives 1.4.
    Play(clip, volume, shouldRandomizePitch ? 1.65f - randomPitchDrop() : 1.0f);
}

void SoundFxManager::PlayClickSound() { Play(buttonClickSound); }

void SoundFxManager::Play(rt::AudioSource* audioSourceToPlay) { Play(audioSourceToPlay, globalVolume); }

// Works on the caller's source, so no pool player is taken and no timer ends the sound.
void SoundFxManager::Play(rt::AudioSource* audioSourceToPlay, float volume) {
    if (!mIsOn || !audioSourceToPlay) return;
    audioSourceToPlay->setLoop(false);
    audioSourceToPlay->setPitch(1.0f);
    audioSourceToPlay->setVolume(volume == kUseGlobalVolume ? globalVolume : volume);
    audioSourceToPlay->play();
}

void SoundFxManager::Loop(rt::AudioSource* audioSource, float volume) {
    if (!audioSource) return;
    audioSource->setLoop(true);
    audioSource->setPitch(1.0f);
    audioSource->setVolume(volume);
    audioSource->play();
}

PooledAudioSource* SoundFxManager::Loop(const AudioClipRef& audioClipToPlay) { return Loop(audioClipToPlay, globalVolume); }

// Returns the player so the caller can stop the loop later, or null when there is no clip or the
// pool is empty.
PooledAudioSource* SoundFxManager::Loop(const AudioClipRef& audioClipToPlay, float volume) {
    if (!audioClipToPlay) return nullptr;
    PooledAudioSource* player = GetFreeAudioSource();
    if (!player) return nullptr;
    player->Loop(audioClipToPlay, volume);
    // A loop requested while sound is off still claims its player, but paused, so that
    // TurnOn(true) can resume it.
    if (!mIsOn) player->Pause(true);
    return player;
}

void SoundFxManager::StopAllSounds() {
    for (PooledAudioSource* player : audioSources) player->Stop();
}

void SoundFxManager::FadeOut(const AudioClipRef& audioClip) {
    for (PooledAudioSource* player : audioSources) {
        // Each player holding this clip gets its own fade, run as a routine on that player.
        if (player->audioSource && player->audioSource->clip() == audioClip) player->startRoutine(fadeOut(*player));
    }
}

bool SoundFxManager::IsPlaying(const AudioClipRef& audioClip) const { return GetAudioSourcePlaying(audioClip) != nullptr; }

PooledAudioSource* SoundFxManager::GetAudioSourcePlaying(const AudioClipRef& audioClip) const {
    for (PooledAudioSource* player : audioSources) {
        // Stop leaves the clip on the player, so a matching clip alone does not prove that it is
        // playing. Clips match by object identity, not by content.
        if (!player->isAvailable && player->audioSource && player->audioSource->clip() == audioClip) return player;
    }
    return nullptr;
}

// Applies to sounds started from now on; the players already running keep their volume.
void SoundFxManager::SetGlobalVolume(float volume) {
    globalVolume = volume;
    store().setFloat(kSoundVolumeKey, globalVolume);
    reportVolume(globalVolume);
}

void SoundFxManager::OnSoundVolumeChanged(int percent) {
    // Whole percent becomes a fraction, 75 giving 0.75.
    globalVolume = static_cast<float>(percent) / 100.0f;
    store().setFloat(kSoundVolumeKey, globalVolume);
}

void SoundFxManager::TurnOn(bool shouldTurnOn) {
    mIsOn = shouldTurnOn;
    for (PooledAudioSource* player : audioSources) {
        // Only loops are paused or resumed, and one-shots run to their end. Stop clears the loop
        // flag, so a stopped player is not revived here.
        if (player->IsLooping()) player->Pause(!mIsOn);
    }
    store().setString(kSoundIsOnKey, mIsOn ? "true" : "false");
    reportVolume(mIsOn ? globalVolume : 0.0f);
}

void SoundFxManager::StopMusic() {
    if (musicAudioSource && musicAudioSource->isPlaying()) musicAudioSource->stop();
}

void SoundFxManager::PlayMusic() {
    // A call while the music is running changes nothing, so it does not restart from the
    // beginning.
    if (!musicAudioSource || musicAudioSource->isPlaying()) return;
    musicAudioSource->setVolume(globalVolume);
    musicAudioSource->play();
}

// Walks the pool from where the last search ended; when every player is busy the one
// at the search position is taken over, looping players only when nothing else is left.
PooledAudioSource* SoundFxManager::GetFreeAudioSource() {
    const int n = static_cast<int>(audioSources.size());
    if (n == 0) return nullptr;
    auto next = [n](int place) { return place + 1 < n ? place + 1 : 0; };
    // Keeps the index valid if the pool's size has changed since the last search.
    if (currentAudioSourceIndex < 0 || currentAudioSourceIndex >= n) currentAudioSourceIndex = 0;

    // With four players, a start at 2, and players 2 and 3 busy but 0 free, the walk goes 2, 3, 0
    // and stops. If all are busy, n steps lead back to the start.
    for (int walked = 0; walked < n && !audioSources[currentAudioSourceIndex]->isAvailable; ++walked) {
        currentAudioSourceIndex = next(currentAudioSourceIndex);
    }
    int place = currentAudioSourceIndex;
    // Stop and OnDonePlaying clear the loop flag, so a looping player at this point normally means
    // that none was free. The search then looks for a one-shot to interrupt.
    if (audioSources[place]->audioSource && audioSources[place]->audioSource->loop()) {
        const int first = next(place);
        place = first;
        // Begins just after the search position and ends at the first player that is not looping.
        // If all of them loop, it comes round to its starting place and that loop is taken over.
        do {
            const rt::AudioSource* source = audioSources[place]->audioSource;
            if (!source || !source->loop()) break;
            place = next(place);
        } while (place != first);
    }
    // The next search begins after the player handed out, which spreads a burst of sounds over the
    // pool. The player is not marked busy here; that happens when the caller starts it.
    currentAudioSourceIndex = next(place);
    return audioSources[place];
}

void SoundFxManager::reportVolume(float volume) { AdVolumeReport::sound().report(volume); }

}  // namespace game
