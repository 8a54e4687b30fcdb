#include "game/menus/NumberText.h"

namespace game {

std::string NumberText::grouped(std::int64_t value) {
    const std::string digits = std::to_string(value);
    const size_t sign = value < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        if (i > sign && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// Worked in hundredths of a percent with whole numbers, so the rounding is exact.
std::string NumberText::percentN2(std::int64_t part, std::int64_t whole) {
    const std::int64_t hundredths = (part * 20000 + whole) / (2 * whole);
    const std::int64_t fraction = hundredths % 100;
    return grouped(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

}  // namespace game
