#include "XAnalyticsHitFile.h"

#include "PX.h"

#include <QDebug>
#include <QFileInfo>

XAnalyticsHitFile::XAnalyticsHitFile(const QString &path)
    : m_file(path)
{
}

QString XAnalyticsHitFile::oldPath() const
{
    return path() + QStringLiteral(".old");
}

void XAnalyticsHitFile::append(const QByteArray &line)
{
    if (!m_file.isOpen()) {
        PX::makePath(QFileInfo(m_file).absolutePath());
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            qWarning() << "[FAIL] can't open analytics file:" << QFileInfo(m_file).absoluteFilePath();
            return;
        }
    }
    m_file.write(line);
    m_file.flush();
}

QString XAnalyticsHitFile::take()
{
    const QString old = oldPath();
    if (QFile::exists(old))
        return old;
    if (!m_file.exists())
        return {};
    const QString logPath = m_file.fileName();
    m_file.close();
    // A failed move leaves nothing at the ".old" name, which the upload then finds empty.
    m_file.rename(old);
    // QFile follows its file on a rename; new hits go to a new file of the log's name.
    m_file.setFileName(logPath);
    return old;
}

void XAnalyticsHitFile::discard()
{
    m_file.close();
    discard(m_file.fileName());
}

void XAnalyticsHitFile::discard(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".old"));
}

QList<QByteArray> XAnalyticsHitFile::load(const QString &path)
{
    return PX::loadData(path).split('\n');
}

bool XAnalyticsHitFile::rewrite(const QString &path, const QList<QByteArray> &lines)
{
    QByteArray data;
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            data += line + '\n';
    }
    return PX::saveData(path, data);
}
