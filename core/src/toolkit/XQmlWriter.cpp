/*
 * Sends all text through write() to one device and tracks just two things about the layout: the
 * nesting depth and whether a key has left the current line open. Start calls raise the depth and
 * end calls lower it, so they must be paired. With a path, the destructor uses that depth to
 * choose between committing and cancelling. JSON values are written recursively by the same
 * indentation rules.
 */
#include "XQmlWriter.h"

#include "PX.h"
#include "XDeviceError_p.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

class XQmlWriterPrivate
{
public:
    // Set only by the path constructor; without it, commit() and cancelWriting() have no file to
    // finish.
    std::unique_ptr<QSaveFile> file;
    // Not owned: points to file or to the caller's device, which must outlive the writer because
    // the destructor may still query it for errors.
    QIODevice *device = nullptr;
    int indentWidth = 4;
    // Number of open items, lists and maps; JSON arrays and objects raise it only while they are
    // being written.
    int depth = 0;
    XQmlWriter::ItemHook onStartItem;
    XQmlWriter::ItemHook onEndItem;
    // True after writeKey(), so that the value follows on the same line without indentation.
    bool midLine = false;
    // Set by the first commit or cancel, so the destructor does not finish the file a second time.
    bool done = false;
};

XQmlWriter::XQmlWriter(const QString &path)
    : d(std::make_unique<XQmlWriterPrivate>())
{
    d->file = std::make_unique<QSaveFile>(path);
    d->device = d->file.get();
    // Comes before open(), because QSaveFile does not create missing directories.
    PX::makePath(QFileInfo(path).absolutePath());
    // Lets QSaveFile write straight into the target where it cannot create its temporary file
    // beside it.
    d->file->setDirectWriteFallback(true);
    if (!d->file->open(QIODevice::WriteOnly))
        qWarning() << "[FAIL] can't open for writing:" << path << "error:" << d->file->errorString();
}

XQmlWriter::XQmlWriter(QIODevice *device)
    : d(std::make_unique<XQmlWriterPrivate>())
{
    d->device = device;
}

XQmlWriter::~XQmlWriter()
{
    // A document left with open items (an early return, an exception) must not
    // replace the old file.
    if (d->depth == 0)
        commit();
    else
        cancelWriting();
}

int XQmlWriter::indentWidth() const
{
    return d->indentWidth;
}

void XQmlWriter::setIndentWidth(int width)
{
    d->indentWidth = width;
}

void XQmlWriter::setOnStartItem(const ItemHook &hook)
{
    d->onStartItem = hook;
}

void XQmlWriter::setOnEndItem(const ItemHook &hook)
{
    d->onEndItem = hook;
}

bool XQmlWriter::commit()
{
    if (!d->file || d->done)
        return !hasError();
    d->done = true;
    // The save file refuses to commit after any failed write.
    return d->file->commit();
}

void XQmlWriter::cancelWriting()
{
    if (!d->file || d->done)
        return;
    d->done = true;
    d->file->cancelWriting();
}

bool XQmlWriter::hasError() const
{
    return !errorString().isEmpty();
}

QString XQmlWriter::errorString() const
{
    return reportedDeviceError(d->device);
}

void XQmlWriter::write(const QString &text)
{
    // A file that failed to open already said so; its commit fails.
    if (d->device && d->device->isWritable())
        d->device->write(text.toUtf8());
}

void XQmlWriter::writeIndent()
{
    if (d->midLine)
        return;
    // Width 4 at depth 2 gives 8 blanks; width -1 at depth 3 gives 3 tabs.
    const QChar unit = d->indentWidth < 0 ? u'\t' : u' ';
    write(QString(qAbs(d->indentWidth) * d->depth, unit));
}

void XQmlWriter::close(const char *bracket, const QString &text)
{
    // Lowered before indenting, so the bracket lines up with the line that opened the block. A
    // surplus end call stays at depth 0.
    d->depth = qMax(0, d->depth - 1);
    writeIndent();
    write(QLatin1String(bracket) + text + u'\n');
}

void XQmlWriter::writeStartItem(const QString &type)
{
    // Indents before midLine is cleared: after writeKey() the type must continue the key's line,
    // as in "delegate: Item {".
    writeIndent();
    d->midLine = false;
    // Raised before the hook runs, so whatever the hook writes is indented as the item's content.
    ++d->depth;
    write(type + QLatin1String(" {\n"));
    if (d->onStartItem)
        d->onStartItem(type);
}

void XQmlWriter::writeEndItem(const QString &text)
{
    // Runs while the item is still open, so the hook can add its last lines.
    if (d->onEndItem)
        d->onEndItem(text);
    close("}", text);
}

