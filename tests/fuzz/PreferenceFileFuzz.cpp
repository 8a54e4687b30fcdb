/*
 * Checks that preferences survive a round trip: text is decoded, the values are encoded, and that
 * result is decoded again. Refused text only has to come with a message, while accepted text must
 * give the same keys and values both times.
 */
#include <bit>
#include <cmath>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "runtime/store/PreferenceFormat.h"

namespace fuzz {

namespace {

// The kept inputs are the game's files.
constexpr std::string_view kName = "chess";

bool sameValue(const rt::PreferenceValue& a, const rt::PreferenceValue& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    // Plain == would call NaN unequal to itself and 0.0 equal to -0.0. Here two NaNs match
    // whatever their bits, and other floats must match bit for bit.
    if (x && y) return (std::isnan(*x) && std::isnan(*y)) || std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(*y);
    return a == b;
}

}  // namespace

// What reads must come back the same when written and read again.
int preferenceFile(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const rt::PreferenceDecodeResult read = rt::PreferenceFormat::decode(text, kName);
    check(read.ok == read.error.empty(), "a refused file without a message, or the reverse");
    if (!read.ok) return 0;
    const rt::PreferenceDecodeResult again = rt::PreferenceFormat::decode(rt::PreferenceFormat::encode(read.values, kName), kName);
    check(again.ok, "a written file is refused: " + again.error);
    // The loop below tests only the first iterator against its end, so equal sizes are what keep
    // the second in range.
    check(again.values.size() == read.values.size(), "a written file has other keys");
    for (auto a = read.values.begin(), b = again.values.begin(); a != read.values.end(); ++a, ++b) {
        check(a->first == b->first && sameValue(a->second, b->second), "a value changed when written: " + a->first);
    }
    return 0;
}

}  // namespace fuzz
