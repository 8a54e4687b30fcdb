#pragma once
// One square of the board as the chess kit knows it: its name and the colours
// the board marks it with. How a mark looks is the game's (cgSquareScriptOrv).
#include <string>

#include "runtime/core/Color.h"
#include "runtime/core/Component.h"

namespace game {

class cgSquareScript : public rt::Component {
public:
    virtual void highlightTemporarily(rt::Color color) = 0;
    virtual void changeColor(rt::Color color) = 0;

    std::string uniqueName;  // equal to the board's name of the square ("e4")
    rt::Color startColor;
    rt::Color recentMoveColor{1, 0, 0, 1};
    rt::Color legalMoveToColor{1, 0, 1, 1};
};

}  // namespace game
