/*
 * Holds one process-wide environment: variables read from .env documents, the version, the folder
 * paths and the log output. initialize() builds the single instance and settles names and version;
 * initializeApplication() completes it with the documents on disk, the logger, settings,
 * translations and crash handling. That order matters, because the home folder depends on the
 * application name and on a variable, and the log and crash folders lie inside it. The static
 * accessors reach the instance through d() and allow for its absence. Once the logger is
 * installed, Qt messages go through XMessageHandler() to log(), which writes the line and may pass
 * the message on to the previous handler.
 */
#include "XEnvironment.h"

#include "PX.h"
#include "XCrashDump.h"
#include "XDispatch.h"
#include "XEnvironment_p.h"
#include "XLogFormat.h"
#include "XPlatform.h"
#include "XSealedSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

const QString OrganizationName = QStringLiteral("Corvane");
const QString UnknownVersion = QStringLiteral("0.0.0.1");
const QString SettingsGroup = QStringLiteral("Environment/");
const QString SharedHomeKey = QStringLiteral("movrel.shared-home-data");
const QString LoggerQueueName = QStringLiteral("XLogger");

// The shared home folder is for every account of the group, never for everyone.
constexpr QFile::Permissions SharedHomePermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
    | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::WriteGroup
    | QFile::ExeGroup;

// An environment named Demo with the suffix Override gives DemoOverride.env; without a suffix,
// Demo.env.
QString documentName(const QString &envName, const QString &suffix = {})
{
    return envName + suffix + QStringLiteral(".env");
}

QString resourceVersion(const QString &name)
{
    return QString::fromUtf8(PX::loadData(QStringLiteral(":") + name + QStringLiteral(".version")));
}

QString settleVersion(const QString &given, const QString &appName, const QString &envName)
{
    // The first text that is not empty wins, whether or not it parses as a version. Both resources
    // are read before the loop starts, even when a version was given.
    for (const QString &candidate : {given, resourceVersion(appName), resourceVersion(envName)}) {
        if (!candidate.isEmpty())
            return candidate;
    }
    qWarning("[FAIL] app version is unknown");
    return UnknownVersion;
}

XEnvironmentDevice thisDevice()
{
    return {XPlatform::deviceManufacturer(), XPlatform::deviceModel(), XPlatform::platform(),
            QSysInfo::buildCpuArchitecture()};
}

QString resolveHomeDirPath()
{
    if (!XPlatform::isSupported(XPlatform::PlatformPersistentStorage))
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Asks for the device choice, not for a stored setting: the settings are installed inside the
    // home folder, so its path has to be known first.
    if (!XEnvironment::varDeviceChoice(SharedHomeKey).toBool())
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (PX::makePath(shared))
        QFile::setPermissions(shared, SharedHomePermissions);
    // Returned even when the folder could not be made or its permissions not set; callers get no
    // sign of it here.
    return shared;
}

XEnvironmentPrivate *d()
{
    return XEnvironmentPrivate::instance();
}

} // namespace

// XEnvironmentVariable

XEnvironmentVariable::XEnvironmentVariable(const QString &key)
    : m_key(key)
{
}

QString XEnvironmentVariable::key() const
{
    return m_key;
}

// Looked up anew on every call, so a reference sees changes made after it was obtained.
QVariant XEnvironmentVariable::value() const
{
    return XEnvironment::var(m_key);
}

XEnvironmentVariable::operator QVariant() const
{
    return value();
}

XEnvironmentVariable &XEnvironmentVariable::operator=(const QVariant &value)
{
    XEnvironment::setVar(m_key, value);
    return *this;
}

// XEnvironmentPrivate

XEnvironmentPrivate::XEnvironmentPrivate(const QString &name)
    : envName(name)
{
    qSetMessagePattern(QString::fromLatin1(XLogFormat::messagePattern()));
    // Only built-in resources are read here. The documents on disk have to wait, since finding the
    // home folder asks this very instance for a variable.
    load(QStringLiteral(":/") + documentName(envName));
    load(QStringLiteral(":/") + documentName(QStringLiteral("XEnvironment")));
    load(QStringLiteral(":/") + documentName(envName, QStringLiteral("Override")));
}

