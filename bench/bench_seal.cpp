// Sealing and unsealing a payload against writing and reading the same bytes with a
// plain QFile, in one run. Each pair prints the ratio sealed/plain.
#include "XSealReader.h"
#include "XSealWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

const QString kToken = QStringLiteral("benchmark token");

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QByteArray payloadOf(qint64 size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        data[i] = char((i * 131) >> 3);
    return data;
}

// Mean seconds per iteration of each case, for the ratios printed at the end.
std::map<std::string, double> &timings()
{
    static std::map<std::string, double> results;
    return results;
}

template<typename Body>
void timed(benchmark::State &state, const std::string &name, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    timings()[name + "/" + std::to_string(state.range(0))] = elapsed.count() / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void sealWrite(benchmark::State &state)
{
    const QByteArray payload = payloadOf(state.range(0));
    const QString path = folder().filePath(QStringLiteral("sealed.bin"));
    timed(state, "seal write", [&] {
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
    timed(state, "plain write", [&] {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(payload);
        file.close();
    });
}

void sealRead(benchmark::State &state)
{
    const QString path = folder().filePath(QStringLiteral("sealed.bin"));
    {
        XSealWriter writer(path, kToken);
        writer.write(payloadOf(state.range(0)));
    }
    timed(state, "seal read", [&] {
        XSealReader reader(path, kToken);
        benchmark::DoNotOptimize(reader.readAll());
    });
}

void plainRead(benchmark::State &state)
{
    const QString path = folder().filePath(QStringLiteral("plain.bin"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(payloadOf(state.range(0)));
    }
    timed(state, "plain read", [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    });
}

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
            const std::string suffix = std::string(operation) + "/" + std::to_string(size);
            const auto sealed = timings().find("seal " + suffix);
            const auto plain = timings().find("plain " + suffix);
            if (sealed != timings().end() && plain != timings().end() && plain->second > 0)
                std::printf("ratio sealed/plain %-13s %6.1fx\n", suffix.c_str(), sealed->second / plain->second);
        }
    }
    return 0;
}
