#pragma once
// The rate prompt, made from its resource: a backdrop and a panel with three answers. An answer
// is announced to the whole scene ("OnRateYes", "OnRateLater", "OnRateDontAskAgain"), then the
// prompt closes and removes itself half a second later.
#include <string>

#include "runtime/core/Component.h"

namespace rt {
class Animator;
class GameObject;
}  // namespace rt

namespace game {

class RateDialog;

class RateDialogController : public rt::Component {
public:
    static constexpr const char* kResourceName = "RateDialogController";
    static constexpr double kSelfDestructSeconds = 0.5;

    RateDialog* rateDialog = nullptr;
    rt::Animator* blackAreaAnimator = nullptr;
    bool isVisible = false;
    bool alwaysShow = false;

    // Makes the prompt in the active scene; there is no check for one already open.
    static RateDialogController* CreateInstance(bool alwaysShow);

    void awake() override;
    void start() override;

    void ShowDialog();
    void OnRateYesButton();
    void OnRateLaterButton();
    void OnRateDontAskAgainButton();
    void BroadcastChoice(const std::string& choice);
    void InitiateSelfDestruct();
    // Shown and not yet answered: the back key goes to it.
    bool IsWaitingForAnswer() const { return isVisible && !closing_; }

private:
    bool closing_ = false;
};

}  // namespace game
