#include "Screenshots.h"

#include <QDir>

Screenshots::Screenshots(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

QString Screenshots::path(const QString &name) const
{
    QDir().mkpath(m_folder);
    return QDir(m_folder).filePath(name + QStringLiteral(".png"));
}
