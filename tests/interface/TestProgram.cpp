/*
 * Observes and arranges what surrounds a document under test. Requests to quit and opened
 * addresses are noted and announced by signals instead of being carried out, so the run goes on.
 * The other calls reach into the program's context, settings, autostart folder and environment.
 */
#include "TestProgram.h"

#include "SystemContext.h"
#include "XEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QQuickWindow>
#include <QXmlStreamReader>

void TestProgram::watch(QQmlEngine *engine)
{
    // Each engine has to be watched, but all add to one count that is not reset here, so a test
    // compares it with the value before its own step.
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

void TestProgram::useShippedEnvironmentValue(const QString &key)
{
    QFile document(QStringLiteral(SERELUX_SHIPPED_ENVIRONMENT));
    if (!document.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped environment document %s", qPrintable(document.fileName()));
    QXmlStreamReader reader(&document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("option")
            && reader.attributes().value(QLatin1String("key")) == key) {
            // The first option with the key wins; its text goes into the environment as it stands.
            XEnvironment::setVar(key, reader.readElementText());
            return;
        }
    }
    // A malformed document ends here too, since the reader counts as at its end after an error.
    qFatal("the shipped environment document has no key %s", qPrintable(key));
}

void TestProgram::openUrl(const QUrl &url)
{
    m_openedUrls.append(url);
    Q_EMIT openedUrlsChanged();
}
