#pragma once

#include "MovrelGlobal.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <shared_mutex>

// The words a device-specific variable may be keyed by, most specific first.
struct XEnvironmentDevice
{
    QString manufacturer;
    QString model;
    QString platform;
    QString architecture;
};

// The table of environment variables: name to value, filled from environment
// documents and changed in memory at run time.
//
// It is read from every thread of the process while the region lookup and the
// context object write it, so every access takes the table's read/write lock and
// values leave it only as copies.
//
// An environment document is XML whose every "option" element, at any depth, is one
// variable: its "key" attribute names it (the empty name when missing) and its
// trimmed text is the value. Other elements and the root's name do not matter. The
// first XML error ends the document; what was read before it stays.
class MOVREL_EXPORT XEnvironmentVariables
{
public:
    XEnvironmentVariables() = default;
    XEnvironmentVariables(const XEnvironmentVariables &) = delete;
    XEnvironmentVariables &operator=(const XEnvironmentVariables &) = delete;

    // Documents hold a few kilobytes; the bound keeps a damaged or hostile file from
    // costing seconds and hundreds of megabytes at every start.
    static constexpr qint64 MaxDocumentSize = 512 * 1024;

    // Reads the document at path; a missing or unreadable file is skipped. Only its
    // first MaxDocumentSize bytes are read. An error, or a cut at the bound, is logged
    // once with the file and where reading stopped.
    void load(const QString &path);
    // Where the document's first error is ("line L, column C (message)"); empty when
    // it was read to its end.
    QString loadDocument(const QByteArray &document);

    QVariant value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    // Makes sure the key exists, with an invalid value when it did not.
    void insertIfAbsent(const QString &key);

    // The variable key + "." + the select key's value when both exist, else the key's.
    QVariant choice(const QString &key, const QString &selectKey) const;
    // The most specific device form of the key that exists (see XEnvironment::varDeviceChoice).
    QVariant deviceChoice(const QString &key, const XEnvironmentDevice &device) const;

private:
    QHash<QString, QVariant> m_values;
    // A standard lock rather than QReadWriteLock: its order between threads is one that the
    // thread sanitizer sees, while QtCore's own locks are hidden from it.
    mutable std::shared_mutex m_lock;
};
