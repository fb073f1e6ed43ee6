#include "XUpdateInstaller.h"

#include "PX.h"
#include "XPackageSignature.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtDebug>

namespace {

constexpr int TarTimeoutMs = 120000;
// How long the script waits for the running program to end, in seconds.
constexpr int ProgramEndWaitSeconds = 120;

// One word for /bin/sh that stands for the text exactly: single quotes keep
// everything literal, and a single quote itself is closed, escaped and reopened.
QString shellWord(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// Member names of an archive may not leave the folder they are unpacked into.
bool isContainedName(const QString &name)
{
    if (name.startsWith(u'/'))
        return false;
    const QStringList parts = name.split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

QString runTar(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), arguments, QIODevice::ReadOnly);
    if (!tar.waitForStarted() || !tar.waitForFinished(TarTimeoutMs))
        return QStringLiteral("tar did not run: ") + tar.errorString();
    if (tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0)
        return QStringLiteral("tar failed: ") + QString::fromLocal8Bit(tar.readAllStandardError().trimmed());
    if (output)
        *output = tar.readAllStandardOutput();
    return {};
}

// A link that points outside the unpacked tree would let the new program reach
// files the package never held.
QString escapingLink(const QString &root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath() + u'/';
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (!entry.isSymLink())
            continue;
        const QString target = QFileInfo(entry.symLinkTarget()).absoluteFilePath();
        if (!QDir::cleanPath(target).startsWith(canonicalRoot))
            return entry.filePath();
    }
    return {};
}

} // namespace

XUpdateInstaller::XUpdateInstaller(Target target, QByteArray publicKeyPem)
    : m_target(std::move(target))
    , m_publicKeyPem(std::move(publicKeyPem))
{
    m_target.installRoot = QDir::cleanPath(QFileInfo(m_target.installRoot).absoluteFilePath());
}

QString XUpdateInstaller::prepare(const QString &packagePath) const
{
    // Beside the installation, so that the final moves are renames on one file system;
    // QTemporaryDir makes it readable by this user only.
    const QFileInfo root(m_target.installRoot);
    QTemporaryDir staging(root.absolutePath() + QStringLiteral("/.") + root.fileName()
                          + QStringLiteral("-update-XXXXXX"));
    if (!staging.isValid()) {
        qWarning() << "[FAIL] can't stage update package:" << packagePath << staging.errorString();
        return {};
    }
    const QString failure = unpackVerified(packagePath, staging.path());
    if (!failure.isEmpty()) {
        qWarning() << "[FAIL] update package refused:" << packagePath << failure;
        return {};
    }

    const QString scriptPath = QDir(m_target.scriptFolder).filePath(QString::fromLatin1(ScriptName));
    // An older script must not survive a failed write, or it could be started instead.
    QFile::remove(scriptPath);
    if (!PX::saveData(scriptPath, script(staging.path(), staging.filePath(QStringLiteral("new"))).toUtf8()))
        return {};
    staging.setAutoRemove(false); // the script removes it once done
    return scriptPath;
}

QString XUpdateInstaller::unpackVerified(const QString &packagePath, const QString &stagingFolder) const
{
    const QString copy = QDir(stagingFolder).filePath(QStringLiteral("package.tar.gz"));
    if (!QFile::copy(packagePath, copy))
        return QStringLiteral("can't copy the package");
    if (const QString mismatch = XPackageSignature::checkDetached(
            copy, packagePath + QString::fromLatin1(XPackageSignature::DetachedSuffix), m_publicKeyPem);
        !mismatch.isEmpty())
        return mismatch;

    QByteArray listing;
    if (const QString error = runTar({QStringLiteral("-tzf"), copy}, &listing); !error.isEmpty())
        return error;
    for (const QByteArray &line : listing.split('\n')) {
        const QString name = QString::fromUtf8(line);
        if (!line.isEmpty() && !isContainedName(name))
            return QStringLiteral("archive entry outside the program folder: ") + name;
    }

    const QString newRoot = QDir(stagingFolder).filePath(QStringLiteral("new"));
    if (!QDir().mkdir(newRoot))
        return QStringLiteral("can't make ") + newRoot;
    if (const QString error = runTar({QStringLiteral("-xzf"), copy, QStringLiteral("-C"), newRoot,
                                      QStringLiteral("--no-same-owner")});
        !error.isEmpty())
        return error;
    QFile::remove(copy);
    if (const QString link = escapingLink(newRoot); !link.isEmpty())
        return QStringLiteral("link outside the program folder: ") + link;
    if (!QFileInfo(QDir(newRoot).filePath(m_target.program)).isExecutable())
        return QStringLiteral("no program ") + m_target.program;
    return {};
}

QString XUpdateInstaller::script(const QString &stagingFolder, const QString &newRoot) const
{
    const QString root = m_target.installRoot;
    return QStringLiteral(
               "#!/bin/sh\n"
               "# Replaces the program folder with a verified update once the running program has ended.\n"
               "root=%1\n"
               "new=%2\n"
               "previous=%3\n"
               "staging=%4\n"
               "program=%5\n"
               "waited=0\n"
               "while kill -0 %6 2>/dev/null; do\n"
               "    waited=$((waited + 1))\n"
               "    if [ \"$waited\" -gt %7 ]; then rm -rf \"$staging\"; exit 1; fi\n"
               "    sleep 1\n"
               "done\n"
               "rm -rf \"$previous\"\n"
               "if ! mv \"$root\" \"$previous\"; then rm -rf \"$staging\"; exit 1; fi\n"
               "if ! mv \"$new\" \"$root\"; then\n"
               "    rm -rf \"$root\"\n"
               "    mv \"$previous\" \"$root\"\n"
               "    rm -rf \"$staging\"\n"
               "    exit 1\n"
               "fi\n"
               "rm -rf \"$staging\"\n"
               "(cd \"$root\" && exec \"$program\") </dev/null >/dev/null 2>&1 &\n")
        .arg(shellWord(root), shellWord(newRoot), shellWord(root + QString::fromLatin1(PreviousSuffix)),
             shellWord(stagingFolder), shellWord(QDir(root).filePath(m_target.program)),
             QString::number(m_target.processId), QString::number(ProgramEndWaitSeconds));
}
