#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QString>

// Prepares the replacement of an installed program folder by an update package:
// a .tar.gz of the whole folder with a detached signature beside it (XPackageSignature).
// The package is copied into a private staging folder beside the installation,
// and that same copy is verified and unpacked, so nothing can swap it between
// the check and the use. A generated /bin/sh script then waits for the running
// program to end, moves the old folder aside, moves the new one into place
// (putting the old one back when that fails) and starts the new program.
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

    XUpdateInstaller(Target target, QByteArray publicKeyPem);

    // The path of the script that finishes the installation; empty after a "[FAIL]"
    // warning, in which case nothing was written and nothing is left behind.
    QString prepare(const QString &packagePath) const;

private:
    QString unpackVerified(const QString &packagePath, const QString &stagingFolder) const;
    QString script(const QString &stagingFolder, const QString &newRoot) const;

    Target m_target;
    QByteArray m_publicKeyPem;
};
