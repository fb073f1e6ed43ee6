// The comparison step of an archive download (the remote catalogue against the folder's
// own, up to the list of files the folder will hold) for catalogues of 100,000 and
// 1,000,000 entries, beside a plain pass that reads the same entries into a hash. The
// ratio stays about the same for both sizes when the step grows linearly.
//
// A catalogue beyond the download's entry bound is refused before anything is compared:
// its case measures how quickly that happens.
#include "RatioReport.h"
#include "XArchive.h"
#include "XArchiveDownload.h"
#include "XNetworkContext.h"
#include "XPolicy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <string>

namespace {

QString md5Like(qint64 i)
{
    return QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'));
}

// A catalogue of `count` text files served from a port nobody listens on.
XArchivePtr remoteCatalogue(XPolicy *policy, const QDir &folder, qint64 count)
{
    XArchivePtr catalogue(new XArchive(policy, folder));
    for (qint64 i = 0; i < count; ++i) {
        XArchive::Asset asset;
        asset.path = QStringLiteral("d%1/f%2.txt").arg(i % 100).arg(i);
        asset.type = QStringLiteral("text/plain");
        asset.size = 10 + i % 7;
        asset.md5 = md5Like(i);
        asset.url = QUrl(QStringLiteral("http://127.0.0.1:9/") + asset.path);
        catalogue->update(&asset, false);
    }
    return catalogue;
}

// One synchronisation up to its list of files (or its refusal), then stopped.
void compareOnce(XPolicy *policy, const XArchivePtr &catalogue, const QDir &archive, const QDir &shared)
{
    XArchiveDownload download(policy);
    QEventLoop loop;
    QObject::connect(&download, &XArchiveDownload::assetsFound, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QObject::connect(&download, &XArchiveDownload::downloadFailed, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    download.startDownload(catalogue, archive, shared);
    loop.exec();
    download.stopDownload();
}

void comparison(benchmark::State &state)
{
    QTemporaryDir root;
    XPolicy policy(QStringLiteral("bench"));
    const QDir archive(root.filePath(QStringLiteral("archive")));
    const QDir shared(root.filePath(QStringLiteral("shared")));
    const XArchivePtr catalogue = remoteCatalogue(&policy, archive, state.range(0));
    SereluxBench::timed(state, "comparison/" + std::to_string(state.range(0)),
                        [&] { compareOnce(&policy, catalogue, archive, shared); });
}

void plainPass(benchmark::State &state)
{
    QTemporaryDir root;
    XPolicy policy(QStringLiteral("bench"));
    const XArchivePtr catalogue = remoteCatalogue(&policy, QDir(root.path()), state.range(0));
    SereluxBench::timed(state, "plain pass/" + std::to_string(state.range(0)), [&] {
        QHash<QString, QString> files;
        for (const QString &path : catalogue->paths())
            files.insert(path, catalogue->get(path)->md5);
        benchmark::DoNotOptimize(files.size());
    });
}

constexpr qint64 kCounts[] = {100000, 1000000};

} // namespace

BENCHMARK(comparison)->Arg(kCounts[0])->Arg(kCounts[1])->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(plainPass)->Arg(kCounts[0])->Arg(kCounts[1])->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    XNetworkContext::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (qint64 count : kCounts) {
        const std::string suffix = std::to_string(count);
        SereluxBench::printRatio("ratio comparison/plain pass " + suffix, "comparison/" + suffix,
                                 "plain pass/" + suffix);
    }
    return 0;
}
