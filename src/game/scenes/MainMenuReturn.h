#pragma once
// The object the board leaves behind when the player goes to the main menu: as soon as it is
// created it takes the player to the title scene through the dialog hub.
#include "runtime/core/Component.h"

namespace game {

class MainMenuReturn : public rt::Component {
public:
    void awake() override;
};

}  // namespace game
