#pragma once

#include "MovrelGlobal.h"

#include <QIODevice>

#include <memory>

class XSealWriterPrivate;

// Encrypts what is written to it into a sealed container, in a file (committed on
// close, only when everything was written) or in the caller's open device.
// A non-empty token seals in token mode; an empty token seals in RSA mode with
// XSealKeys::sealingKey(), and fails when no sealing key was set.
class MOVREL_EXPORT XSealWriter : public QIODevice
{
public:
    explicit XSealWriter(const QString &path, QObject *parent = nullptr);
    XSealWriter(const QString &path, const QString &token, QObject *parent = nullptr);
    explicit XSealWriter(QIODevice *device, QObject *parent = nullptr);
    XSealWriter(QIODevice *device, const QString &token, QObject *parent = nullptr);
    ~XSealWriter() override;

    // False once anything failed; a failed writer never commits its file.
    bool isValid() const;
    bool isPrivate() const;

    bool isSequential() const override;
    // Finishes the stream and, for a file, commits it (or discards it after a failure).
    void close() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void start(const QString &token);
    void markFailed();

    std::unique_ptr<XSealWriterPrivate> d;
};
