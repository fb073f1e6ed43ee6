// Installing a downloaded update of the program folder.

#include "XPlatform.h"

#include "XEnvironment.h"
#include "XPackageSignature.h"
#include "XUpdateInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QtDebug>

bool XPlatform::installApplicationUpdate(const QString &packagePath, const QStringList &arguments, bool flag)
{
    Q_UNUSED(arguments)
    Q_UNUSED(flag)
    // The program folder holds the executable's folder ("bin") and everything beside it.
    const QString root = QDir::cleanPath(applicationDirPath() + QStringLiteral("/.."));
    const QString home = XEnvironment::homeDirPath();
    const XUpdateInstaller installer({root, QDir(root).relativeFilePath(QCoreApplication::applicationFilePath()), home,
                                      QCoreApplication::applicationPid()},
                                     XPackageSignature::updatePublicKey());
    const QString script = installer.prepare(packagePath);
    if (script.isEmpty())
        return false;
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, home)) {
        qWarning() << "[FAIL] can't start update script:" << script;
        return false;
    }
    QCoreApplication::quit();
    return true;
}
