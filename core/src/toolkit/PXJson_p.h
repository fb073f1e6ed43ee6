#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace PXJson {

// Whether a parse-error warning may quote the text that failed. Decrypted
// secrets must never reach the log, so their readers leave it out.
enum class FailedText { Logged, Withheld };

QJsonValue parse(const QByteArray &bytes, FailedText failedText);

} // namespace PXJson
