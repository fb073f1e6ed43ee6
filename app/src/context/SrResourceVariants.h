#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QScreen;

// The theme- and language-specific variants of the program's resource files
// ("<folder>+<theme>/+<language>/<name>"), and the settings they depend on.
class SrResourceVariants
{
public:
    // The stored value that makes the interface follow the system's language.
    static inline const QString DeviceLanguage = QStringLiteral("devicelanguage");

    SrResourceVariants() = delete;

    // The variant of the URL for the theme and the interface language that
    // exists, else the theme's own variant ("<folder>+<theme>/<name>"), else the
    // URL as given. A relative URL names a resource.
    static QUrl urlSelect(const QUrl &url, const QString &theme);

    // The stored interface language; DeviceLanguage when none is stored.
    static QString appLanguage();
    static void setAppLanguage(const QString &language);

    // The QML file selector words: "xhdpi" on a high-density screen, then the theme.
    static void appendSelectorWords(QStringList &words, const QScreen *screen, const QString &theme);
};
