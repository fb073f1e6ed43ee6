#pragma once

#include "MovrelGlobal.h"

class QObject;

// Offers an intent (a QML object with a writable "handled" property) to a target item
// and its ancestors: each one that declares the signal intent(QVariant) gets it, until
// one sets "handled" to a non-zero value. GUI thread only.
class MOVREL_EXPORT MovrelIntents
{
public:
    MovrelIntents() = delete;

    // The "handled" value that stopped the intent; 0 when nobody handled it or the
    // intent has no writable "handled" property. A null target starts at the intent.
    static int deliver(QObject *intent, QObject *target);

private:
    static QObject *parentOf(QObject *object);
};
