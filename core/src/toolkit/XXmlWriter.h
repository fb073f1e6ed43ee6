#pragma once

#include "MovrelGlobal.h"

#include <QJsonValue>
#include <QUrl>
#include <QXmlStreamWriter>

#include <memory>
#include <type_traits>

class XXmlWriterPrivate;

// Qt's XML stream writer into a file that replaces the target only when committed;
// a name ending in ".xxml" is a sealed file (token mode with a token, RSA mode
// without). Output is indented by 4 blanks; JSON values can be written as
// element texts.
//
// The file is committed by commit(), or by the destructor when the document is
// complete (every element ended) and nothing failed; a failed write never replaces
// the old file.
class MOVREL_EXPORT XXmlWriter : public QXmlStreamWriter
{
public:
    explicit XXmlWriter(const QString &path, const QString &token = QString());
    // A writer into the caller's open device.
    explicit XXmlWriter(QIODevice *device);
    ~XXmlWriter();

    // Commits the file once; false (and the old file stays) when the commit or any
    // write before it failed. Afterwards, and for the device form: false when the
    // stream reports an error.
    bool commit();
    // Discards the file; an existing file keeps its content.
    void cancelWriting();
    bool isValid() const;
    bool isPrivate() const;

    void writeStartElement(const QString &name);
    void writeStartElement(const QString &namespaceUri, const QString &name);
    void writeEndElement();
    // Ends every open element, as the stream does.
    void writeEndDocument();

    using QXmlStreamWriter::writeAttribute;
    // Text as UTF-8, integers in decimal, URLs in their default string form.
    template<typename T>
    void writeAttribute(const QString &name, const T &value)
    {
        QXmlStreamWriter::writeAttribute(name, attributeText(value));
    }

    // The value's literal form: true/false, a number, a single-quoted string, JSON
    // text for arrays and objects, nothing for null.
    void writeJson(const QJsonValue &value);
    // Multi-line JSON whose continuation lines line up with the element's start tag.
    void writeJsonCode(const QString &code);
    void writeJsonElement(const QString &name, const QJsonValue &value);
    void writeJsonElement(const QString &namespaceUri, const QString &name, const QJsonValue &value);

    QString errorString() const;

private:
    template<typename T>
    static QString attributeText(const T &value)
    {
        if constexpr (std::is_integral_v<T>)
            return QString::number(value);
        else if constexpr (std::is_same_v<T, QUrl>)
            return value.toString();
        else if constexpr (std::is_same_v<T, QByteArray>)
            return QString::fromUtf8(value);
        else
            return QString(value);
    }

    bool finish(bool keep);

    std::unique_ptr<XXmlWriterPrivate> d;
};
