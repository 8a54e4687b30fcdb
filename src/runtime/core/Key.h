#pragma once
// The keys the game reads. Back is Escape on a keyboard and the back button of a phone.

namespace rt {

enum class Key { Back, Return, KeypadEnter, Left, Right, Up, Down, A, C, V, Z, Backspace, LeftControl, RightControl, Count };

}  // namespace rt
