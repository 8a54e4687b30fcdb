#pragma once
// Who plays which colour. Stored in the preferences by the enumerator's name;
// the board controller knows it as cgChessBoardScript::BoardMode.
#include <cstdint>
#include <string_view>

namespace game {

enum class BoardMode : std::int32_t {
    Undefined = 0,
    PlayerVsPlayer = 1,
    PlayerVsEngine = 2,
    EngineVsPlayer = 3,
    EngineVsEngine = 4,
};

// "PlayerVsEngine" and the others; "Undefined" for a value outside the enumeration.
std::string_view boardModeName(BoardMode mode);

}  // namespace game
