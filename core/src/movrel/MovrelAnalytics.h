#pragma once

#include "MovrelGlobal.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class XDispatch;

// The one entry point for usage analytics. Any thread posts application, view and event
// records; each is stamped with the local date-time of the call, on the caller's thread,
// and re-emitted on the shared "MovrelAnalytics" thread. Formatting, storing and sending
// belong to the back ends, which connect to the signals with Qt::DirectConnection so that
// they receive every record on that thread, in posting order.
//
// The caller's props are handed on untouched; what they mean is the back ends' business.
class MOVREL_EXPORT MovrelAnalytics : public QObject
{
    Q_OBJECT

public:
    using Factory = MovrelAnalytics *(*)();

    explicit MovrelAnalytics(QObject *parent = nullptr);
    // Emits every record still queued before it goes.
    ~MovrelAnalytics() override;

    // The process's front, made on first use by the factory (a plain front without one).
    static MovrelAnalytics *instance();
    // Only matters before the first instance().
    static void setFactory(Factory factory);

    Q_INVOKABLE void postAppStart(const QVariantMap &props = {});
    Q_INVOKABLE void postAppEnd(const QVariantMap &props = {});
    Q_INVOKABLE void postViewStart(const QString &view, const QVariantMap &props = {});
    Q_INVOKABLE void postViewEnd(const QString &view, const QVariantMap &props = {});
    Q_INVOKABLE void postEvent(const QString &category, const QString &action, const QString &desc,
                               const QVariantMap &props = {});

Q_SIGNALS:
    void appStarted(const QDateTime &startTime, const QVariantMap &props);
    // startTime is invalid when no application start was posted in this process.
    void appEnded(const QDateTime &startTime, const QDateTime &endTime, const QVariantMap &props);
    void viewStarted(const QString &view, const QDateTime &startTime, const QVariantMap &props);
    // Only for a view that was started and not yet ended.
    void viewEnded(const QString &view, const QDateTime &startTime, const QDateTime &endTime,
                   const QVariantMap &props);
    void eventFired(const QString &category, const QString &action, const QString &desc,
                    const QDateTime &time, const QVariantMap &props);

private:
    // Queues the record's emission, stamped now.
    void enqueue(std::function<void(const QDateTime &stamp)> &&record);

    QSharedPointer<XDispatch> m_dispatch;
    // Touched by the queue's tasks only.
    QDateTime m_appStartTime;
    QMap<QString, QDateTime> m_viewStartTimes;
};
