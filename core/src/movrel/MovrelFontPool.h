#pragma once

#include "MovrelGlobal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class MovrelFontInfo;

// The process-wide set of font files the application can use: the files of the system's
// font folders (found once by scan(), whose results are cached in the settings group
// "FontMap") and files loaded at run time. Loaded files are registered with Qt's font
// database while someone uses them; a family asked for before any font of it is known
// borrows the "sans-serif" substitutes meanwhile. GUI thread only.
// Internal to the library; exported only so that its tests can reach it.
class MOVREL_EXPORT MovrelFontPool
{
public:
    using Entries = QList<MovrelFontInfo *>;
    // Called before each font file the scan has to open, so long work stays responsive.
    using BeforeRead = std::function<void()>;

    MovrelFontPool();
    ~MovrelFontPool();

    MovrelFontPool(const MovrelFontPool &) = delete;
    MovrelFontPool &operator=(const MovrelFontPool &) = delete;

    static MovrelFontPool *instance();

    void scan(const BeforeRead &beforeRead = {});

    // The entries of the family the caller now uses, each counted once for it; empty when
    // it got a substitution or nothing.
    Entries acquire(const QString &name, const QUrl &url, bool fallback);
    Entries retain(const QString &family, bool fallback);
    void release(const QString &family, bool fallback);

    bool contains(const QString &family, const QString &style) const;
    Entries peek(const QString &family) const;
    QStringList families(bool systemOnly) const;

    static void addSubstitution(const QString &family);
    static void removeSubstitution(const QString &family);

    // The family and style names of a font file; false when it is not a readable font.
    static bool readFace(const QString &path, QString *family, QString *style);

private:
    MovrelFontInfo *add(std::unique_ptr<MovrelFontInfo> info);
    Entries acquireFile(const QString &name, const QUrl &url, bool fallback);
    static void giveSansSerifSubstitutes(const QString &family);

    // Per family, in the order the entries arrived.
    std::multimap<QString, std::unique_ptr<MovrelFontInfo>> m_fonts;
    QMap<QString, int> m_substitutions;
};
