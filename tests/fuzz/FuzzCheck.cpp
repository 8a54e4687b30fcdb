/*
 * Reports a failed condition on standard error, then ends the process.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace fuzz {

void check(bool holds, std::string_view what) {
    if (holds) return;
    // A string_view may lack a terminating null, so its size bounds the print.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
