#pragma once
// Where a press of the back key goes: to the topmost modal first (the web view, the consent
// dialog, the rate prompt, the no-connection notice, the hub's dialogs, an animated dialog),
// and only when none is open to the screens of the scene.
namespace game {

class BackKeyRouter {
public:
    // Gives this frame's press to the topmost modal; true when one took it.
    static bool toTopmostModal();
};

}  // namespace game
