// Changing one key of the settings store and writing it to disk, in the sealed
// format and in Qt's INI format, for stores of 10, 1,000 and 10,000 keys, in one run.
// Each pair prints the ratio sealed/INI.
#include "RatioReport.h"
#include "XSealedSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <string>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QSettings::Format sealedFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("xsettings"), readSealedSettings, writeSealedSettings, Qt::CaseSensitive);
    return format;
}

// A store of the given size, each key in a group as the program's keys are.
void fill(QSettings &settings, qint64 keys)
{
    settings.clear();
    for (qint64 i = 0; i < keys; ++i)
        settings.setValue(QStringLiteral("group%1/key%2").arg(i % 20).arg(i), QStringLiteral("value %1").arg(i));
    settings.sync();
}

void changeOneKey(benchmark::State &state, const std::string &name, const QString &file, QSettings::Format format)
{
    QSettings settings(folder().filePath(file), format);
    fill(settings, state.range(0));
    int counter = 0;
    SereluxBench::timed(state, name + "/" + std::to_string(state.range(0)), [&] {
        settings.setValue(QStringLiteral("group0/key0"), ++counter);
        settings.sync();
    });
}

void sealedChange(benchmark::State &state)
{
    changeOneKey(state, "sealed", QStringLiteral("store.xsettings"), sealedFormat());
}

void iniChange(benchmark::State &state)
{
    changeOneKey(state, "ini", QStringLiteral("store.ini"), QSettings::IniFormat);
}

constexpr qint64 kKeys[] = {10, 1000, 10000};

} // namespace

BENCHMARK(sealedChange)->Arg(kKeys[0])->Arg(kKeys[1])->Arg(kKeys[2]);
BENCHMARK(iniChange)->Arg(kKeys[0])->Arg(kKeys[1])->Arg(kKeys[2]);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (qint64 keys : kKeys) {
        const std::string suffix = "/" + std::to_string(keys);
        SereluxBench::printRatio("ratio sealed/INI, keys" + suffix, "sealed" + suffix, "ini" + suffix);
    }
    return 0;
}
