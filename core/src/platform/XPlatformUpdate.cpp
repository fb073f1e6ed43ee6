// Installing a downloaded update of the program folder.

#include "XPlatform.h"

#include "XEnvironment.h"
#include "XPackageSignature.h"
#include "XUpdateInstaller.h"
#include "XUpdateStaging.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

namespace {

// The program folder holds the executable's folder ("bin") and everything beside it.
QString installRoot()
{
    return QDir::cleanPath(XPlatform::applicationDirPath() + QStringLiteral("/.."));
}

} // namespace

// A refused package gives an empty script path, and the short circuit then skips finish(), so
// nothing is swapped.
bool XPlatform::installApplicationUpdate(const QString &packagePath, const QStringList &arguments, bool flag)
{
    Q_UNUSED(arguments)
    Q_UNUSED(flag)
    const QString root = installRoot();
    const QString home = XEnvironment::homeDirPath();
    // With a root of /opt/app and the executable /opt/app/bin/prog, the relative path is bin/prog;
    // the unpacked package must hold an executable at that same path.
    XUpdateInstaller installer({root, QDir(root).relativeFilePath(QCoreApplication::applicationFilePath()), home,
                                QCoreApplication::applicationPid()},
                               XPackageSignature::updatePublicKey());
    const QString script = installer.prepare(packagePath);
    if (script.isEmpty() || !installer.finish(script, XUpdateInstaller::startDetachedScript))
        return false;
    // Only asks the event loop to end, so the caller still gets true; the script waits for this
    // process id before it moves the old folder.
    QCoreApplication::quit();
    return true;
}

void XPlatform::removeStaleUpdateFiles()
{
    XUpdateStaging::removeStale(installRoot());
}
