#pragma once
// An interface on/off switch, drawn as a box with a check mark; `graphic`, when set, is an
// object shown only while on. A click flips it. In a ToggleGroup, turning one on turns the
// others off, and the last one on stays on unless the group allows switching off.
#include "runtime/core/Color.h"
#include "runtime/core/Event.h"
#include "runtime/core/Tracked.h"
#include "runtime/gfx/Graphic.h"

namespace rt {

class GameObject;
class ToggleGroup;

class Toggle : public Graphic {
public:
    bool interactable = true;
    Color checkColor{0.1f, 0.1f, 0.1f, 1};
    GameObject* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void drawUi(Renderer& renderer, const Rect& screen, float scale) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);

    bool isOn_ = false;
    bool pressed_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace rt