XEnvironmentPrivate::~XEnvironmentPrivate()
{
    if (m_logger) {
        // Qt's default handler is put back before the writer goes, so later messages are not sent
        // to a writer that no longer exists.
        qInstallMessageHandler(nullptr);
        m_logger.reset();
    }
}

XEnvironmentPrivate *XEnvironmentPrivate::instance()
{
    return PX::singleton<XEnvironmentPrivate>();
}

void XEnvironmentPrivate::load(const QString &path)
{
    variables.load(path);
}

void XEnvironmentPrivate::initLogger(const QString &name)
{
    const QString folder = XEnvironment::homeDirPath() + QStringLiteral("/log");
    // Made before the handler is installed, so the first message to arrive already finds a writer.
    m_logger = std::make_unique<XLogWriter>(folder, name.toUtf8(), XDispatch::global(LoggerQueueName));
    m_previousHandler = qInstallMessageHandler(XMessageHandler);
}

bool XEnvironmentPrivate::hasLogger() const
{
    return m_logger != nullptr;
}

void XEnvironmentPrivate::log(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Redacted before anything else, so the log and the previous handler both receive only the
    // redacted text.
    const QString message = XLogFormat::redact(text);
    const bool urgent = XLogFormat::isUrgent(message);
    const QString decorated = XLogFormat::decorate(type, context, message);
    const bool immediate = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    // The type decides whether a line is immediate, the text whether it is synchronous: a plain
    // warning is immediate, and synchronous only if its text counts as urgent or fatal.
    writeLog(XLogFormat::line(type, context, decorated), immediate, urgent || XLogFormat::isFatal(message));
    // Urgent messages go to the writer alone.
    if (!urgent && m_previousHandler)
        m_previousHandler(type, context, decorated);
}

void XEnvironmentPrivate::writeLog(const QByteArray &line, bool immediate, bool synchronous)
{
    if (m_logger)
        m_logger->write(line, immediate, synchronous);
}

void XMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (XEnvironmentPrivate *environment = d())
        environment->log(type, context, message);
}

// XEnvironment: start-up

void XEnvironment::initialize(const QString &envName, const QString &appName, const QString &version)
{
    // A second call changes nothing: its names and version are ignored.
    if (d())
        return;
    // Set first, because QStandardPaths and QSettings derive their locations from these two names.
    QCoreApplication::setOrganizationName(OrganizationName);
    QCoreApplication::setApplicationName(appName);
    XEnvironmentPrivate *environment =
        PX::singleton<XEnvironmentPrivate>([&envName] { return new XEnvironmentPrivate(envName); });

    environment->version = QVersionNumber::fromString(settleVersion(version, appName, envName));
    // Taken from the parsed number, so trailing text is lost: 1.2.3-beta becomes 1.2.3.
    QCoreApplication::setApplicationVersion(environment->version.toString());

    // Without an application object the start-up stops here, and initializeApplication() has to be
    // called once there is one.
    if (QCoreApplication *application = QCoreApplication::instance())
        initializeApplication(application, {});
}

void XEnvironment::initializeApplication(QCoreApplication *, const QString &loggerName)
{
    XEnvironmentPrivate *environment = d();
    if (!environment)
        qFatal("[FATAL] must call XEnvironment::initialize first");
    // The logger marks a finished start-up, so a repeated call returns here and its logger name
    // has no effect.
    if (environment->hasLogger())
        return;

    // Loaded before the first homeDirPath() call below, so this document can still decide whether
    // the home folder is shared; the one inside the home folder comes too late for that.
    environment->load(applicationDirPath() + QLatin1Char('/') + documentName(environment->envName));
    environment->load(homeDirPath() + QLatin1Char('/') + documentName(environment->envName));
    environment->initLogger(loggerName.isEmpty() ? appName() : loggerName);

    if (XPlatform::isSupported(XPlatform::PlatformPersistentStorage))
        XSealedSettings::install(homeDirPath());
    environment->updateLanguage();
    environment->loadTranslations(QStringLiteral(":/translations"));

    const QByteArray crashReport = XCrashDump::initialize(homeDirPath() + QStringLiteral("/crash"));
    // Needs the logger set up above. The report goes straight to the writer, not through log() and
    // the previous handler.
    if (!crashReport.isEmpty())
        environment->writeLog(crashReport, true, false);
}

