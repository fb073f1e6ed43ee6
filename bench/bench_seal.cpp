// Sealing and unsealing a payload against writing and reading the same bytes with a
// plain QFile, in one run. Each pair prints the ratio sealed/plain.
#include "RatioReport.h"
#include "XSealReader.h"
#include "XSealWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

const QString kToken = QStringLiteral("benchmark token");

// The folder is made on first use and removed with its files when the program exits. All four
// benchmarks share it.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Fills the buffer by a fixed rule, so equal sizes give equal bytes: index 1 gives 131 >> 3 = 16,
// index 2 gives 32. The pattern repeats every 2048 bytes.
QByteArray payloadOf(qint64 size)
{
    // Left uninitialized because the loop below sets each byte.
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char((i * 131) >> 3);
    return data;
}

// Records the mean time under "<name>/<size>" and reports the bytes handled per second.
template<typename Body>
void timedBySize(benchmark::State &state, const std::string &name, Body body)
{
    SereluxBench::timed(state, name + "/" + std::to_string(state.range(0)), body);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void sealWrite(benchmark::State &state)
{
    const QByteArray payload = payloadOf(state.range(0));
    const QString path = folder().filePath(QStringLiteral("sealed.bin"));
    // The payload is built before this, so its cost stays out of the time, while opening and
    // closing the file count in it.
    timedBySize(state, "seal write", [&] {
        XSealWriter writer(path, kToken);
        writer.write(payload);
        writer.close();
        benchmark::DoNotOptimize(writer.isValid());
    });
}

void plainWrite(benchmark::State &state)
{
    const QByteArray payload = payloadOf(state.range(0));
    const QString path = folder().filePath(QStringLiteral("plain.bin"));
    timedBySize(state, "plain write", [&] {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(payload);
        file.close();
    });
}

void sealRead(benchmark::State &state)
{
    // The file is written anew here, so the read has the right size even when a filter skips the
    // write benchmarks.
    const QString path = folder().filePath(QStringLiteral("sealed.bin"));
    {
        XSealWriter writer(path, kToken);
        writer.write(payloadOf(state.range(0)));
    }
    timedBySize(state, "seal read", [&] {
        XSealReader reader(path, kToken);
        benchmark::DoNotOptimize(reader.readAll());
    });
}

void plainRead(benchmark::State &state)
{
    // The inner scope destroys the QFile, which flushes and closes it before the first timed read.
    const QString path = folder().filePath(QStringLiteral("plain.bin"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(payloadOf(state.range(0)));
    }
    timedBySize(state, "plain read", [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    });
}

// main() walks the same array, so a size registered below without being listed here would get no
// ratio.
constexpr qint64 kSizes[] = {64 * 1024, 1024 * 1024};

} // namespace

BENCHMARK(sealWrite)->Arg(kSizes[0])->Arg(kSizes[1]);
BENCHMARK(plainWrite)->Arg(kSizes[0])->Arg(kSizes[1]);
BENCHMARK(sealRead)->Arg(kSizes[0])->Arg(kSizes[1]);
BENCHMARK(plainRead)->Arg(kSizes[0])->Arg(kSizes[1]);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char *operation : {"write", "read"}) {
        for (qint64 size : kSizes) {
            // Must match the names built in timedBySize: "write/65536" becomes "seal write/65536"
            // and "plain write/65536".
            const std::string suffix = std::string(operation) + "/" + std::to_string(size);
            SereluxBench::printRatio("ratio sealed/plain " + suffix, "seal " + suffix, "plain " + suffix);
        }
    }
    return 0;
}
