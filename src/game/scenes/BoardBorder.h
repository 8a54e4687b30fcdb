#pragma once
// The frame around the board, drawn in the look of the board set the board shows,
// also after a set is swapped during play.
#include "runtime/core/Component.h"

namespace game {

class BoardImageSet;
class cgChessBoardScriptOrv;

class BoardBorder : public rt::Component {
public:
    cgChessBoardScriptOrv* board = nullptr;

    void awake() override;
    void update() override;

private:
    void follow();

    const BoardImageSet* shown_ = nullptr;
};

}  // namespace game
