#pragma once

#include "MovrelGlobal.h"

#include <QString>

#include <memory>

class QFile;

// A private folder beside an installation in which an update is prepared: hidden, named
// after the installation (".<folder>-update-" and six random characters) and marked
// inside as the program's own, so that clean-up never takes a folder of the user's that
// merely looks like one.
//
// The marker also carries an advisory lock (flock) for as long as the folder is in use.
// Two copies of one installation can run at once (started twice, or one installation
// shared by two accounts), and one copy's clean-up must not take the folder that the
// other is filling or putting in place: clean-up takes only the folders whose lock it
// gets, those of installations that were killed or cut off.
class MOVREL_EXPORT XUpdateStaging
{
public:
    // Inside every staging folder from the moment it exists.
    static constexpr char MarkerName[] = ".update-staging";

    // A new marked staging folder beside installRoot, readable by this user only and
    // locked by the object returned; not valid when it cannot be made, with the reason in
    // error.
    static XUpdateStaging create(const QString &installRoot, QString *error);
    // Removes the staging folders beside installRoot that no installation holds: those
    // that interrupted installations left.
    static void removeStale(const QString &installRoot);

    XUpdateStaging();
    XUpdateStaging(XUpdateStaging &&other) noexcept;
    XUpdateStaging &operator=(XUpdateStaging &&other) noexcept;
    XUpdateStaging(const XUpdateStaging &) = delete;
    XUpdateStaging &operator=(const XUpdateStaging &) = delete;
    // Lets go of the lock and leaves the folder as it is.
    ~XUpdateStaging();

    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The open marker that holds the lock. The lock belongs to the open file, not to a
    // process: a process that gets a duplicate of this descriptor holds the folder too,
    // until it ends, even after this object is gone.
    int lockDescriptor() const;

    // Removes the folder, its marker last, so that a removal cut short leaves a folder
    // that is still recognised, or an empty one; then lets go of it.
    bool remove();

private:
    XUpdateStaging(QString path, std::unique_ptr<QFile> marker);
    // The folder locked for this object; not valid for a folder without the marker or
    // one that another installation holds.
    static XUpdateStaging lockUnused(const QString &folder);

    QString m_path;
    std::unique_ptr<QFile> m_marker;
};
