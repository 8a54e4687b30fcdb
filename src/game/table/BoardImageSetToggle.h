#pragma once
// One board set on offer, on an interface toggle in a group: switched on when its set
// is the stored choice, and when switched on it makes its set the choice, switches
// its siblings off and re-skins a running board.
#include "game/menus/BoardImageSet.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class BoardImageSetToggle : public rt::Component {
public:
    void OnChange(bool selected);

    rt::Ref<BoardImageSet> imageSet;
    bool shouldIgnoreOnChange = false;

    void awake() override;
    void onEnable() override;
};

}  // namespace game
