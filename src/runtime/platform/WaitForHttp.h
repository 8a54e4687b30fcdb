#pragma once
// Inside a routine: co_await rt::WaitForHttp{call.get()}; goes on once the answer has been
// delivered. The routine keeps the call (see WaitUntil for why the wait does not).
#include "runtime/core/Routine.h"
#include "runtime/net/HttpCall.h"

namespace rt {

struct WaitForHttp : WaitUntil {
    explicit WaitForHttp(const HttpCall* call) : WaitUntil{[call] { return !call || call->done(); }} {}
};

}  // namespace rt
