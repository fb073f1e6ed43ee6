#include "XNetworkCall.h"

namespace {

constexpr int LastNetworkErrorCode = -899;
constexpr int HttpStatusBase = -1000;

} // namespace

int XNetworkCall::toNetworkError(int code)
{
    return code < 0 && code >= LastNetworkErrorCode ? -code : 0;
}

int XNetworkCall::toHttpStatus(int code)
{
    return code < HttpStatusBase ? HttpStatusBase - code : 0;
}
