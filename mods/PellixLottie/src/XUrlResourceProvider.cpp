#include "XUrlResourceProvider.h"

#include <QDir>
#include <QFileInfo>

XUrlResourceProvider::XUrlResourceProvider(const QUrl &url)
    : m_url(url)
{
    if (url.isLocalFile())
        m_resourcePath = QDir::toNativeSeparators(QFileInfo(url.toLocalFile()).absolutePath()) + QDir::separator();
}
