// What flushing an update to the disk adds to its installation. A program folder of the
// shipped program's size (305 files, 25 MB) is packed and signed once; then, in one run:
//   - the installation's preparation as the program runs it (copy, signature check,
//     unpack, flush, script), with the staging folder removed between iterations;
//   - the unpack alone, the unpack followed by the flush the installation uses (one
//     flush of the file system, syncfs), and the unpack followed by the obvious
//     alternative, an fsync() of each file and folder.
// The disk is flushed between iterations, so that each flush writes only its own files.
// It works in a temporary folder on the file system of TMPDIR: run it there, where
// programs are installed, for figures that mean something.
#include "PackageSigning.h"
#include "RatioReport.h"
#include "RunTool.h"
#include "XDiskFlush.h"
#include "XRsaCipher.h"
#include "XUpdateInstaller.h"
#include "XUpdateStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

constexpr int ProgramFiles = 305;
constexpr qint64 ProgramBytes = 25 * 1024 * 1024;
constexpr int Iterations = 10;
const QString Program = QStringLiteral("bin/Serelux");

struct Fixture
{
    QTemporaryDir folder;
    QString package;
    QByteArray publicKeyPem;
};

bool runTar(const QStringList &arguments)
{
    return SereluxTest::runTool(QStringLiteral("tar"), arguments).isEmpty();
}

// Compressible about as a program's binaries are: half of every block repeats.
QByteArray fileContent(int index, qint64 size)
{
    QByteArray content(size, Qt::Uninitialized);
    quint32 state = 2654435761u * quint32(index + 1);
    for (qint64 i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        content[i] = (i / 512) % 2 ? char(i) : char(state >> 24);
    }
    return content;
}

bool writeProgram(const QString &root)
{
    for (int index = 0; index < ProgramFiles; ++index) {
        const QString path = index == 0 ? QDir(root).filePath(Program)
                                        : QDir(root).filePath(QStringLiteral("lib/d%1/f%2").arg(index % 12).arg(index));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.write(fileContent(index, ProgramBytes / ProgramFiles)))
            return false;
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return true;
}

Fixture &fixture()
{
    static Fixture made = [] {
        Fixture f;
        const XRsaCipherPtr key = XRsaCipher::generate(2048);
        const QString built = f.folder.filePath(QStringLiteral("built"));
        f.package = f.folder.filePath(QStringLiteral("update.tar.gz"));
        QFile signature(f.package + QStringLiteral(".sig"));
        if (!key || !writeProgram(built) || !runTar({QStringLiteral("-czf"), f.package, QStringLiteral("-C"), built, QStringLiteral(".")})
            || !signature.open(QIODevice::WriteOnly)
            || !signature.write(SereluxTest::signFile(f.package, key->toPEM(QString())))) {
            std::fprintf(stderr, "can't make the update package\n");
            std::exit(1);
        }
        f.publicKeyPem = key->toPublicCipher()->toPEM(QString());
        QDir().mkpath(f.folder.filePath(QStringLiteral("apps/Serelux/bin")));
        QDir().mkpath(f.folder.filePath(QStringLiteral("home")));
        return f;
    }();
    return made;
}

// Times body alone; between iterations, tidy removes what it made and the disk is
// flushed, outside the measured time.
void timedAlone(benchmark::State &state, const std::string &name, const std::function<void()> &body,
                const std::function<void()> &tidy)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        tidy();
        ::sync();
        state.ResumeTiming();
    }
    SereluxBench::timings()[name] = seconds / double(state.iterations());
}

QString unpackTarget()
{
    return fixture().folder.filePath(QStringLiteral("unpacked"));
}

void unpack()
{
    QDir().mkpath(unpackTarget());
    if (!runTar({QStringLiteral("-xzf"), fixture().package, QStringLiteral("-C"), unpackTarget()}))
        std::exit(1);
}

void removeUnpacked()
{
    QDir(unpackTarget()).removeRecursively();
}

void installPreparation(benchmark::State &state)
{
    const QString root = fixture().folder.filePath(QStringLiteral("apps/Serelux"));
    timedAlone(
        state, "prepare",
        [&] {
            XUpdateInstaller installer({root, Program, fixture().folder.filePath(QStringLiteral("home")), 0},
                                       fixture().publicKeyPem);
            benchmark::DoNotOptimize(installer.prepare(fixture().package));
        },
        [&] { XUpdateStaging::removeStale(root); });
}

void unpackOnly(benchmark::State &state)
{
    timedAlone(state, "unpack", unpack, removeUnpacked);
}

void unpackAndFlushFileSystem(benchmark::State &state)
{
    timedAlone(
        state, "unpack + syncfs",
        [] {
            unpack();
            if (!XDiskFlush::flushFileSystem(unpackTarget()).isEmpty())
                std::exit(1);
        },
        removeUnpacked);
}

void fsyncOrExit(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        std::exit(1);
    ::close(fd);
}

void unpackAndFlushEachFile(benchmark::State &state)
{
    timedAlone(
        state, "unpack + fsync each",
        [] {
            unpack();
            QDirIterator it(unpackTarget(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
            while (it.hasNext())
                fsyncOrExit(it.next());
            fsyncOrExit(unpackTarget());
        },
        removeUnpacked);
}

} // namespace

BENCHMARK(installPreparation)->Iterations(Iterations)->Unit(benchmark::kMillisecond);
BENCHMARK(unpackOnly)->Iterations(Iterations)->Unit(benchmark::kMillisecond);
BENCHMARK(unpackAndFlushFileSystem)->Iterations(Iterations)->Unit(benchmark::kMillisecond);
BENCHMARK(unpackAndFlushEachFile)->Iterations(Iterations)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto &timings = SereluxBench::timings();
    if (timings.count("prepare") && timings.count("unpack") && timings.count("unpack + syncfs")) {
        const double flush = timings.at("unpack + syncfs") - timings.at("unpack");
        std::printf("%-40s %8.1f ms\n", "install preparation (flushed)", timings.at("prepare") * 1e3);
        std::printf("%-40s %8.1f ms (%.0f %% of the preparation)\n", "of which the flush", flush * 1e3,
                    100 * flush / timings.at("prepare"));
    }
    SereluxBench::printRatio("ratio fsync each/syncfs", "unpack + fsync each", "unpack + syncfs");
    return 0;
}
