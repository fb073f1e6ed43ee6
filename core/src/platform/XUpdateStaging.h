#pragma once

#include "MovrelGlobal.h"

#include <QString>

// The private folders beside an installation in which updates are prepared: hidden,
// named after the installation (".<folder>-update-" and six random characters) and
// marked inside as the program's own, so that clean-up never takes a folder of the
// user's that merely looks like one.
class MOVREL_EXPORT XUpdateStaging
{
public:
    XUpdateStaging() = delete;

    // Inside every staging folder from the moment it exists.
    static constexpr char MarkerName[] = ".update-staging";

    // A new marked staging folder beside installRoot, readable by this user only; empty
    // when it cannot be made, with the reason in error.
    static QString create(const QString &installRoot, QString *error);
    // Removes a staging folder, its marker last, so that a removal cut short leaves a
    // folder that is still recognised, or an empty one. False for a folder without the
    // marker, which is left as it is.
    static bool remove(const QString &folder);
    // Removes the staging folders that interrupted installations left beside installRoot.
    static void removeStale(const QString &installRoot);
};
