#include "TestProgram.h"

#include "SystemContext.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QQuickWindow>

void TestProgram::watch(QQmlEngine *engine)
{
    connect(engine, &QQmlEngine::quit, this, [this] {
        ++m_quitRequests;
        Q_EMIT quitRequestsChanged();
    });
}

void TestProgram::useAsMainWindow(QQuickWindow *window)
{
    SystemContext::getInstance()->setWindow(window);
}

QVariant TestProgram::storedSetting(const QString &key) const
{
    QSettings().sync();
    return QSettings().value(key);
}

bool TestProgram::hasAutostartEntry() const
{
    return QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/autostart/Serelux.desktop"));
}

void TestProgram::openUrl(const QUrl &url)
{
    m_openedUrls.append(url);
    Q_EMIT openedUrlsChanged();
}
