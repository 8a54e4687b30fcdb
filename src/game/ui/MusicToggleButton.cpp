/*
 * Keeps the switch in step with the music manager, copying its state at awake, enable and start
 * and passing changes back.
 */
#include "game/ui/MusicToggleButton.h"

#include "game/audio/MusicManager.h"

namespace game {

void MusicToggleButton::awake() {
    if (MusicManager::GetInstance()) SetIsOn(MusicManager::mIsOn);
}

void MusicToggleButton::onEnable() {
    if (MusicManager::GetInstance()) SetIsOn(MusicManager::mIsOn);
}

void MusicToggleButton::start() {
    // Skips ToggleButton::start(), which would apply this button's own isOn.
    GenericButton::start();
    SetIsOn(MusicManager::mIsOn);
}

void MusicToggleButton::SetIsOn(bool on) {
    ToggleButton::SetIsOn(on);
    if (MusicManager* music = MusicManager::GetInstance()) music->TurnOn(on, true);
}

}  // namespace game
