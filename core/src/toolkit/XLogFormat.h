#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// How the framework's message handler turns one message into one log line.
class MOVREL_EXPORT XLogFormat
{
public:
    XLogFormat() = delete;

    // The Qt message pattern in force while the framework runs: level letter, time,
    // the category when it is not "default", the message.
    static const char *messagePattern();

    // "[URGENT]" messages go to the log file only; "[FATAL]" and "[URGENT]" ones are
    // on disk before the logging call returns.
    static bool isUrgent(const QString &message);
    static bool isFatal(const QString &message);

    // The message with the values of secrets masked as "***": query and form values named
    // key, token, token_auth or signature, the same names as JSON members, and header
    // lines whose name is one of them or ends in "-Key". No secret reaches a log line.
    static QString redact(const QString &message);

    // The source location as "File.cpp:12 Class::function", empty without a file name.
    static QString location(const QMessageLogContext &context);
    // The message with its location: in place of every "{*}", or in front of messages
    // other than info ones. Marks that cannot be filled are removed.
    static QString decorate(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // The decorated message formatted with the current message pattern, in UTF-8.
    static QByteArray line(QtMsgType type, const QMessageLogContext &context, const QString &decorated);
};
