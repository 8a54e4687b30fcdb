/*
 * Copies the sound manager's state at awake, enable and start, and passes changes back to it.
 */
#include "game/ui/SoundToggleButton.h"

#include "game/audio/SoundFxManager.h"

namespace game {

void SoundToggleButton::awake() { showManagerState(); }

void SoundToggleButton::onEnable() { showManagerState(); }

// The sound manager is made before any scene's first frame.
void SoundToggleButton::start() {
    // Bypasses ToggleButton::start() so that the manager's state wins over isOn.
    GenericButton::start();
    showManagerState();
}

void SoundToggleButton::SetIsOn(bool on) {
    ToggleButton::SetIsOn(on);
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->TurnOn(on);
}

void SoundToggleButton::showManagerState() {
    // Without a manager the switch keeps its current look.
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) SetIsOn(sounds->IsOn());
}

}  // namespace game
