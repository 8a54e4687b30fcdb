#pragma once
// The dialog hub of a scene: knows the scene's dialogs by name and offers what interface
// buttons are bound to: the exit and reset confirmations, messages, help and the options
// dialog, the music and effect volumes, going to the main menu and quitting.
// visibleDialogCount is the number of hub dialogs open.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class GameObject;
class Slider;
}  // namespace rt

namespace game {

class ConfirmDialog;

class UIEvents : public rt::Component {
public:
    static constexpr double kCountDecreaseDelaySeconds = 0.5;
    static constexpr double kQuitDelaySeconds = 1.0;
    static constexpr const char* kResetMessage = "Every setting and result has been deleted.";

    ConfirmDialog* exitConfirmDialog = nullptr;
    ConfirmDialog* resetGameConfirmDialog = nullptr;
    ConfirmDialog* acknowledgementDialog = nullptr;
    ConfirmDialog* messageDialog = nullptr;
    ConfirmDialog* helpDialog = nullptr;
    rt::GameObject* optionsDialog = nullptr;
    rt::Slider* effectsSlider = nullptr;
    rt::Slider* musicSlider = nullptr;
    int visibleDialogCount = 0;

    static inline rt::Ref<UIEvents> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // --- Confirmations and messages
    void ShowExitConfirmDialog();
    void ExitConfirmDialogEvent(rt::GameObject* value);
    void QuitNow();
    void ShowResetGameConfirmDialog();
    void ResetGameConfirmDialogEvent(rt::GameObject* value);
    void ShowMessageDialog(const std::string& message);
    void HideMessageDialog();
    void HideMessageDialog(ConfirmDialog* dialog);
    void ShowAcknowlegmentDialog();
    void HideAcknowlegmentDialog();
    void AcknowledgementDialogEvent(rt::GameObject* value);
    void HideExitGameDialog();
    void HideResetGameConfirmDialog();
    void ShowHelpDialog();
    void HideHelpDialog();
    // The back key: closes the dialog on top, as its "No" would; false when none is open.
    bool CloseTopmostDialog();

    // --- Options dialog
    virtual void ShowOptionsDialog();
    void HideOptionsDialog();
    void ToggleOptionsDialog();

    // --- Volumes and switches
    void ChangeMusicLevel(rt::Slider* slider);
    void ChangeEffectsLevel(rt::Slider* slider);
    void TurnOnMusic(bool turnOn);
    void TurnOnSound(bool turnOn);

    // --- Leaving
    void GotoMainMenu();
    void OnWebsiteButtonClicked();
    void PlayClickSound();
    void DelayDecreasingVisibleDialogCount();
    void DecreaseVisibleDialogCount();

protected:
    static bool isShown(const ConfirmDialog* dialog);

private:
    ConfirmDialog* dialogNamed(const char* name) const;
    void hideDialog(ConfirmDialog* dialog);
};

}  // namespace game
