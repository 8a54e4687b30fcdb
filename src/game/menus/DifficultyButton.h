#pragma once
// A button for one difficulty that shows how often it was played and won there,
// in its children "RatioText" and "PercentText".
#include "game/ui/GenericButton.h"

namespace game {

class DifficultyButton : public GenericButton {
public:
    void UpdateWinRate();

    int difficultyLevel = 1;
};

}  // namespace game
