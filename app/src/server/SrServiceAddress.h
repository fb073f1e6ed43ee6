#pragma once

#include <QString>

// Whether an online service has an address. A build may ship without one for a service;
// its calls are then left out, and the log says so once per service instead of one
// failed request after another.
namespace SrServiceAddress {

// True when the address is not empty; otherwise logs "online service <key> not configured"
// the first time it is asked about that key.
bool isConfigured(const QString &key, const QString &address);

} // namespace SrServiceAddress
