/*
 * Registers the application for start at login by keeping one desktop entry file in the autostart
 * folder: the file's existence is the whole state, so nothing is cached between calls. The path is
 * worked out afresh from the folder and the application name, with the running application's
 * values filling in for empty ones. Turning registration on writes the file anew with escaped
 * values, and turning it off removes it.
 */
#include "XPlatformLoginItemBackend.h"

#include "PX.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString orDefault(const QString &value, QString (*fallback)())
{
    // The fallback is a function, not a value, so it is looked up only when it is needed.
    return value.isEmpty() ? fallback() : value;
}

QString defaultAutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

bool hasControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The escapes of a desktop entry's string values.
QString escapeStringValue(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    return escaped;
}

// One argument of an Exec key: always double-quoted, with the characters that
// quoting reserves escaped, percent signs doubled so that none reads as a field
// code, and then the string escapes, which a reader undoes first.
QString execArgument(const QString &argument)
{
    // Two layers of escaping add up: a$b becomes a\$b here and a\\$b after the string escapes, a
    // single backslash ends as four, and 50% becomes 50%%.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    return escapeStringValue(u'"' + quoted + u'"');
}

} // namespace

XAutostartLoginItem::XAutostartLoginItem(QString autostartFolder, QString applicationName, QString executable)
    : m_autostartFolder(std::move(autostartFolder))
    , m_applicationName(std::move(applicationName))
    , m_executable(std::move(executable))
{
}

QString XAutostartLoginItem::entryPath() const
{
    return QDir(orDefault(m_autostartFolder, defaultAutostartFolder)).filePath(
        orDefault(m_applicationName, QCoreApplication::applicationName) + QStringLiteral(".desktop"));
}

bool XAutostartLoginItem::isRegistered()
{
    return QFile::exists(entryPath());
}

XBackendAnswer<bool> XAutostartLoginItem::setRegistered(bool registered)
{
    const QString path = entryPath();
    if (!registered) {
        // Removing an entry that isn't there succeeds too; the answer carries the new state, so
        // false means "not registered", not an error.
        if (!QFile::exists(path) || QFile::remove(path))
            return XBackendAnswer<bool>::of(false);
        return XBackendAnswer<bool>::failure(QStringLiteral("can't remove ") + path);
    }

    const QString name = orDefault(m_applicationName, QCoreApplication::applicationName);
    const QString executable = orDefault(m_executable, QCoreApplication::applicationFilePath);
    // A line break in a value would end its line and start another key of the entry.
    if (hasControlCharacters(name) || hasControlCharacters(executable))
        return XBackendAnswer<bool>::failure(QStringLiteral("control characters in ") + executable);

    // Both values go in with one arg() call, so a "%2" inside the name stays plain text.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n")
                              .arg(escapeStringValue(name), execArgument(executable));
    if (!PX::saveData(path, entry.toUtf8()))
        return XBackendAnswer<bool>::failure(QStringLiteral("can't write ") + path);
    return XBackendAnswer<bool>::of(true);
}
