#include "GuiThreadTestLog.h"

#include "XThreadHandOver.h"

#include <QCoreApplication>
#include <QThread>

namespace {

QtMessageHandler testLog = nullptr;

const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

void handOver(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (type == QtFatalMsg || !application || QThread::currentThread() == application->thread()) {
        testLog(type, context, message);
        return;
    }
    // The context's texts need not outlive this call. On the GUI thread the message takes
    // the handler in place then: this one, or Qt's own once the tests have stopped logging.
    // Carried: Qt's event queue orders the copies of the texts, unseen by the thread sanitizer.
    QMetaObject::invokeMethod(
        application,
        XThreadHandOver::Carried([type, file = QByteArray(context.file), line = context.line,
                                  function = QByteArray(context.function), category = QByteArray(context.category),
                                  message] {
            qt_message_output(type, QMessageLogContext(orNull(file), line, orNull(function), orNull(category)),
                              message);
        }),
        Qt::QueuedConnection);
}

} // namespace

void GuiThreadTestLog::install()
{
    if (!testLog)
        testLog = qInstallMessageHandler(&handOver);
}
