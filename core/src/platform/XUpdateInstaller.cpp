#include "XUpdateInstaller.h"

#include "PX.h"
#include "XDiskFlush.h"
#include "XPackageSignature.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace {

constexpr int TarTimeoutMs = 120000;
// How long the script waits for the running program to end, in seconds.
constexpr int ProgramEndWaitSeconds = 120;
// Inside the staging folder: the unpacked update, which trades places with the
// installed folder and so holds the old program once the update is in place.
constexpr char SwapFolderName[] = "swap";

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

QString XUpdateInstaller::prepare(const QString &packagePath)
{
    // Beside the installation, so that the swap is a rename on one file system.
    XUpdateStaging::removeStale(m_target.installRoot);
    QString error;
    XUpdateStaging staging = XUpdateStaging::create(m_target.installRoot, &error);
    if (!staging.isValid()) {
        qWarning() << "[FAIL] can't stage update package:" << packagePath << error;
        return {};
    }
    if (const QString failure = unpackVerified(packagePath, staging.path()); !failure.isEmpty()) {
        qWarning() << "[FAIL] update package refused:" << packagePath << failure;
        staging.remove();
        return {};
    }
    // The swap must not reach the disk before the files it puts in place. One flush of
    // the file system writes them all with their folders, the staging folder's entry
    // beside the installation included; an fsync() of each file would cost the disk a
    // cache flush each, several times the time under load (bench_updateflush).
    if (const QString failure = XDiskFlush::flushFileSystem(staging.path()); !failure.isEmpty()) {
        qWarning() << "[FAIL] can't stage update package:" << packagePath << failure;
        staging.remove();
        return {};
    }

    m_staging = std::move(staging);
    const QString scriptPath = QDir(m_target.scriptFolder).filePath(QString::fromLatin1(ScriptName));
    // An older script must not survive a failed write, or it could be started instead.
    QFile::remove(scriptPath);
    if (!PX::saveData(scriptPath, script().toUtf8())) {
        m_staging.remove();
        return {};
    }
    return scriptPath; // the script removes the staging folder once done
}

bool XUpdateInstaller::swap() const
{
    // One rename that trades the two names: at no moment is the program folder missing.
    const QByteArray installed = QFile::encodeName(m_target.installRoot);
    const QByteArray staged = QFile::encodeName(QDir(m_staging.path()).filePath(QString::fromLatin1(SwapFolderName)));
    if (!m_staging.isValid()
        || ::renameat2(AT_FDCWD, installed.constData(), AT_FDCWD, staged.constData(), RENAME_EXCHANGE) != 0) {
        qWarning() << "[FAIL] can't put the update in place:" << m_target.installRoot
                   << (m_staging.isValid() ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("nothing prepared"));
        return false;
    }
    // What follows (the script's moves, the new program's start) must not reach the disk
    // before the rename. Both folders are whole on the disk already, so a flush that
    // fails only leaves open which of them a power loss would keep in place.
    const QString parent = QFileInfo(m_target.installRoot).absolutePath();
    for (const QString &folder : {parent, m_staging.path()}) {
        if (const QString failure = XDiskFlush::flushFolder(folder); !failure.isEmpty())
            qWarning() << "update put in place, not yet on the disk:" << failure;
    }
    return true;
}

bool XUpdateInstaller::finish(const QString &scriptPath, const ScriptStarter &startScript)
{
    const bool swapped = swap();
    if (swapped && startScript(scriptPath, m_staging.lockDescriptor()))
        return true;
    if (swapped)
        qWarning() << "[FAIL] can't start update script:" << scriptPath;
    // Left behind, the script would move folders of an installation that did not happen.
    QFile::remove(scriptPath);
    // Without the script nobody finishes the update: the running program's folder goes back.
    if (!swapped || swap())
        m_staging.remove();
    else
        m_staging = {}; // the old program stays in the folder until a later clean-up
    return false;
}

bool XUpdateInstaller::startDetachedScript(const QString &scriptPath, int stagingLock)
{
    const QByteArray script = QFile::encodeName(scriptPath);
    const QByteArray folder = QFile::encodeName(QFileInfo(scriptPath).absolutePath());
    char shell[] = "/bin/sh";
    char *const arguments[] = {shell, const_cast<char *>(script.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    // Standard input rather than a descriptor of some other number: the script need not
    // know the number, and the new program that it starts gets /dev/null in its place.
    const bool ready = ::posix_spawn_file_actions_adddup2(&actions, stagingLock, STDIN_FILENO) == 0
        && ::posix_spawn_file_actions_addchdir_np(&actions, folder.constData()) == 0
        && ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID) == 0;
    const bool started = ready && ::posix_spawn(nullptr, shell, &actions, &attributes, arguments, environ) == 0;
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return started;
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

    const QString newRoot = QDir(stagingFolder).filePath(QString::fromLatin1(SwapFolderName));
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

QString XUpdateInstaller::script() const
{
    const QString root = m_target.installRoot;
    return QStringLiteral(
               "#!/bin/sh\n"
               "# Finishes an update whose folder is already in place: once the running program has\n"
               "# ended, the old folder becomes the previous version and the new program starts.\n"
               "# Standard input holds the staging folder's lock: no other copy's clean-up takes the\n"
               "# folder while this script moves and removes it.\n"
               "root=%1\n"
               "old=%2\n"
               "previous=%3\n"
               "staging=%4\n"
               "program=%5\n"
               "parent=%8\n"
               "# Run again once done, or for an update that was not put in place, it has nothing to finish.\n"
               "[ -d \"$old\" ] || exit 0\n"
               "waited=0\n"
               "while kill -0 %6 2>/dev/null; do\n"
               "    waited=$((waited + 1))\n"
               "    if [ \"$waited\" -gt %7 ]; then break; fi\n"
               "    sleep 1\n"
               "done\n"
               "rm -rf \"$previous\"\n"
               "mv \"$old\" \"$previous\"\n"
               "rm -rf \"$staging\"\n"
               "# The moves reach the disk before the new program starts; a sync that takes no folder flushes all.\n"
               "sync \"$parent\" 2>/dev/null || sync 2>/dev/null\n"
               "# A program that outlived the wait still holds the instance lock: the next start is the new one.\n"
               "kill -0 %6 2>/dev/null && exit 1\n"
               "(cd \"$root\" && exec \"$program\") </dev/null >/dev/null 2>&1 &\n")
        .arg(shellWord(root), shellWord(QDir(m_staging.path()).filePath(QString::fromLatin1(SwapFolderName))),
             shellWord(root + QString::fromLatin1(PreviousSuffix)), shellWord(m_staging.path()),
             shellWord(QDir(root).filePath(m_target.program)), QString::number(m_target.processId),
             QString::number(ProgramEndWaitSeconds), shellWord(QFileInfo(root).absolutePath()));
}
