#pragma once
// The identity the runtime's tests run under: no game's name, its own variables (RT_TEST_DATA_DIR).
#include "runtime/core/AppIdentity.h"

inline rt::AppIdentity testIdentity() {
    return {.title = "Runtime test", .organisation = "RuntimeTests", .folder = "rt-test", .envPrefix = "RT_TEST_",
            .fileStem = "rt-test"};
}
