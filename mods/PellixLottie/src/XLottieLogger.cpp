/*
 * Writes both levels through qWarning, so only the prefix tells errors from warnings.
 */
#include "XLottieLogger.h"

#include <QDebug>

void XLottieLogger::log(Level level, const QString &message, const QByteArray &json) const
{
    const char *prefix = level == Level::Error ? "[FAIL] lottie error:" : "[FAIL] lottie:";
    qWarning().noquote() << prefix << message << ":" << QString::fromUtf8(json);
}
