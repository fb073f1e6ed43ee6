#pragma once

#include <QByteArray>
#include <QString>

// Turns what goes wrong with an animation into warnings: errors say why a file was not
// built, other messages name what the renderer leaves out of a file it did build. The
// renderer itself reports nothing, so the element feeds this with what it finds when
// it checks a file around the renderer (see XLottieJson).
class XLottieLogger
{
public:
    enum class Level { Warning, Error };

    // "[FAIL] lottie error: <message> : <json>" at the error level, "[FAIL] lottie: ..."
    // otherwise; json is the fragment of the file the message is about.
    void log(Level level, const QString &message, const QByteArray &json) const;
};
