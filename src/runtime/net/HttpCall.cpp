/*
 * Moves the request and callback into the call's own storage.
 */
#include "runtime/net/HttpCall.h"

namespace rt {

HttpCall::HttpCall(HttpRequest request, Callback onDone)
    : request_(std::move(request)), onDone_(std::move(onDone)) {}

}  // namespace rt
