#pragma once
// The dialogs a scene's hub drives, built on the scene's interface canvas above its screens:
// the backdrop "BlackArea", the exit and reset confirmations and the message dialog, with
// their buttons ("YesButton", "NoButton", "OkButton") bound to the hub. A button does nothing
// while its dialog pops in or shrinks away.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace game {

class ConfirmDialog;
class UIEvents;

class HubDialogs {
public:
    struct Objects {
        rt::GameObject* blackArea = nullptr;
        ConfirmDialog* exitConfirmDialog = nullptr;
        ConfirmDialog* resetGameConfirmDialog = nullptr;
        ConfirmDialog* messageDialog = nullptr;
    };

    static Objects build(rt::Scene& scene, rt::GameObject& canvas, UIEvents& hub);
};

}  // namespace game
