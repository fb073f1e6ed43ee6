// Feeds arbitrary bytes to XXmlReader: every token is read, and element texts and
// character data go through the JSON value reader as the catalogues' readers do.
// The first input byte picks a plain document or one read through a token-sealed
// container whose payload is the rest of the input, as a ".xxml" file is read.
#include "XSealReader.h"
#include "XSealWriter.h"
#include "XXmlReader.h"

#include <QBuffer>

#include <cstdint>

namespace {

const QString kToken = QStringLiteral("fuzz token");

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

void readEverything(XXmlReader &reader)
{
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // Elements named "v" are read as JSON values, the rest token by token.
            if (reader.name() == QLatin1String("v"))
                reader.readJsonElement(QXmlStreamReader::IncludeChildElements);
            break;
        case QXmlStreamReader::Characters:
            reader.readJson();
            break;
        default:
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    QByteArray document(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1) {
        QByteArray container;
        QBuffer target(&container);
        target.open(QIODevice::WriteOnly);
        {
            XSealWriter writer(&target, kToken);
            writer.write(document);
        }
        QBuffer source(&container);
        source.open(QIODevice::ReadOnly);
        XSealReader unsealed(&source, kToken);
        XXmlReader reader(&unsealed);
        readEverything(reader);
        return 0;
    }
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    XXmlReader reader(&buffer);
    readEverything(reader);
    return 0;
}
