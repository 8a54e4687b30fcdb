#pragma once
// The persistent please-wait overlay a scene may put up for a moment before an interstitial.
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace rt {
class GameObject;
class Text;
}

namespace game {

class InterstitialWaitCanvas : public rt::Component {
public:
    void Show();
    void Hide();
    void ShowPanel();
    void HidePanel();
    void SetMessage(const std::string& text);
    void SetWaitMessage(const std::string& text);

    // Builds the overlay's look on an object (a dimmed screen, a card, the two labels).
    static InterstitialWaitCanvas& build(rt::GameObject& object);

    rt::Text* messageTextField = nullptr;
    rt::Text* waitMessageTextField = nullptr;
    // The rich-text labels of other platforms; this one has only plain labels.
    rt::Text* messageTextFieldTMP = nullptr;
    rt::Text* waitMessageTextFieldTMP = nullptr;
    rt::GameObject* panel = nullptr;

    static inline rt::Ref<InterstitialWaitCanvas> instance;

    void awake() override;
};

}  // namespace game
