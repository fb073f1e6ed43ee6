#pragma once

#include "MovrelGlobal.h"

// One HTTP request on the network context's queue, and the reading of the integer result
// codes that every network operation reports:
//   0                  success
//   -1 .. -899         a QNetworkReply::NetworkError, negated
//   -901 .. -907       failures of the transfers themselves (aborted, bad argument, file
//                      access, storage space, no network, download limit, idle timeout)
//   -999               a request that cannot be built
//   -(1000 + status)   an HTTP status other than 200
//   positive           an HTTP status a transfer passes on unchanged
class MOVREL_EXPORT XNetworkCall
{
public:
    // The QNetworkReply::NetworkError behind a transport failure; 0 for any other code.
    static int toNetworkError(int code);
    // The HTTP status behind a code below -1000; 0 for any other code.
    static int toHttpStatus(int code);
};
