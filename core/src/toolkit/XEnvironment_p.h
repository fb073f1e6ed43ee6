#pragma once

#include "XEnvironmentVariables.h"
#include "XLogWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVersionNumber>

#include <memory>

class QLocale;
class QTranslator;

// The message handler the framework installs: every message of the process becomes
// a line of the log file and still reaches the previous handler, except "[URGENT]" ones.
void XMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// The process-wide state behind XEnvironment; made by XEnvironment::initialize and
// deleted as the application object goes.
class XEnvironmentPrivate
{
public:
    explicit XEnvironmentPrivate(const QString &envName);
    // Puts Qt's default handler back, then flushes and closes the log.
    ~XEnvironmentPrivate();

    XEnvironmentPrivate(const XEnvironmentPrivate &) = delete;
    XEnvironmentPrivate &operator=(const XEnvironmentPrivate &) = delete;

    // Null before initialize() and after the application object is gone.
    static XEnvironmentPrivate *instance();

    void load(const QString &path);

    // Logger
    void initLogger(const QString &name);
    bool hasLogger() const;
    void log(QtMsgType type, const QMessageLogContext &context, const QString &text);
    void writeLog(const QByteArray &line, bool immediate, bool synchronous);

    // Languages: the user's choice, else the environment's "language", else the system's.
    static QString systemLanguage(const QLocale &locale);
    void updateLanguage();
    QList<QTranslator *> loadTranslations(const QString &folder);
    QList<QTranslator *> loadTranslations(const QStringList &prefixes, const QString &language,
                                          const QString &folder);

    const QString envName;
    XEnvironmentVariables variables;
    QVersionNumber version;
    QString uiLanguage;

private:
    QtMessageHandler m_previousHandler = nullptr;
    std::unique_ptr<XLogWriter> m_logger;
};
