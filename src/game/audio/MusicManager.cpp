/*
 * Drives one looping music player from a saved switch and volume. The swap methods stop the
 * player, load a clip and clear mAudioHasBegin, then go through TurnOn, which starts playback only
 * if the switch is on and that flag is clear. The switch and the flag are static, so they are
 * shared by all instances, while the player and the fade belong to one. A fade lowers only the
 * player's volume, so globalVolume still holds the level for the next start.
 */
#include "game/audio/MusicManager.h"

#include <random>
#include <string>

#include "game/audio/AdVolumeReport.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

constexpr const char* kMusicIsOnKey = "musicIsOn";
constexpr const char* kMusicVolumeKey = "musicVolume";
constexpr float kDefaultVolume = 0.25f;
// Volume lost per game second of a fade: 25 s from the default volume to silence.
constexpr float kFadePerSecond = 0.01f;

rt::PreferenceStore& store() { return rt::PreferenceStore::instance(); }

// The count must be at least 1, since count - 1 would wrap around at zero; the caller checks for
// an empty list first.
size_t randomIndex(size_t count) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}

rt::Routine fadeOut(MusicManager& manager) {
    rt::AudioSource& source = *manager.audioSource;
    while (source.volume() > 0) {
        // Waiting comes before lowering, so each step uses the time of the frame just begun.
        co_await rt::NextFrame{};
        source.setVolume(source.volume() - static_cast<float>(rt::Time::deltaTime()) * kFadePerSecond);
    }
    manager.StopMusic();
    // With no clip left, TurnOn has nothing to play until a swap supplies one.
    source.setClip(nullptr);
}

}  // namespace

MusicManager::MusicManager() : ownSource_(std::make_unique<rt::AudioSource>()) {
    audioSource = ownSource_.get();
    on("OnMusicVolumeChanged", [this](const rt::MessageValue& value) {
        if (value.holds<int>()) OnMusicVolumeChanged(value.asInt());
    });
}

MusicManager::~MusicManager() = default;

MusicManager* MusicManager::GetInstance() { return mInstance.get(); }

void MusicManager::awake() {
    std::string stored = store().getString(kMusicIsOnKey, "true");
    // Any stored text other than "true" counts as off. This runs before the duplicate check, so a
    // second manager also refreshes the shared switch.
    mIsOn = stored == "true";
    mWasOnBeforeLosingFocus = mIsOn;
    rt::Log::debug("MusicManager musicIsOn=" + stored);
    if (mInstance && mInstance.get() != this) {
        rt::Log::debug("MusicManager Destroying new instance");
        gameObject().destroyImmediate();
        // The object owning this component has just been destroyed, so no member may be touched
        // after this point.
        return;
    }
    rt::Log::debug("MusicManager Assigning instance");
    mInstance = this;
    globalVolume = store().getFloat(kMusicVolumeKey, kDefaultVolume);
    gameObject().dontDestroyOnLoad();
}

void MusicManager::start() {
    rt::Log::debug("MusicManager Start");
    if (mIsOn) TurnOn(true, true);
}

void MusicManager::TurnOn(bool shouldTurnOn, bool shouldSaveToPref) {
    rt::Log::debug(std::string("MusicManager::TurnOn ") + rt::Log::truth(shouldTurnOn) +
                   " mAudioHasBegin=" + rt::Log::truth(mAudioHasBegin));
    mIsOn = shouldTurnOn;
    if (shouldSaveToPref) store().setString(kMusicIsOnKey, mIsOn ? "true" : "false");
    if (!mIsOn) {
        StopMusic();
    } else if (!mAudioHasBegin && audioSource) {
        // Set even when the player has no clip. Further TurnOn(true) calls then skip this branch
        // and do not restart the music; the swap methods clear the flag to let a new clip begin.
        mAudioHasBegin = true;
        if (audioSource->clip()) {
            audioSource->setVolume(globalVolume);
            audioSource->play();
        }
    }
    reportVolume();
}

AudioClipRef MusicManager::GetPlayingAudioClip() const {
    if (!mAudioHasBegin || !audioSource) return nullptr;
    return audioSource->clip();
}

void MusicManager::SwapMusic(const AudioClipRef& musicClip, double time) {
    StopMusic();
    if (audioSource) {
        audioSource->setClip(musicClip);
        audioSource->setLoop(true);
        audioSource->setTime(time);
        audioSource->setVolume(globalVolume);
    }
    mAudioHasBegin = false;
    // Passing the current switch value starts the clip only if music is on, and leaves the stored
    // preference alone. When off, the clip stays loaded for a later TurnOn.
    TurnOn(mIsOn, false);
}

void MusicManager::SwapToDefaultMusic() {
    if (audioSource) {
        audioSource->stop();
        if (!defaultMusicAudioClip.empty()) {
            audioSource->setClip(defaultMusicAudioClip[randomIndex(defaultMusicAudioClip.size())]);
            audioSource->setLoop(true);
            audioSource->setVolume(globalVolume);
        }
    }
    // The player was stopped directly, not through StopMusic, so the flag may still be set and
    // would keep TurnOn from starting the new track.
    mAudioHasBegin = false;
    TurnOn(mIsOn, false);
}

void MusicManager::StopMusic() {
    if (!mAudioHasBegin) return;
    mAudioHasBegin = false;
    if (audioSource) audioSource->stop();
}

void MusicManager::SetGlobalVolume(float volume) {
    if (audioSource) {
        audioSource->setVolume(volume);
        // Changed only when there is a player; without one the previous volume is stored and
        // reported again.
        globalVolume = volume;
    }
    store().setFloat(kMusicVolumeKey, globalVolume);
    AdVolumeReport::music().report(globalVolume);
}

// Takes whole percent, so 40 is stored as 0.4. A running fade is halted where it stands.
void MusicManager::OnMusicVolumeChanged(int percent) {
    rt::Log::debug("MusicManager::OnMusicVolumeChanged " + std::to_string(percent));
    globalVolume = static_cast<float>(percent) / 100.0f;
    store().setFloat(kMusicVolumeKey, globalVolume);
    StopFading();
}

void MusicManager::FadeOutMusic() {
    if (!audioSource) return;
    // Two fades at once would each lower the same volume and double the speed.
    StopFading();
    fading_ = startRoutine(fadeOut(*this));
}

void MusicManager::StopFading() {
    if (!audioSource) return;
    stopRoutine(fading_);
    fading_ = 0;
}

// While the switch is off the receiver gets 0, but globalVolume keeps its value for when music
// returns.
void MusicManager::reportVolume() const { AdVolumeReport::music().report(mIsOn ? globalVolume : 0.0f); }

}  // namespace game
