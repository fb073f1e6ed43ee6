// Installing a downloaded update of the program folder.

#include "XPlatform.h"

#include "XEnvironment.h"
#include "XPackageSignature.h"
#include "XUpdateInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtDebug>

namespace {

// The program folder holds the executable's folder ("bin") and everything beside it.
QString installRoot()
{
    return QDir::cleanPath(XPlatform::applicationDirPath() + QStringLiteral("/.."));
}

} // namespace

bool XPlatform::installApplicationUpdate(const QString &packagePath, const QStringList &arguments, bool flag)
{
    Q_UNUSED(arguments)
    Q_UNUSED(flag)
    const QString root = installRoot();
    const QString home = XEnvironment::homeDirPath();
    XUpdateInstaller installer({root, QDir(root).relativeFilePath(QCoreApplication::applicationFilePath()), home,
                                QCoreApplication::applicationPid()},
                               XPackageSignature::updatePublicKey());
    const QString script = installer.prepare(packagePath);
    if (script.isEmpty())
        return false;
    if (!installer.swap()) {
        XUpdateInstaller::removeStaleStaging(root);
        return false;
    }
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, home)) {
        qWarning() << "[FAIL] can't start update script:" << script;
        // Without the script nobody finishes the update: the running program's folder goes back.
        if (installer.swap())
            XUpdateInstaller::removeStaleStaging(root);
        return false;
    }
    QCoreApplication::quit();
    return true;
}

void XPlatform::removeStaleUpdateFiles()
{
    XUpdateInstaller::removeStaleStaging(installRoot());
}
