// The user-interface language and the translations of XEnvironment.
#include "XEnvironment.h"

#include "XEnvironment_p.h"
#include "XPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString LanguageKey = QStringLiteral("language");
const QString English = QStringLiteral("en");
// What the language page stores for "follow the system"; it normally removes the key instead.
const QString DeviceLanguage = QStringLiteral("devicelanguage");

// The file name prefixes ("Serelux_", "Movrel_") of the translation files in a folder.
QStringList translationPrefixes(const QString &folder)
{
    // The cut is made at the first "_" and keeps it, so "Movrel_de.qm" and "Movrel_zh_TW.qm" yield
    // "Movrel_" once. A name without "_", such as "de.qm", yields the empty prefix, and the later
    // load then asks for the bare language.
    QStringList prefixes;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files | QDir::Readable);
    for (const QString &file : files) {
        const qsizetype separator = file.indexOf(QLatin1Char('_'));
        const QString prefix = separator < 0 ? QString() : file.left(separator + 1);
        if (!prefixes.contains(prefix))
            prefixes.append(prefix);
    }
    return prefixes;
}

} // namespace

QString XEnvironmentPrivate::systemLanguage(const QLocale &locale)
{
    // Hong Kong would otherwise give "zh_HK", and a search for that name does not reach a "zh_TW"
    // file.
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalHanScript)
        return QStringLiteral("zh_TW");
    return locale.name();
}

void XEnvironmentPrivate::updateLanguage()
{
    // The system's language is written back to the table when no document names one, whereas the
    // user's choice further down goes only to uiLanguage; the two can therefore differ.
    QString language = variables.value(LanguageKey).toString();
    if (language.isEmpty()) {
        language = systemLanguage(QLocale());
        variables.setValue(LanguageKey, language);
    }

    // A default QSettings finds its store by the organisation and application names, so both must
    // be set before this runs.
    QSettings settings;
    if (XPlatform::isSupported(XPlatform::PlatformUserLanguage)) {
        const QString chosen = settings.value(LanguageKey).toString();
        if (!chosen.isEmpty() && chosen != DeviceLanguage)
            language = chosen;
    } else {
        settings.remove(LanguageKey);
    }
    uiLanguage = language;
}

QList<QTranslator *> XEnvironmentPrivate::loadTranslations(const QString &folder)
{
    // A folder with no translation files returns before the fallback below, so it cannot change
    // the interface language.
    const QStringList prefixes = translationPrefixes(folder);
    if (prefixes.isEmpty())
        return {};

    // English first: the language installed after it is consulted first, and English
    // fills its gaps.
    QList<QTranslator *> translators = loadTranslations(prefixes, English, folder);
    if (uiLanguage == English)
        return translators;
    const QList<QTranslator *> local = loadTranslations(prefixes, uiLanguage, folder);
    // If English loads and the language finds no file, the whole process switches: with only
    // "Movrel_en.qm" present, "fr_FR" becomes "en", and later folders load English alone. One
    // matching prefix is enough to keep the language.
    if (local.isEmpty() && !translators.isEmpty()) {
        uiLanguage = English;
        variables.setValue(LanguageKey, English);
    }
    return translators + local;
}

QList<QTranslator *> XEnvironmentPrivate::loadTranslations(const QStringList &prefixes, const QString &language,
                                                          const QString &folder)
{
    QList<QTranslator *> loaded;
    for (const QString &prefix : prefixes) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        // Qt's search cuts the name back at "_" and ".": "en_US" finds "<prefix>en.qm".
        if (translator->load(prefix + language, folder)) {
            QCoreApplication::installTranslator(translator);
            loaded.append(translator);
        } else {
            delete translator;
        }
    }
    return loaded;
}

QString XEnvironment::uiLanguage()
{
    XEnvironmentPrivate *environment = XEnvironmentPrivate::instance();
    return environment ? environment->uiLanguage : QString();
}

QList<QTranslator *> XEnvironment::loadTranslations(const QString &folder)
{
    XEnvironmentPrivate *environment = XEnvironmentPrivate::instance();
    return environment ? environment->loadTranslations(folder) : QList<QTranslator *>();
}

void XEnvironment::unloadTranslations(const QList<QTranslator *> &translators)
{
    // Removal takes effect at once, while deletion waits for the event loop; the caller must drop
    // its pointers after this call.
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        translator->deleteLater();
    }
}
