/*
 * Gives the two pure virtual marking methods empty bodies.
 */
#include "game/table/cgSquareScript.h"

namespace game {

void cgSquareScript::highlightTemporarily(rt::Color) {}

void cgSquareScript::changeColor(rt::Color) {}

}  // namespace game
