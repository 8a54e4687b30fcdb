/*
 * Opens, closes and counts a scene's dialogs, and passes volume changes on to the scene as
 * broadcasts. A Show call raises visibleDialogCount. A button answer lowers it half a second later
 * through a named invoke, while a direct Hide call lowers it at once, so a closing path must use
 * one way or the other. The static instance belongs to the first hub that wakes, and a later one
 * destroys its own object. Quitting and resetting both write the preference store before they go
 * on.
 */
#include "game/menus/UIEvents.h"

#include <algorithm>

#include "game/audio/MusicManager.h"
#include "game/audio/SoundFxManager.h"
#include "game/prompts/ExternalLink.h"
#include "game/shell/LoadingScreenController.h"
#include "game/shell/OperatorSettings.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/GenericDialogController.h"
#include "game/ui/MusicToggleButton.h"
#include "game/ui/SoundToggleButton.h"
#include "game/menus/UIVolumeSlider.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"
#include "runtime/gfx/Slider.h"
#include "runtime/platform/Platform.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

namespace {

// The object's name alone decides the answer: if the "YesButton" object were renamed, every click
// would count as a refusal. A null object is never a match.
bool isButton(const rt::GameObject* value, const char* name) { return value && value->name() == name; }

// Run as a routine, so the answer handler returns at once and can finish hiding the dialog before
// the program leaves.
rt::Routine quitAfter(UIEvents* hub, double seconds) {
    co_await rt::WaitRealSeconds{seconds};
    hub->QuitNow();
}

}  // namespace

// --- Creation

void UIEvents::awake() {
    // References that were set beforehand are kept, and the others are looked up by object name. A
    // name that is not found leaves null, which is why the methods below test their dialog before
    // using it.
    if (!exitConfirmDialog) exitConfirmDialog = dialogNamed("ExitConfirmDialog");
    if (!resetGameConfirmDialog) resetGameConfirmDialog = dialogNamed("ResetGameConfirmDialog");
    if (!acknowledgementDialog) acknowledgementDialog = dialogNamed("AcknowledgementDialog");
    if (!messageDialog) messageDialog = dialogNamed("MessageDialog");
    helpDialog = dialogNamed("HelpDialog");
    if (!optionsDialog) optionsDialog = scene().find("OptionsDialog");
    // The name must match the string given to invoke in DelayDecreasingVisibleDialogCount, or the
    // delayed decrease would not reach the method.
    on("DecreaseVisibleDialogCount", [this] { DecreaseVisibleDialogCount(); });
    if (instance && instance.get() != this) {
        gameObject().destroy();
        return;
    }
    instance = this;
}

void UIEvents::onDestroy() {
    // A duplicate hub that destroys itself in awake also comes through here, so without the
    // comparison it would clear the reference to the hub still in use.
    if (instance == this) instance.reset();
}

void UIEvents::start() {
    if (exitConfirmDialog) exitConfirmDialog->gameObject().setActive(false);
    for (ConfirmDialog* d : {resetGameConfirmDialog, acknowledgementDialog}) {
        if (!d) continue;
        d->Hide();
        d->gameObject().setActive(false);
    }
    if (effectsSlider) {
        if (SoundFxManager* sounds = SoundFxManager::GetInstance()) effectsSlider->setValue(sounds->globalVolume);
    }
    if (musicSlider) {
        if (MusicManager* music = MusicManager::GetInstance()) musicSlider->setValue(music->globalVolume);
    }
}

ConfirmDialog* UIEvents::dialogNamed(const char* name) const {
    rt::GameObject* o = scene().find(name);
    return o ? o->getComponent<ConfirmDialog>() : nullptr;
}

bool UIEvents::isShown(const ConfirmDialog* dialog) { return dialog && dialog->isVisible; }

void UIEvents::hideDialog(ConfirmDialog* dialog) {
    if (dialog) dialog->Hide();
}

// --- Confirmations and messages

void UIEvents::ShowExitConfirmDialog() {
    ++visibleDialogCount;
    if (exitConfirmDialog) exitConfirmDialog->Show();
}

