// Text that arrives from servers and files: JSON values, quoted literals, clock text.
#include "PX.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QtMessageHandler previous = qInstallMessageHandler(&silence);
    Q_UNUSED(previous);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    PX::toJsonValue(bytes);
    PX::toJsonValue(text);
    PX::toDuration(text);
    PX::fromStringLiteral(text);

    // Any text survives being quoted and read back, whatever the quote character.
    for (const QChar quote : {QChar(u'"'), QChar(u'\'')}) {
        if (PX::fromStringLiteral(PX::toStringLiteral(text, quote)) != text)
            std::abort();
    }
    return 0;
}
