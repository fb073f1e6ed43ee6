#pragma once

#include "MovrelGlobal.h"

#include <QByteArray>
#include <QEnableSharedFromThis>
#include <QSharedPointer>
#include <QString>

class XCipherSession;

// A cipher behind one interface: one-shot, Base64 text and streaming forms.
// Always create a cipher through QSharedPointer: its sessions keep it alive.
class MOVREL_EXPORT XCipher : public QEnableSharedFromThis<XCipher>
{
public:
    virtual ~XCipher();
    // Ciphers own library handles and are shared by pointer; a copy would free them twice.
    XCipher(const XCipher &) = delete;
    XCipher &operator=(const XCipher &) = delete;

    // The unit the cipher works in, and the least number of bytes its padding adds to one block.
    virtual int blockSize() const = 0;
    virtual int paddingSize() const = 0;

    // Null when the cipher is not owned by a QSharedPointer.
    virtual QSharedPointer<XCipherSession> createEncryptSession() const = 0;
    virtual QSharedPointer<XCipherSession> createDecryptSession() const = 0;

    // Empty on failure.
    virtual QByteArray encrypt(const QByteArray &data) const = 0;
    virtual QByteArray decrypt(const QByteArray &data) const = 0;

    // Base64 of the encrypted UTF-8 text, and back; empty on failure.
    virtual QString encryptString(const QString &text) const;
    virtual QString decryptString(const QString &text) const;

protected:
    XCipher() = default;
};

// A streaming encryption or decryption: push pieces, pull what they produced,
// finalize, pull the rest. Destroying a session discards what it still holds.
class MOVREL_EXPORT XCipherSession : public QEnableSharedFromThis<XCipherSession>
{
public:
    virtual ~XCipherSession();
    // A session owns its cipher context; a copy would free it twice.
    XCipherSession(const XCipherSession &) = delete;
    XCipherSession &operator=(const XCipherSession &) = delete;

    virtual bool isValid() const = 0;
    virtual void pushData(const char *data, qsizetype size) = 0;
    virtual void pushData(const QByteArray &data);
    // False when the stream did not end cleanly (for decryption: damaged or
    // truncated data, or a wrong key).
    virtual bool finalize() = 0;
    // Everything produced since the last pull.
    virtual QByteArray pullResult() = 0;

protected:
    XCipherSession() = default;
};
