/*
 * Builds the test's home in the constructor: each folder is made under the temporary root before
 * its environment variable points at it, and Qt's test mode is switched on last and off again in
 * the destructor.
 */
#include "IsolatedHome.h"

#include <QDir>
#include <QStandardPaths>

namespace SereluxTest {

namespace {

void pointAt(const char *variable, const QString &folder)
{
    QDir().mkpath(folder);
    qputenv(variable, QFile::encodeName(folder));
}

} // namespace

IsolatedHome::IsolatedHome()
{
    Q_ASSERT(m_root.isValid());
    pointAt("HOME", m_root.path());
    pointAt("XDG_CONFIG_HOME", filePath(QStringLiteral(".config")));
    pointAt("XDG_DATA_HOME", filePath(QStringLiteral(".local/share")));
    pointAt("XDG_CACHE_HOME", filePath(QStringLiteral(".cache")));
    pointAt("XDG_STATE_HOME", filePath(QStringLiteral(".local/state")));
    const QString runtime = filePath(QStringLiteral("runtime"));
    pointAt("XDG_RUNTIME_DIR", runtime);
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks that.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStandardPaths::setTestModeEnabled(true);
}

IsolatedHome::~IsolatedHome()
{
    QStandardPaths::setTestModeEnabled(false);
}

QString IsolatedHome::path() const
{
    return m_root.path();
}

QString IsolatedHome::filePath(const QString &relative) const
{
    return m_root.filePath(relative);
}

} // namespace SereluxTest
