#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <atomic>
#include <functional>
#include <type_traits>
#include <utility>

class QIODevice;
class QObject;

// The framework's free-standing helpers: text forms of values, lenient JSON access,
// whole-file input and output, URLs, digests, sealed settings values, identifiers and
// the process-wide singletons. Only static functions; never instantiated.
class MOVREL_EXPORT PX
{
public:
    PX() = delete;

    // Set by another thread to stop a long digest; read before every piece.
    using CancelFlag = std::atomic_bool;
    // Receives the fraction done (or the byte count when the size is unknown).
    using Progress = std::function<void(double)>;
    using Cleanup = void (*)();

    // Booleans, colours and date-times
    static bool isNone(QStringView text);
    static QString formatBool(bool value);
    static bool toBool(QStringView text);
    static QString formatColor(const QColor &color);
    static QColor toColor(QStringView text);
    static QColor blendColor(const QColor &fg, const QColor &bg, double f, double a = 1.0);
    static QColor blendColor(const QColor &color, double a);
    static QString formatDateTime(const QDateTime &dateTime, const QTimeZone &timeZone);
    static QDateTime toDateTime(QStringView text);

    // Durations in milliseconds as clock text ("1:02:03.004")
    static QString formatDuration(qint64 duration, int step_ms = 0, bool fixedFormat = false);
    static qint64 toDuration(QStringView text);

    // Lenient accessors for JSON received from servers and files
    static bool optBool(const QJsonValue &value, bool def = false);
    static int optInt(const QJsonValue &value, int def = 0);
    static qint64 optInt64(const QJsonValue &value, qint64 def = 0);
    static double optDouble(const QJsonValue &value, double def = 0.0);
    static QString optString(const QJsonValue &value, const QString &def = {});
    static QColor optColor(const QJsonValue &value, const QColor &def = {});
    static QDateTime optDateTime(const QJsonValue &value, const QDateTime &def = {});
    static QByteArray optBinary(const QJsonValue &value);

    // JSON values and quoted literals as text
    static QByteArray toByteArray(const QJsonArray &array, bool indented = false);
    static QByteArray toByteArray(const QJsonObject &object, bool indented = false);
    static QByteArray formatJsonValue(const QJsonValue &value, bool indented = false);
    static QJsonValue toJsonValue(QStringView text);
    static QJsonValue toJsonValue(const QByteArray &bytes);
    static QString toStringLiteral(QStringView text, QChar quote = u'"');
    static QString fromStringLiteral(QStringView text);

    // URLs
    static QUrl adjustUrl(const QUrl &url, bool removeQuery = true, bool removeFragment = true);
    static QUrl baseUrl(const QUrl &url, bool isDir = false);
    static QUrl relativeUrl(const QUrl &url, const QUrl &base);
    static QUrl resolveUrl(const QUrl &url, const QUrl &base);
    static QUrl resolveUrl(const QString &text, const QUrl &base);
    static QString resolveLocalFile(const QUrl &url);
    static QString resolveLocalFile(const QUrl &url, const QString &dir);

    // Whole files and streams; a negative size means "up to the end"
    static QByteArray loadData(const QString &path);
    static bool saveData(const QString &path, const QByteArray &data);
    static QByteArray loadStream(QIODevice *device, qint64 size = -1);
    static bool saveStream(const QString &path, QIODevice *device, qint64 size = -1);
    static bool copyStream(QIODevice *from, QIODevice *to, qint64 size = -1);
    static QJsonValue loadJsonValue(const QString &path);
    static bool saveJsonValue(const QString &path, const QJsonValue &value);
    static bool makePath(const QString &path);
    static QString renamePath(const QString &from, const QString &to);
    // A name from outside input that may become one entry of a folder: not empty, no
    // path separator, no "..", no control character.
    static bool isPlainFileName(QStringView name);

    // Digests; a negative length runs up to the terminating zero byte
    static QByteArray hmacSha1(const char *message, const char *key, qsizetype length);
    static QByteArray hmacSha1(const QByteArray &message, const QByteArray &key);
    static QByteArray hmacSha1(QStringView message, QStringView key);
    static QByteArray hmacSha256(const char *message, const char *key, qsizetype length);
    static QByteArray hmacSha256(const QByteArray &message, const QByteArray &key);
    static QByteArray hmacSha256(QStringView message, QStringView key);
    static QByteArray md5(const char *data, qsizetype length);
    static QByteArray md5(const QByteArray &bytes);
    static QByteArray md5(QStringView text);
    static QByteArray md5OfFile(const QString &path);
    static QByteArray md5OfFile(const QString &path, const CancelFlag &cancel, const Progress &progress);
    static QByteArray md5OfStream(QIODevice *device, qint64 size, const CancelFlag &cancel,
                                  const Progress &progress);
    static quint32 crc32(const char *data, qsizetype length, quint32 crc);
    static quint32 crc32(const QByteArray &bytes, quint32 crc = 0);
    static quint32 crc32(QStringView text, quint32 crc = 0);
    static quint32 crc32OfFile(const QString &path);
    static quint32 crc32OfFile(const QString &path, const CancelFlag &cancel, const Progress &progress);
    static quint32 crc32OfStream(QIODevice *device, qint64 size, const CancelFlag &cancel,
                                 const Progress &progress);

    // JSON values kept encrypted in the default settings store
    static void saveSecret(const QString &key, const QString &password, const QJsonValue &value);
    static QJsonValue loadSecret(const QString &key, const QString &password);

    // Identifiers
    static QString makeUuid();
    static QString makeUniqueName(bool universal = false);
    static QString makeName(const QByteArray &bytes);

    // The one instance of T, made on first use by the factory (or T's default
    // constructor) and deleted when the application object goes. The lock is not
    // recursive: neither the factory nor T's constructor may ask for this singleton.
    template <typename T>
    static T *singleton(const std::function<T *()> &factory = {});
    static void initSingleton(QObject *object, Cleanup cleanup);
    static void initSingleton(void *pointer, Cleanup cleanup);

private:
    template <typename T>
    struct SingletonSlot
    {
        static inline T *instance = nullptr;
        // Trivially destructible, so it outlives every post routine.
        static inline QBasicMutex mutex;
    };

    template <typename T>
    static void destroySingleton();
};

template <typename T>
T *PX::singleton(const std::function<T *()> &factory)
{
    using Slot = SingletonSlot<T>;
    QMutexLocker lock(&Slot::mutex);
    if (Slot::instance)
        return Slot::instance;

    if (factory) {
        Slot::instance = factory();
    } else if constexpr (std::is_default_constructible_v<T>) {
        Slot::instance = new T();
    }
    if (Slot::instance)
        initSingleton(Slot::instance, &PX::destroySingleton<T>);
    return Slot::instance;
}

template <typename T>
void PX::destroySingleton()
{
    using Slot = SingletonSlot<T>;
    T *doomed = nullptr;
    {
        QMutexLocker lock(&Slot::mutex);
        doomed = std::exchange(Slot::instance, nullptr);
    }
    // Deleted outside the lock, so a destructor that reaches for another
    // singleton (or, by mistake, for this one) cannot dead-lock.
    delete doomed;
}
