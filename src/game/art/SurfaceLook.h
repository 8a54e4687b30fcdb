// The material of a square or of the board's frame: plain, wood grain or marble.
#pragma once

#include "game/art/Color.h"

namespace game {

struct SurfaceLook {
    enum class Kind { Plain, Wood, Marble };
    Kind kind = Kind::Plain;
    Color base{};    // the main colour
    Color streak{};  // wood: the growth rings and fibres; marble: the veins
};

}  // namespace game