void UIEvents::ExitConfirmDialogEvent(rt::GameObject* value) {
    if (!value) return;
    PlayClickSound();
    // The count is lowered by the delayed call, so the dialog is closed with plain hideDialog.
    // HideExitGameDialog could lower the count a second time.
    DelayDecreasingVisibleDialogCount();
    hideDialog(exitConfirmDialog);
    if (isButton(value, "YesButton")) startRoutine(quitAfter(this, kQuitDelaySeconds));
}

void UIEvents::QuitNow() {
    const bool saved = rt::PreferenceStore::instance().save();
    rt::Log::info(std::string("UIEvents::QuitNow preferences saved=") + (saved ? "true" : "false"));
    // Where leaving means quitting, the first test ends the condition and quit runs directly.
    // Elsewhere the program is moved to the background, and quit is the fallback when that returns
    // false.
    if (rt::Platform::leavingQuits() || !rt::Platform::moveToBackground()) rt::Platform::quit();
}

void UIEvents::ShowResetGameConfirmDialog() {
    ++visibleDialogCount;
    GenericDialogController::isDialogVisible = true;
    if (resetGameConfirmDialog) resetGameConfirmDialog->Show();
}

void UIEvents::ResetGameConfirmDialogEvent(rt::GameObject* value) {
    if (!value) return;
    DelayDecreasingVisibleDialogCount();
    PlayClickSound();
    const bool reset = isButton(value, "YesButton");
    if (reset) {
        rt::PreferenceStore& store = rt::PreferenceStore::instance();
        // This empties the whole preference store, so the slider values and the consent answer
        // kept under "GDPR_npa" go with the results.
        store.deleteAll();
        store.save();
        rt::Log::info("UIEvents: every stored setting and result was deleted");
    }
    GenericDialogController::isDialogVisible = false;
    hideDialog(resetGameConfirmDialog);
    // Shown after the confirmation is hidden. The count goes from 1 for the confirmation to 2
    // here, back to 1 when the delayed decrease runs, and to 0 when the message is hidden.
    if (reset) ShowMessageDialog(kResetMessage);
}

void UIEvents::ShowMessageDialog(const std::string& message) {
    ++visibleDialogCount;
    if (messageDialog) messageDialog->Show(message);
}

void UIEvents::HideMessageDialog() { HideMessageDialog(messageDialog); }

void UIEvents::HideMessageDialog(ConfirmDialog* dialog) {
    // Hiding a dialog that is not shown leaves the count alone, so callers need not check first.
    if (isShown(dialog)) --visibleDialogCount;
    hideDialog(dialog);
}

void UIEvents::ShowAcknowlegmentDialog() {
    ++visibleDialogCount;
    GenericDialogController::isDialogVisible = true;
    if (acknowledgementDialog) acknowledgementDialog->Show();
}

void UIEvents::HideAcknowlegmentDialog() {
    if (isShown(acknowledgementDialog)) --visibleDialogCount;
    hideDialog(acknowledgementDialog);
}

void UIEvents::AcknowledgementDialogEvent(rt::GameObject* value) {
    if (!value) return;
    DelayDecreasingVisibleDialogCount();
    PlayClickSound();
    GenericDialogController::isDialogVisible = false;
    hideDialog(acknowledgementDialog);
}

void UIEvents::HideExitGameDialog() {
    if (isShown(exitConfirmDialog)) --visibleDialogCount;
    hideDialog(exitConfirmDialog);
}

void UIEvents::HideResetGameConfirmDialog() {
    if (isShown(resetGameConfirmDialog)) {
        --visibleDialogCount;
        GenericDialogController::isDialogVisible = false;
    }
    hideDialog(resetGameConfirmDialog);
}

void UIEvents::ShowHelpDialog() {
    PlayClickSound();
    // The help dialog is not part of visibleDialogCount, so neither showing nor hiding it changes
    // the count.
    if (helpDialog) helpDialog->Show();
}

