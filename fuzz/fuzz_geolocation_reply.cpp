// Feeds arbitrary bytes as the geolocation service's reply, parsed as the network call
// parses it, and checks that every reply taken names a country and a place on the globe.
#include "SrGeolocation.h"

#include <QJsonDocument>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<SrGeolocation> location = SrGeolocation::fromReply(0, QJsonDocument::fromJson(body).object());
    if (location
        && (location->countryCode.size() != 2 || !(std::abs(location->latitude) <= 90)
            || !(std::abs(location->longitude) <= 180))) {
        std::abort();
    }
    return 0;
}
