/*
 * Turns a service reply into a location or into none. fromReply() reads the fields first and then
 * judges them together, so a caller gets either a location whose country code, names and
 * coordinates passed the checks, or nothing. An IP address that cannot be read is just left out.
 */
#include "SrGeolocation.h"

#include "PX.h"

#include <QHostAddress>

#include <algorithm>
#include <cmath>

namespace {

// Longer names than any country or city has; the texts travel with every usage event.
constexpr qsizetype MaxNameLength = 128;

// Capitals only: "US" passes, "us" and "USA" do not. The region decision compares with capital
// codes, so "cn" would otherwise count as world-wide.
bool isCountryCode(QStringView code)
{
    return code.size() == 2 && std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

bool isPlainName(QStringView name)
{
    return name.size() <= MaxNameLength
        && std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A coordinate given as a number or as decimal text, within +-limit degrees.
std::optional<double> coordinate(const QJsonValue &value, double limit)
{
    bool ok = false;
    const double degrees = PX::optString(value).toDouble(&ok);
    // Text such as "nan" converts without an error, and NaN compares false with the limit, so it
    // needs its own test. The limit itself is allowed: 90 passes, 90.5 does not.
    if (!ok || !std::isfinite(degrees) || std::abs(degrees) > limit)
        return std::nullopt;
    return degrees;
}

} // namespace

std::optional<SrGeolocation> SrGeolocation::fromReply(int code, const QJsonObject &reply)
{
    if (code != 0)
        return std::nullopt;

    SrGeolocation location;
    location.countryCode = PX::optString(reply.value(QLatin1String("countryCode")));
    location.country = PX::optString(reply.value(QLatin1String("country")));
    location.city = PX::optString(reply.value(QLatin1String("city")));
    const std::optional<double> latitude = coordinate(reply.value(QLatin1String("lat")), 90);
    const std::optional<double> longitude = coordinate(reply.value(QLatin1String("lon")), 180);
    if (!isCountryCode(location.countryCode) || !isPlainName(location.country) || !isPlainName(location.city)
        || !latitude || !longitude) {
        return std::nullopt;
    }
    location.latitude = *latitude;
    location.longitude = *longitude;

    const QString address = PX::optString(reply.value(QLatin1String("query")));
    if (!QHostAddress(address).isNull())
        location.ipAddress = address;
    return location;
}
