#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVersionNumber>

class QCoreApplication;
class QTranslator;

// One variable of the environment table, as XEnvironment::varRef hands it out: reads
// and writes go through the table's lock, so it may be kept and used on any thread.
class MOVREL_EXPORT XEnvironmentVariable
{
public:
    explicit XEnvironmentVariable(const QString &key);
    XEnvironmentVariable(const XEnvironmentVariable &) = default;
    // Assigning writes the table; it never rebinds the handle to another key.
    XEnvironmentVariable &operator=(const XEnvironmentVariable &) = delete;

    QString key() const;
    QVariant value() const;
    operator QVariant() const;
    XEnvironmentVariable &operator=(const QVariant &value);

private:
    QString m_key;
};

// The framework's process environment: the variables of the environment documents,
// the application's version and its home folder.
//
// Environment documents are read in this order, each overriding the keys it holds:
// ":/<env>.env", ":/XEnvironment.env" and ":/<env>Override.env" from the resources,
// then "<env>.env" next to the executable and in the home folder.
//
// Call initialize() first; the lookups are safe from any thread after that.
class MOVREL_EXPORT XEnvironment
{
public:
    XEnvironment() = delete;

    // Names the organisation and the application, reads the resource documents and
    // settles the version (the argument, else the ":<app>.version" or ":<env>.version"
    // resource); runs initializeApplication() too when the application object exists.
    // Only the first call does anything.
    static void initialize(const QString &envName, const QString &appName, const QString &version);
    // Reads the documents beside the executable and in the home folder, starts the
    // logger (named after the application unless a name is given), installs the sealed
    // settings format, resolves the interface language and loads ":/translations".
    // Once per process.
    static void initializeApplication(QCoreApplication *application, const QString &loggerName = {});

    // Variables
    static QVariant var(const QString &key);
    static bool hasVar(const QString &key);
    static void setVar(const QString &key, const QVariant &value);
    // The variable for reading and writing; an absent key is added with an invalid value.
    static XEnvironmentVariable varRef(const QString &key);
    static void loadVars(const QString &path);
    // key + "." + the select key's value (as "ota.api.china" for "server.location" =
    // "china") when both exist, else the key itself.
    static QVariant varChoice(const QString &key, const QString &selectKey);
    // The first that exists of key.<manufacturer>.<model>, key.<chip> shortened step by
    // step at its last "." (the chip word is "soc.<manufacturer>.<model>"),
    // key.<platform>.<architecture>, key.<platform> and key.
    static QVariant varDeviceChoice(const QString &key);
    // The user setting "Environment/<key>" when it is set (even empty), else the
    // variable, else the default.
    static QVariant varSetting(const QString &key, const QVariant &defaultValue = {});
    static QVariant varDeviceSetting(const QString &key);

    // Names and version
    static QString envName();
    static QString appName();
    static QString versionName();
    static QVersionNumber versionNumber();
    // The version of a code major * 1000000 + minor * 10000 + micro * 100 + build.
    static QVersionNumber versionNumber(int code);
    static int versionCode();
    static int versionCode(const QVersionNumber &version);

    // Folders: the home folder holds the settings, the "log" folder, the home
    // environment document and the data folder ("<home>/data", not created here).
    static QString homeDirPath();
    static QString dataDirPath();
    static QString applicationDirPath();

    // Languages: the interface language settled at start-up ("en", "de", "zh_TW", or a
    // system name such as "en_US"), and the translation files "<prefix>_<language>.qm"
    // of a folder, installed on the application, English beneath the language.
    static QString uiLanguage();
    static QList<QTranslator *> loadTranslations(const QString &folder);
    // Removes the translators from the application and deletes them later.
    static void unloadTranslations(const QList<QTranslator *> &translators);
};
