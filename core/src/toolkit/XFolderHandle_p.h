#pragma once

#include <QString>
#include <QStringView>

class QFile;

// An open folder reached from a root one name at a time without following symbolic links
// (each step an openat with O_NOFOLLOW and O_DIRECTORY), and the files of that folder
// opened, renamed and removed through it. A folder swapped for a link between a check and
// a write can then not lead the write anywhere else: the step onto the link fails. The
// root itself is the caller's and is opened as it is.
class XFolderHandle
{
public:
    // The folder of filePath, which must lie below root by its text (no "." or ".."
    // part); its name within the folder goes to *name. With create, missing folders on
    // the way are made.
    static XFolderHandle ofFile(const QString &root, const QString &filePath, bool create, QString *name);

    XFolderHandle() = default;
    XFolderHandle(XFolderHandle &&other) noexcept;
    XFolderHandle &operator=(XFolderHandle &&other) noexcept;
    XFolderHandle(const XFolderHandle &) = delete;
    XFolderHandle &operator=(const XFolderHandle &) = delete;
    ~XFolderHandle();

    bool isValid() const { return m_fd >= 0; }

    // The file for reading and writing (made when missing, never truncated), unbuffered;
    // null when it cannot be opened or is a link.
    QFile *openFile(const QString &name) const;
    // Both names in this folder; replaces an existing file of the new name.
    bool rename(const QString &from, const QString &to) const;
    bool remove(const QString &name) const;

private:
    explicit XFolderHandle(int fd);

    int m_fd = -1;
};