void UIEvents::HideHelpDialog() { hideDialog(helpDialog); }

// A message may stand over the confirmation that led to it, so it goes first.
bool UIEvents::CloseTopmostDialog() {
    if (isShown(messageDialog)) {
        HideMessageDialog();
    } else if (isShown(acknowledgementDialog)) {
        // HideAcknowlegmentDialog does not touch this flag, so it is cleared here. In the next
        // branch HideResetGameConfirmDialog clears it itself.
        GenericDialogController::isDialogVisible = false;
        HideAcknowlegmentDialog();
    } else if (isShown(resetGameConfirmDialog)) {
        HideResetGameConfirmDialog();
    } else if (isShown(exitConfirmDialog)) {
        HideExitGameDialog();
    } else if (isShown(helpDialog)) {
        HideHelpDialog();
    } else {
        return false;
    }
    return true;
}

// --- Options dialog

void UIEvents::ShowOptionsDialog() {
    if (optionsDialog) optionsDialog->setActive(true);
}

void UIEvents::HideOptionsDialog() {
    if (optionsDialog) optionsDialog->setActive(false);
}

void UIEvents::ToggleOptionsDialog() {
    if (optionsDialog) optionsDialog->setActive(!optionsDialog->activeSelf());
}

// --- Volumes and switches

// Moving a volume in the open options dialog switches its sound back on; the sliders' own
// first setting, before they are initialised, does not.
void UIEvents::ChangeMusicLevel(rt::Slider* slider) {
    if (!slider) return;
    // Listeners get the slider value times 100, so 0.5 is sent as 50. This happens even when the
    // checks below end the method early.
    scene().broadcast("OnMusicVolumeChanged", slider->value() * 100);
    auto* volume = slider->gameObject().getComponent<UIVolumeSlider>();
    // The UIVolumeSlider has to sit on the same object as the slider. Without one the volume is
    // still broadcast, but the switches stay as they are.
    if (!optionsDialog || !optionsDialog->activeInHierarchy() || !volume || !volume->wasInitialized) return;
    for (MusicToggleButton* toggle : scene().findObjectsOfType<MusicToggleButton>()) toggle->SetIsOn(true);
}

void UIEvents::ChangeEffectsLevel(rt::Slider* slider) {
    if (!slider) return;
    scene().broadcast("OnSoundVolumeChanged", slider->value() * 100);
    auto* volume = slider->gameObject().getComponent<UIVolumeSlider>();
    if (!optionsDialog || !optionsDialog->activeInHierarchy() || !volume || !volume->wasInitialized) return;
    for (SoundToggleButton* toggle : scene().findObjectsOfType<SoundToggleButton>()) toggle->SetIsOn(true);
}

void UIEvents::TurnOnMusic(bool turnOn) { scene().broadcast("OnMusicOn", turnOn); }

void UIEvents::TurnOnSound(bool turnOn) { scene().broadcast("OnSoundOn", turnOn); }

// --- Leaving

void UIEvents::GotoMainMenu() {
    // The target scene travels in static fields, because load is given just the name of the
    // loading scene. They are set before the load so that they are ready when that scene runs.
    LoadingScreenController::shouldShowInterstitial = true;
    LoadingScreenController::nextSceneName = "TitleScene";
    rt::SceneManager::current().load("LoadingScene");
}

void UIEvents::OnWebsiteButtonClicked() { ExternalLink::open(OperatorSettings::website()); }

void UIEvents::PlayClickSound() {
    if (SoundFxManager* sounds = SoundFxManager::GetInstance()) sounds->PlayClickSound();
}

void UIEvents::DelayDecreasingVisibleDialogCount() { invoke("DecreaseVisibleDialogCount", kCountDecreaseDelaySeconds); }

// Stops at zero, so a delayed decrease that arrives after the count has already been brought down
// cannot make it negative.
void UIEvents::DecreaseVisibleDialogCount() { visibleDialogCount = std::max(0, visibleDialogCount - 1); }

}  // namespace game
