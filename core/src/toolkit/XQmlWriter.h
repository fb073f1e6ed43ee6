#pragma once

#include "MovrelGlobal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class XQmlWriterPrivate;

// Writes QML source text: nested items with properties, lists, maps, JSON values,
// verbatim code and comments, indented by nesting depth. Writes UTF-8 into a file
// it commits itself (only a finished, error-free document replaces the old file)
// or into the caller's open device.
class MOVREL_EXPORT XQmlWriter
{
public:
    using ItemHook = std::function<void(const QString &)>;

    explicit XQmlWriter(const QString &path);
    explicit XQmlWriter(QIODevice *device);
    ~XQmlWriter();

    XQmlWriter(const XQmlWriter &) = delete;
    XQmlWriter &operator=(const XQmlWriter &) = delete;

    // Blanks per level; a negative width indents with that many tabs per level.
    int indentWidth() const;
    void setIndentWidth(int width);
    // Called with the item type after an item was opened.
    void setOnStartItem(const ItemHook &hook);
    // Called with the closing text before an item is closed.
    void setOnEndItem(const ItemHook &hook);

    bool commit();
    void cancelWriting();
    bool hasError() const;
    QString errorString() const;

    void writeIndent();
    void writeStartItem(const QString &type);
    void writeEndItem(const QString &text = QString());
    void writeStartList();
    void writeEndList(const QString &text = QString());
    void writeStartMap();
    void writeEndMap(const QString &text = QString());
    void writeKey(const QString &name, bool isVar = false);
    // A string value "{{code}}" is written as the code between the braces.
    void writeProperty(const QString &name, const QJsonValue &value, bool isVar = false);
    void writeProperties(const QJsonObject &object);
    void writeCode(const QString &code);
    void writeCode(const QString &name, const QString &code);
    void writeStringLiteral(const QString &text);
    void writeValue(const QJsonValue &value);
    void writeJsonValue(const QJsonValue &value);
    void writeJsonArray(const QJsonArray &array);
    void writeJsonObject(const QJsonObject &object);
    void writeComment(const QString &text);
    void writeLine();

private:
    void write(const QString &text);
    void close(const char *bracket, const QString &text);

    std::unique_ptr<XQmlWriterPrivate> d;
};
