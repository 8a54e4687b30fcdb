#pragma once
// One pieces set on offer, on an interface toggle in a group: switched on when its set
// is the stored choice, and when switched on it makes its set the choice, switches
// its siblings off and re-skins the pieces of a running board.
#include "game/menus/PiecesImageSet.h"
#include "runtime/core/Component.h"
#include "runtime/core/Tracked.h"

namespace game {

class PiecesImageSetToggle : public rt::Component {
public:
    void OnChange(bool selected);

    rt::Ref<PiecesImageSet> imageSet;
    bool shouldIgnoreOnChange = false;

    void awake() override;
    void onEnable() override;
};

}  // namespace game
