// Feeds arbitrary bytes to the environment document reader, as a document placed
// beside the executable or in the home folder would be read, then looks every
// variable up through the region and device choices.
#include "XEnvironmentVariables.h"

#include <cstdint>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

const XEnvironmentDevice Device{QStringLiteral("Acme"), QStringLiteral("M1"), QStringLiteral("linux"),
                                QStringLiteral("x86_64")};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    XEnvironmentVariables table;
    table.loadDocument(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const QString &key : {QStringLiteral("server.location"), QStringLiteral("ota.api"), QString()}) {
        table.choice(key, QStringLiteral("server.location"));
        table.deviceChoice(key, Device);
    }
    return 0;
}
