#pragma once

#include "XArchive.h"

#include <QString>
#include <QUrl>

#include <functional>

// The remote asset store as XArchiveUpload sees it; the application implements it. Every
// operation receives the local catalogue of the run and a callback that it calls exactly
// once, from any thread, and never after the uploader is gone. A non-zero result ends
// the run with that result (see each operation for the exceptions).
class MOVREL_EXPORT XArchiveUploadDelegate
{
public:
    using ArchiveCallback = std::function<void(int result, const XArchivePtr &remote)>;
    using AssetCallback = std::function<void(int result, const QString &token, const QUrl &uploadUrl)>;
    using EndAssetCallback = std::function<void(int result, bool again)>;
    using ResultCallback = std::function<void(int result)>;

    virtual ~XArchiveUploadDelegate();

    // The store's current catalogue (an empty one when it holds nothing).
    virtual void beginUpdateArchive(const XArchivePtr &local, const ArchiveCallback &callback) = 0;
    // Where to send the asset; an invalid URL means the store needs no transfer. The
    // token comes back in endUpdateAsset.
    virtual void beginUpdateAsset(const XArchivePtr &local, const XArchive::Asset &asset,
                                  const AssetCallback &callback) = 0;
    // After a transfer, completed or not. After a completed one, again asks for the file
    // to be examined and sent once more; after a failed one only the result counts, and
    // only once the retries are used up.
    virtual void endUpdateAsset(const XArchivePtr &local, const QString &path, const QString &token,
                                bool transferred, const EndAssetCallback &callback) = 0;
    virtual void removeAsset(const XArchivePtr &local, const QString &path, const ResultCallback &callback) = 0;
    // Closes the update; after a successful run a non-zero result makes it a failure.
    virtual void endUpdateArchive(const XArchivePtr &local, bool success, const ResultCallback &callback) = 0;
};
