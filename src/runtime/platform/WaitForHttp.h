#pragma once
// Inside a routine: co_await rt::WaitForHttp{call}; goes on once the answer has been delivered.
#include <memory>

#include "runtime/core/Routine.h"
#include "runtime/net/HttpCall.h"

namespace rt {

struct WaitForHttp : WaitUntil {
    explicit WaitForHttp(std::shared_ptr<HttpCall> call)
        : WaitUntil{[call = std::move(call)] { return !call || call->done(); }} {}
};

}  // namespace rt
