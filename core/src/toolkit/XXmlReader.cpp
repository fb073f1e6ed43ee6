/*
 * Feeds Qt's XML reader from a file, with a decrypting device in between when the name marks the
 * file as sealed. A failed open is logged and remembered, not thrown, so callers learn of it from
 * isValid().
 */
#include "XXmlReader.h"

#include "PX.h"
#include "XSealReader.h"
#include "XXmlFile_p.h"

#include <QDebug>
#include <QFile>

class XXmlReaderPrivate
{
public:
    std::unique_ptr<QFile> file;
    std::unique_ptr<XSealReader> seal;
    bool failed = false;
};

XXmlReader::XXmlReader(const QString &path, const QString &token)
    : d(std::make_unique<XXmlReaderPrivate>())
{
    d->file = std::make_unique<QFile>(path);
    if (!d->file->open(QIODevice::ReadOnly)) {
        qWarning() << "[FAIL] can't open file for reading:" << path << "error:" << d->file->errorString();
        d->failed = true;
    }
    if (XXmlFile::isSealed(path)) {
        d->seal = std::make_unique<XSealReader>(d->file.get(), token);
        setDevice(d->seal.get());
    } else {
        setDevice(d->file.get());
    }
}

XXmlReader::XXmlReader(QIODevice *device)
    : QXmlStreamReader(device)
    , d(std::make_unique<XXmlReaderPrivate>())
{
}

XXmlReader::~XXmlReader()
{
    // The base class is destroyed after the members, so it must let go of the device first. The
    // seal reads from the file and therefore goes before it.
    setDevice(nullptr);
    d->seal.reset();
    d->file.reset();
}

bool XXmlReader::isValid() const
{
    return !d->failed && (!d->seal || (d->seal->isValid() && !d->seal->isDamaged()));
}

bool XXmlReader::isPrivate() const
{
    return d->seal && d->seal->isPrivate();
}

QJsonValue XXmlReader::readJsonElement(ReadElementTextBehaviour behaviour)
{
    // Consumes the stream up to the element's end tag, whereas readJson() leaves the position
    // unchanged.
    return PX::toJsonValue(readElementText(behaviour));
}

QJsonValue XXmlReader::readJson()
{
    return PX::toJsonValue(text());
}
