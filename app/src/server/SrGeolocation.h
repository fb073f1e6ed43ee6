#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Where the IP-geolocation service places this machine. The service is outside input:
// a reply counts only when it names a two-letter country and a position on the globe,
// and its texts are short, plain lines.
struct SrGeolocation
{
    QString countryCode;
    QString country;
    QString city;
    // The address the service saw; empty when it gave none that reads as an address.
    QString ipAddress;
    double latitude = 0;
    double longitude = 0;

    // The location in a service reply (result code and JSON body of the call); none
    // when the call failed or the reply is incomplete or malformed.
    static std::optional<SrGeolocation> fromReply(int code, const QJsonObject &reply);
};
