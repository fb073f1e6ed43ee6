#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// The pending-hits file: one hit per line, only ever appended to. An upload first moves it
// to the same name with ".old" appended, so that new hits go to a fresh file meanwhile;
// the ".old" file shrinks as batches are accepted. Both outlive the process, so hits
// survive restarts until the server took them. For one thread only.
class MOVREL_EXPORT XAnalyticsHitFile
{
public:
    explicit XAnalyticsHitFile(const QString &path);

    XAnalyticsHitFile(const XAnalyticsHitFile &) = delete;
    XAnalyticsHitFile &operator=(const XAnalyticsHitFile &) = delete;

    QString path() const { return m_file.fileName(); }
    QString oldPath() const;

    // Writes the line at the end of the file and flushes it, opening the file (and making
    // its folder) first when needed. A file that cannot be opened loses the line, with a
    // warning; the next line tries again.
    void append(const QByteArray &line);

    // The file to upload next: a ".old" file left by an earlier upload or run comes first;
    // otherwise the log file, moved to the ".old" name. Empty when there is no file at all.
    QString take();

    // Closes the file and removes it with its ".old" hand-over file.
    void discard();
    static void discard(const QString &path);

    // The lines of a file to upload, split at every line feed; the piece after the last
    // one (empty in a whole file) is the last element. Empty when it cannot be read.
    static QList<QByteArray> load(const QString &path);
    // Replaces the file with the lines, each ended by a line feed. Empty lines are never
    // sent, so they are left out rather than piling up at the end of the file.
    static bool rewrite(const QString &path, const QList<QByteArray> &lines);

private:
    QFile m_file;
};
