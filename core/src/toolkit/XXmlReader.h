#pragma once

#include "MovrelGlobal.h"

#include <QJsonValue>
#include <QXmlStreamReader>

#include <memory>

class XXmlReaderPrivate;

// Qt's XML stream reader over a file it opens itself; a name ending in ".xxml" is
// a sealed file, decrypted with the token on the way. Element texts can be read
// back as JSON values.
class MOVREL_EXPORT XXmlReader : public QXmlStreamReader
{
public:
    explicit XXmlReader(const QString &path, const QString &token = QString());
    // A plain reader of the caller's device.
    explicit XXmlReader(QIODevice *device);
    ~XXmlReader();

    // The file opened and, for a sealed file, its header was accepted and its
    // payload has not failed its final check. Ask again after reading: a damaged
    // end of a sealed file shows only once it has been read.
    bool isValid() const;
    // A sealed file in token mode.
    bool isPrivate() const;

    QJsonValue readJsonElement(ReadElementTextBehaviour behaviour = ErrorOnUnexpectedElement);
    // The current token's text as a JSON value.
    QJsonValue readJson();

private:
    std::unique_ptr<XXmlReaderPrivate> d;
};
