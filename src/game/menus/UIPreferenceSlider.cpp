#include "game/menus/UIPreferenceSlider.h"

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/gfx/Slider.h"
#include "runtime/store/PreferenceStore.h"

namespace game {

void UIPreferenceSlider::awake() {
    auto* slider = gameObject().getComponent<rt::Slider>();
    if (!slider || preferenceName.empty()) return;
    const float stored = rt::PreferenceStore::instance().getFloat(preferenceName, defaultValue);
    slider->setValueWithoutNotify(std::isnan(stored) ? defaultValue : stored);
    value = slider->value();
    // What the slider shows is what gets played: a hand-edited value is put right at once.
    if (value != stored) rt::PreferenceStore::instance().setFloat(preferenceName, value);
    wasInitialized = true;
    slider->onValueChanged.add([this, slider](float) { OnChange(*slider); });
}

void UIPreferenceSlider::OnChange(rt::Slider& slider) {
    value = slider.value();
    rt::PreferenceStore::instance().setFloat(preferenceName, value);
}

}  // namespace game
