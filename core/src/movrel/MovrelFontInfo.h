#pragma once

#include "MovrelGlobal.h"

#include <QString>
#include <QUrl>

// One font file known to the font pool. Files found by the system scan are shared by
// the whole process and never counted; files loaded at run time are registered with
// Qt's application font database and counted by the fonts that use them.
// Internal to the library; exported only so that its tests can reach it.
class MOVREL_EXPORT MovrelFontInfo
{
public:
    MovrelFontInfo(int id, const QString &family, const QString &style, const QUrl &url, bool system);
    // Takes the file out of Qt's font database again when it was registered.
    ~MovrelFontInfo();

    MovrelFontInfo(const MovrelFontInfo &) = delete;
    MovrelFontInfo &operator=(const MovrelFontInfo &) = delete;

    // Counting applies only to registered files that the scan did not find.
    void retain();
    // True when the last reference is gone; the pool then deletes the entry.
    bool release();

    int id = -1;
    QString family;
    QString style;
    QUrl url;
    bool system = false;
    int refcount = 1;

private:
    bool isCounted() const;
};
