// Feeds arbitrary bytes to the asset catalogue readers, as a server or a changed file
// on disk would hand them over. The first byte picks the reader (XML catalogue or JSON
// list) and, for XML, whether the entries resolve against a server's URL or a local
// folder; every record read is then resolved, selected and written back.
#include "PX.h"
#include "XArchive.h"
#include "XPolicy.h"
#include "XXmlReader.h"
#include "XXmlWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>

namespace {

// A root that does not exist: nothing a record names is ever read from disk.
const QDir Root(QStringLiteral("/nonexistent-fuzz-root/archive"));
XPolicy *policy = nullptr;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

void exercise(XArchive &archive)
{
    archive.setSelectors({{QStringLiteral("lang"), {QStringLiteral("+de"), QStringLiteral("+en")}}});
    for (const QString &path : archive.paths()) {
        const XArchive::Asset *asset = archive.get(path);
        archive.isSelected(asset);
        archive.resolveUrl(path);
        archive.resolveLocalFile(path);
        const qsizetype plus = path.lastIndexOf(u'+');
        if (plus > 0)
            archive.get(path.left(plus));
    }
    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    XXmlWriter writer(&buffer);
    writer.writeStartDocument();
    archive.save(&writer, false);
    writer.writeEndDocument();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(silence);
    static QCoreApplication application(*argc, *argv);
    policy = new XPolicy(QStringLiteral("fuzz"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    XArchive archive(policy, Root);
    if (data[0] & 1) {
        const QJsonValue value = PX::toJsonValue(input);
        archive.load(value.isObject() ? value.toObject().value(QStringLiteral("data")).toArray() : value.toArray());
    } else {
        QByteArray document = input;
        QBuffer buffer(&document);
        buffer.open(QIODevice::ReadOnly);
        XXmlReader reader(&buffer);
        const QUrl base = data[0] & 2 ? QUrl(QStringLiteral("https://example.org/pack/")) : QUrl();
        archive.load(&reader, base);
    }
    exercise(archive);
    return 0;
}