// XEnvironment: variables

QVariant XEnvironment::var(const QString &key)
{
    XEnvironmentPrivate *environment = d();
    return environment ? environment->variables.value(key) : QVariant();
}

bool XEnvironment::hasVar(const QString &key)
{
    XEnvironmentPrivate *environment = d();
    return environment && environment->variables.contains(key);
}

void XEnvironment::setVar(const QString &key, const QVariant &value)
{
    if (XEnvironmentPrivate *environment = d())
        environment->variables.setValue(key, value);
}

XEnvironmentVariable XEnvironment::varRef(const QString &key)
{
    if (XEnvironmentPrivate *environment = d())
        environment->variables.insertIfAbsent(key);
    return XEnvironmentVariable(key);
}

void XEnvironment::loadVars(const QString &path)
{
    if (XEnvironmentPrivate *environment = d())
        environment->load(path);
}

QVariant XEnvironment::varChoice(const QString &key, const QString &selectKey)
{
    XEnvironmentPrivate *environment = d();
    return environment ? environment->variables.choice(key, selectKey) : QVariant();
}

QVariant XEnvironment::varDeviceChoice(const QString &key)
{
    XEnvironmentPrivate *environment = d();
    return environment ? environment->variables.deviceChoice(key, thisDevice()) : QVariant();
}

QVariant XEnvironment::varSetting(const QString &key, const QVariant &defaultValue)
{
    const QVariant setting = QSettings().value(SettingsGroup + key);
    if (setting.isValid())
        return setting;
    XEnvironmentPrivate *environment = d();
    // Presence is tested apart from the value, so a variable that exists but is empty still wins
    // over the default.
    if (environment && environment->variables.contains(key))
        return environment->variables.value(key);
    return defaultValue;
}

QVariant XEnvironment::varDeviceSetting(const QString &key)
{
    const QVariant setting = QSettings().value(SettingsGroup + key);
    // A stored setting replaces the whole choice and is returned as it is, without regard to the
    // device.
    return setting.isValid() ? setting : varDeviceChoice(key);
}

// XEnvironment: names and version

QString XEnvironment::envName()
{
    XEnvironmentPrivate *environment = d();
    return environment ? environment->envName : QString();
}

QString XEnvironment::appName()
{
    return QCoreApplication::applicationName();
}

QString XEnvironment::versionName()
{
    return QCoreApplication::applicationVersion();
}

QVersionNumber XEnvironment::versionNumber()
{
    XEnvironmentPrivate *environment = d();
    return environment ? environment->version : QVersionNumber();
}

QVersionNumber XEnvironment::versionNumber(int code)
{
    // Undoes versionCode(): 1020304 gives 1, 2, 3 and 4. The result has four segments even when
    // the last are zero, so 1020000 gives 1.2.0.0.
    return QVersionNumber({(code / 1000000) % 100, (code / 10000) % 100, (code / 100) % 100, code % 100});
}

int XEnvironment::versionCode()
{
    return versionCode(versionNumber());
}

int XEnvironment::versionCode(const QVersionNumber &version)
{
    return version.segmentAt(0) * 1000000 + version.segmentAt(1) * 10000 + version.segmentAt(2) * 100
        + version.segmentAt(3);
}

// XEnvironment: folders

QString XEnvironment::homeDirPath()
{
    // Computed once; what a later environment document says does not move it.
    static const QString home = resolveHomeDirPath();
    // The first call must follow initialize(): before it the sharing variable cannot be found, and
    // the unshared path would be kept for the rest of the run.
    return home;
}

QString XEnvironment::dataDirPath()
{
    return homeDirPath() + QStringLiteral("/data");
}

QString XEnvironment::applicationDirPath()
{
    return XPlatform::applicationDirPath();
}
