#pragma once

#include "XFileDownload.h"

class XPolicy;

// A file download whose file is kept sealed: what arrives is written into a sealed
// container with the policy's private token (the key-wrapped form without one), and
// the MD5 check reads the decrypted content, so a catalogue's MD5 of the plain file
// still applies. The sealed writer cannot be positioned: start it without resume.
//
// Built with XFileDownload's constructors; set the policy before starting.
class MOVREL_EXPORT XSealFileDownload : public XFileDownload
{
    Q_OBJECT

public:
    using XFileDownload::XFileDownload;
    ~XSealFileDownload() override;

    // Not owned; must outlive the download.
    void setPolicy(XPolicy *policy) { m_policy = policy; }
    XPolicy *policy() const { return m_policy; }

protected:
    QIODevice *openFile(const QString &path) override;
    QString md5OfFile(const QString &path, qint64 size, std::atomic_bool &abort,
                      const std::function<void(double)> &progress) override;

private:
    QString token() const;

    XPolicy *m_policy = nullptr;
};
