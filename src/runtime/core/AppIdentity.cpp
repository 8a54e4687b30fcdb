/*
 * Holds the process's single identity in a function-local static, created blank on first use, and
 * reads environment variables under its prefix.
 */
#include "runtime/core/AppIdentity.h"

#include <cstdlib>

namespace rt {

namespace {

AppIdentity& installed() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

void AppIdentity::install(AppIdentity identity) { installed() = std::move(identity); }

const AppIdentity& AppIdentity::current() { return installed(); }

std::string AppIdentity::environmentName(std::string_view name) const { return envPrefix + std::string(name); }

const char* AppIdentity::environment(std::string_view name) const {
    // Without a prefix the bare name would be looked up.
    if (envPrefix.empty()) return nullptr;
    return std::getenv(environmentName(name).c_str());
}

}  // namespace rt
