#include "XSealFileDownload.h"

#include "PX.h"
#include "XPolicy.h"
#include "XSealReader.h"
#include "XSealWriter.h"

XSealFileDownload::~XSealFileDownload()
{
    // The MD5 check runs our override on the thread pool: it must be over before this
    // part of the object goes.
    stopDownload();
}

QIODevice *XSealFileDownload::openFile(const QString &path)
{
    // A confined download opens its file through its folder handle; the writer seals
    // into that file and owns it.
    if (!confinedFolder().isEmpty()) {
        QIODevice *file = XFileDownload::openFile(path);
        if (!file)
            return nullptr;
        auto *writer = new XSealWriter(file, token());
        file->setParent(writer);
        if (!writer->isValid()) {
            delete writer;
            return nullptr;
        }
        return writer;
    }
    auto *writer = new XSealWriter(path, token());
    if (!writer->isValid()) {
        delete writer;
        return nullptr;
    }
    return writer;
}

QString XSealFileDownload::md5OfFile(const QString &path, qint64 size, std::atomic_bool &abort,
                                     const std::function<void(double)> &progress)
{
    XSealReader reader(path, token());
    if (!reader.isValid())
        return {};
    return QString::fromLatin1(PX::md5OfStream(&reader, size, abort, progress));
}

QString XSealFileDownload::token() const
{
    return m_policy ? m_policy->privateToken() : QString();
}
