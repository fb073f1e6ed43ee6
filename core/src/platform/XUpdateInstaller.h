#pragma once

#include "MovrelGlobal.h"
#include "XUpdateStaging.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Replaces an installed program folder by an update package: a .tar.gz of the whole
// folder with a detached signature beside it (XPackageSignature).
//
// The package is copied into a private staging folder beside the installation, and
// that same copy is verified and unpacked, so nothing can swap it between the check
// and the use. The unpacked folder then trades places with the installed one in a
// single rename, so that whatever ends the process (a kill, a power loss) the program
// folder holds either the old or the new program, never neither; the unpacked files are
// on the disk before that rename, and the rename is before anything follows it. A
// generated /bin/sh script waits for the running program to end, keeps the old folder
// beside the installation, removes the staging folder and starts the new program. The
// staging folder stays locked from its making until the script has removed it: the
// script holds the lock once the program has quit (XUpdateStaging).
class MOVREL_EXPORT XUpdateInstaller
{
public:
    struct Target
    {
        QString installRoot;  // the program folder, replaced as a whole
        QString program;      // the executable's path inside the program folder
        QString scriptFolder; // where the script is written
        qint64 processId = 0; // the process that must end before anything moves
    };

    static constexpr char ScriptName[] = "XAppUpdate.sh";
    // Beside the installation, the folder it had before the last update.
    static constexpr char PreviousSuffix[] = ".previous";

    // Starts the script that prepare() wrote, with a duplicate of stagingLock as its
    // standard input, so that the script holds the staging folder once the program has
    // quit; true when it runs.
    using ScriptStarter = std::function<bool(const QString &scriptPath, int stagingLock)>;
    // The program's starter: /bin/sh in a session of its own, in the script's folder.
    static bool startDetachedScript(const QString &scriptPath, int stagingLock);

    XUpdateInstaller(Target target, QByteArray publicKeyPem);

    // Verifies and unpacks the package and writes the script that finishes the
    // installation. Returns the script's path; empty after a "[FAIL]" warning, in which
    // case nothing was written and nothing is left behind.
    QString prepare(const QString &packagePath);
    // Puts the prepared folder in place of the installed one; called again, puts the
    // installed one back. False after a "[FAIL]" warning, with nothing moved.
    bool swap() const;
    // Puts the prepared folder in place and starts the script. False after a "[FAIL]"
    // warning, with the installed program as it was and neither the script nor the
    // staging folder left; should putting the installed one back fail too, the update
    // stays in place and the old program in the staging folder.
    bool finish(const QString &scriptPath, const ScriptStarter &startScript);

private:
    QString unpackVerified(const QString &packagePath, const QString &stagingFolder) const;
    QString script() const;

    Target m_target;
    QByteArray m_publicKeyPem;
    XUpdateStaging m_staging;
};
