#pragma once

#include <QStringList>
#include <QtGlobal>

namespace SereluxTest {

// Collects every message logged while it lives, for checks on what a log line holds
// or how often it was written. One at a time; any thread may log into it.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList messages() const;
    // The messages that start with the text.
    QStringList messages(const QString &prefix) const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous = nullptr;
};

} // namespace SereluxTest
