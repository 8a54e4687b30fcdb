#include "game/menus/UIVolumeSlider.h"

#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/gfx/Slider.h"

namespace game {

// "music" and "sound" are looked at first: an object of either name must not put the sound
// volume on the music slider.
void UIVolumeSlider::start() {
    if (audioSourceHolderName.empty()) return;
    auto* slider = gameObject().getComponent<rt::Slider>();
    SoundFxManager* sounds = SoundFxManager::GetInstance();
    if (audioSourceHolderName == "music") {
        if (MusicManager* music = MusicManager::GetInstance()) {
            if (slider) slider->setValue(music->globalVolume);
            music->StopFading();
            music->TurnOn(music->IsOn(), true);
        }
    } else if (audioSourceHolderName == "sound" || scene().find(audioSourceHolderName)) {
        if (slider && sounds) slider->setValue(sounds->globalVolume);
    }
    wasInitialized = true;
}

}  // namespace game
