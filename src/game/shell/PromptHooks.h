#pragma once
// How the shell reaches the prompts built above it (the consent dialog, the policy link)
// without depending on them: the prompts install these when their prefabs are registered.
// Unset hooks do nothing and answer "no".
#include <functional>

namespace game {

class PromptHooks {
public:
    static inline std::function<void(bool alwaysShow)> openConsentDialog;
    static inline std::function<bool()> isConsentDialogVisible;
    static inline std::function<bool()> isConsentDialogAlive;
    static inline std::function<bool()> hasConsentChoice;
    static inline std::function<void()> openPrivacyPolicy;
    static inline std::function<void()> openRateLink;

    static void OpenConsentDialog(bool alwaysShow) {
        if (openConsentDialog) openConsentDialog(alwaysShow);
    }
    static bool IsConsentDialogVisible() { return isConsentDialogVisible && isConsentDialogVisible(); }
    static bool IsConsentDialogAlive() { return isConsentDialogAlive && isConsentDialogAlive(); }
    static bool HasConsentChoice() { return hasConsentChoice && hasConsentChoice(); }
    static void OpenPrivacyPolicy() {
        if (openPrivacyPolicy) openPrivacyPolicy();
    }
    static void OpenRateLink() {
        if (openRateLink) openRateLink();
    }
};

}  // namespace game