void XQmlWriter::writeStartList()
{
    d->midLine = false;
    ++d->depth;
    write(QStringLiteral("[\n"));
}

void XQmlWriter::writeEndList(const QString &text)
{
    close("]", text);
}

void XQmlWriter::writeStartMap()
{
    d->midLine = false;
    ++d->depth;
    write(QStringLiteral("{\n"));
}

void XQmlWriter::writeEndMap(const QString &text)
{
    close("}", text);
}

void XQmlWriter::writeKey(const QString &name, bool isVar)
{
    writeIndent();
    d->midLine = true;
    write((isVar ? QLatin1String("property var ") : QLatin1String()) + name + QLatin1String(": "));
}

void XQmlWriter::writeProperty(const QString &name, const QJsonValue &value, bool isVar)
{
    writeKey(name, isVar);
    if (!value.isString()) {
        writeValue(value);
        return;
    }
    const QString text = value.toString();
    // "{{a + b}}" has 9 characters, so mid(2, 5) yields "a + b". The size test keeps a bare "{{}}"
    // an ordinary string.
    if (text.size() > 4 && text.startsWith(QLatin1String("{{")) && text.endsWith(QLatin1String("}}"))) {
        writeCode(text.mid(2, text.size() - 4));
        return;
    }
    writeStringLiteral(text);
    writeLine();
}

void XQmlWriter::writeProperties(const QJsonObject &object)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        writeProperty(it.key(), it.value(), false);
}

void XQmlWriter::writeCode(const QString &code)
{
    // After a key the first line continues that key's line; the following ones are indented to the
    // current depth.
    for (const QString &line : code.split(u'\n')) {
        writeIndent();
        write(line + u'\n');
        d->midLine = false;
    }
}

void XQmlWriter::writeCode(const QString &name, const QString &code)
{
    writeKey(name, false);
    writeCode(code);
}

void XQmlWriter::writeStringLiteral(const QString &text)
{
    d->midLine = false;
    write(PX::toStringLiteral(text, u'"'));
}

void XQmlWriter::writeValue(const QJsonValue &value)
{
    writeJsonValue(value);
    writeLine();
}

// Leaves the line open, unlike writeValue(), so that arrays and objects can put a comma after the
// value.
void XQmlWriter::writeJsonValue(const QJsonValue &value)
{
    d->midLine = false;
    switch (value.type()) {
    case QJsonValue::Bool:
        write(PX::formatBool(value.toBool()));
        break;
    case QJsonValue::Double:
        // Fifteen significant digits keep 0.1 as "0.1" instead of exposing its binary rounding.
        write(QString::number(value.toDouble(), 'g', 15));
        break;
    case QJsonValue::String:
        writeStringLiteral(value.toString());
        break;
    case QJsonValue::Array:
        writeJsonArray(value.toArray());
        break;
    case QJsonValue::Object:
        writeJsonObject(value.toObject());
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        write(QStringLiteral("null"));
        break;
    }
}

void XQmlWriter::writeJsonArray(const QJsonArray &array)
{
    // Cleared because a key may have left it set, which would suppress the indentation of the
    // elements.
    d->midLine = false;
    write(QStringLiteral("[\n"));
    ++d->depth;
    for (qsizetype i = 0; i < array.size(); ++i) {
        writeIndent();
        writeJsonValue(array.at(i));
        write(i + 1 < array.size() ? QStringLiteral(",\n") : QStringLiteral("\n"));
    }
    // Back to the outer level for the bracket: at depth 1 and width 4, elements get 8 blanks and
    // "]" gets 4. An empty array still takes two lines.
    --d->depth;
    writeIndent();
    write(QStringLiteral("]"));
}

void XQmlWriter::writeJsonObject(const QJsonObject &object)
{
    d->midLine = false;
    write(QStringLiteral("{\n"));
    ++d->depth;
    for (auto it = object.begin(); it != object.end(); ++it) {
        writeIndent();
        write(it.key() + QLatin1String(": "));
        writeJsonValue(it.value());
        // A comma follows every entry but the last.
        write(std::next(it) != object.end() ? QStringLiteral(",\n") : QStringLiteral("\n"));
    }
    --d->depth;
    writeIndent();
    write(QStringLiteral("}"));
}

void XQmlWriter::writeComment(const QString &text)
{
    // Each line gets its own marker, so a line break in the text cannot turn the rest into code.
    for (const QString &line : text.split(u'\n'))
        write(QLatin1String("// ") + line + u'\n');
}

void XQmlWriter::writeLine()
{
    // The next writeIndent() starts a fresh line and must indent again.
    d->midLine = false;
    write(QStringLiteral("\n"));
}
