#pragma once

#include "MovrelGlobal.h"

#include <QIODevice>

#include <memory>

class XSealReaderPrivate;

// Checks a sealed container's header and decrypts its payload as it is read, from
// a file or from the caller's open device. Token-mode containers need their
// token; RSA-mode containers open with XSealKeys::openingKey().
//
// The format carries no message authentication: the only check of the payload is
// its final padding. When that fails (damaged or truncated data) the held-back
// last block is not handed out, reading fails and isDamaged() tells so.
class MOVREL_EXPORT XSealReader : public QIODevice
{
public:
    explicit XSealReader(const QString &path, QObject *parent = nullptr);
    XSealReader(const QString &path, const QString &token, QObject *parent = nullptr);
    explicit XSealReader(QIODevice *device, QObject *parent = nullptr);
    XSealReader(QIODevice *device, const QString &token, QObject *parent = nullptr);
    ~XSealReader() override;

    // The header was accepted; the reader is then open read-only.
    bool isValid() const;
    // A token-mode container.
    bool isPrivate() const;
    // Reading stopped because the payload failed its final check (see above).
    bool isDamaged() const;
    // The file starts with a token-mode header.
    static bool isPrivate(const QString &path);

    bool isSequential() const override;
    void close() override;
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void start(const QString &token);

    std::unique_ptr<XSealReaderPrivate> d;
};
