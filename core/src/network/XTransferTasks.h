#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

// What the file download, the file upload and the archive download share: the tags of their steps, each on a
// queue of its own, and the one-shot form that calls back once and lets the transfer go.
namespace XTransferTasks {

// Stopping a transfer removes every pending step whose tag starts with the prefix.
inline const QString Prefix = QStringLiteral("download.");
inline const QString StartTag = QStringLiteral("download.start");
inline const QString StopTag = QStringLiteral("download.stop");
// A step that goes on once a check made elsewhere has answered.
inline const QString ResumeTag = QStringLiteral("download.resume");

using Callback = std::function<void(int error, const QString &reason)>;

// Calls back with 0 and an empty reason on completion, or with the failure, on the
// context's thread (the transfer's own when there is no context). Only the first result
// counts: the transfer is deleted after it.
template <typename Transfer, typename... CompletedArgs>
void callBackOnce(Transfer *transfer, void (Transfer::*completed)(CompletedArgs...),
                  void (Transfer::*failed)(int, const QString &), QObject *context, Callback callback)
{
    QObject *receiver = context ? context : transfer;
    auto reported = std::make_shared<bool>(false);
    const auto report = [transfer, callback = std::move(callback), reported](int error, const QString &reason) {
        if (std::exchange(*reported, true))
            return;
        if (callback)
            callback(error, reason);
        transfer->deleteLater();
    };
    QObject::connect(transfer, completed, receiver, [report](CompletedArgs...) { report(0, {}); });
    QObject::connect(transfer, failed, receiver, report);
}

} // namespace XTransferTasks
