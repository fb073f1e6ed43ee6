#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program from running for the same user. The lock file
// sits in the user's runtime folder: in a folder shared by every user, another user
// could take the name first and keep this user's program from starting.
class SrInstanceLock
{
public:
    // folder defaults to the user's runtime folder.
    explicit SrInstanceLock(const QString &folder = QString());

    // Waits up to 500 ms for an instance that is still closing down, for example the
    // one that restarted the program for a new theme or language.
    bool tryLock();
    QString filePath() const { return m_filePath; }

private:
    QString m_filePath;
    QLockFile m_lock;
};
