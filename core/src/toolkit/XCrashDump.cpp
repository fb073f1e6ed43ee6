/*
 * Ignores the folder it is given and returns an empty text.
 */
#include "XCrashDump.h"

QByteArray XCrashDump::initialize(const QString &)
{
    return {};
}
