/*
 * Writes XML through an optional encrypting device into a QSaveFile. Committing, cancelling and
 * destruction all end in finish(), which takes the device chain apart from the stream down to the
 * file and runs once per file. The count of open elements decides whether the destructor commits
 * and how far JSON lines are indented, so elements have to be opened and closed through this class
 * and not through the base type.
 */
#include "XXmlWriter.h"

#include "PX.h"
#include "XDeviceError_p.h"
#include "XSealWriter.h"
#include "XXmlFile_p.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

constexpr int kIndent = 4;

} // namespace

class XXmlWriterPrivate
{
public:
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<XSealWriter> seal;
    int depth = 0;
    bool done = false;
    bool failed = false;
};

XXmlWriter::XXmlWriter(const QString &path, const QString &token)
    : d(std::make_unique<XXmlWriterPrivate>())
{
    d->file = std::make_unique<QSaveFile>(path);
    // QSaveFile does not create missing folders, so this has to come before open().
    PX::makePath(QFileInfo(path).absolutePath());
    d->file->setDirectWriteFallback(true);
    if (!d->file->open(QIODevice::WriteOnly)) {
        qWarning() << "[FAIL] can't open for writing:" << path << "error:" << d->file->errorString();
        d->failed = true;
    }
    if (XXmlFile::isSealed(path)) {
        d->seal = std::make_unique<XSealWriter>(d->file.get(), token);
        setDevice(d->seal.get());
    } else {
        setDevice(d->file.get());
    }
    setAutoFormatting(true);
    setAutoFormattingIndent(kIndent);
}

XXmlWriter::XXmlWriter(QIODevice *device)
    : QXmlStreamWriter(device)
    , d(std::make_unique<XXmlWriterPrivate>())
{
    setAutoFormatting(true);
    setAutoFormattingIndent(kIndent);
}

// A document in which no element was started also has depth 0 and is committed. In the device form
// there is no file, so both branches do nothing and only the device is released.
XXmlWriter::~XXmlWriter()
{
    // An unfinished document (an exception or early return while writing) must
    // not replace the old file.
    if (d->depth == 0)
        commit();
    else
        cancelWriting();
    setDevice(nullptr);
}

bool XXmlWriter::finish(bool keep)
{
    d->done = true;
    // Ending the seal writer writes the last encrypted block into the save file.
    if (d->seal) {
        // Closed before isValid() is asked, so that a failure in the last block also prevents the
        // commit.
        d->seal->close();
        keep = keep && d->seal->isValid();
    }
    // The stream must not keep a pointer to the seal, and the seal must be gone before the file it
    // writes to is committed or dropped.
    setDevice(nullptr);
    d->seal.reset();
    if (!keep) {
        d->file->cancelWriting();
        d->file.reset();
        return false;
    }
    const bool committed = d->file->commit();
    if (!committed)
        qWarning() << "[FAIL] can't commit" << d->file->fileName() << "err:" << d->file->errorString();
    d->file.reset();
    return committed;
}

bool XXmlWriter::commit()
{
    // Without a file, or after the first finish, only the stream's own state is reported.
    if (!d->file || d->done)
        return !hasError();
    if (d->failed || hasError()) {
        qWarning() << "[FAIL] can't commit" << d->file->fileName() << "err:" << errorString();
        return finish(false);
    }
    return finish(true);
}

void XXmlWriter::cancelWriting()
{
    if (d->file && !d->done)
        finish(false);
}

bool XXmlWriter::isValid() const
{
    return !d->failed && (!d->seal || d->seal->isValid());
}

bool XXmlWriter::isPrivate() const
{
    return d->seal && d->seal->isPrivate();
}

// The base methods are not virtual. The base writeTextElement() therefore bypasses this count,
// which stays right because that call opens and closes its element itself.
void XXmlWriter::writeStartElement(const QString &name)
{
    QXmlStreamWriter::writeStartElement(name);
    ++d->depth;
}

void XXmlWriter::writeStartElement(const QString &namespaceUri, const QString &name)
{
    QXmlStreamWriter::writeStartElement(namespaceUri, name);
    ++d->depth;
}

void XXmlWriter::writeEndElement()
{
    QXmlStreamWriter::writeEndElement();
    // An end without a start stays at 0; a negative depth would make the destructor discard the
    // file.
    d->depth = qMax(0, d->depth - 1);
}

void XXmlWriter::writeEndDocument()
{
    QXmlStreamWriter::writeEndDocument();
    d->depth = 0;
}

void XXmlWriter::writeJson(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        writeCharacters(PX::formatBool(value.toBool()));
        break;
    case QJsonValue::Double:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3. Digits
        // beyond the fifteenth are lost.
        writeCharacters(QString::number(value.toDouble(), 'g', 15));
        break;
    case QJsonValue::String:
        // The quotes keep the string 12 apart from the number 12 when the text is read back.
        writeCharacters(PX::toStringLiteral(value.toString(), u'\''));
        break;
    case QJsonValue::Array:
        writeJsonCode(QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented)));
        break;
    case QJsonValue::Object:
        writeJsonCode(QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented)));
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
}

void XXmlWriter::writeJsonCode(const QString &code)
{
    const int indent = autoFormattingIndent();
    // Qt takes a negative indent as a number of tabs and a positive one as blanks.
    const QChar unit = indent < 0 ? u'\t' : u' ';
    // The depth already counts the element being written, so its start tag sits one level less
    // deep: depth 3 with indent 4 gives 8 blanks.
    const QString prefix = QString(qMax(0, d->depth - 1) * qAbs(indent), unit);
    // The first line follows the start tag and gets no prefix. Skipping empty parts drops the
    // final newline of toJson(), so the end tag directly follows the last bracket.
    writeCharacters(code.split(u'\n', Qt::SkipEmptyParts).join(u'\n' + prefix));
}

void XXmlWriter::writeJsonElement(const QString &name, const QJsonValue &value)
{
    writeStartElement(name);
    writeJson(value);
    writeEndElement();
}

void XXmlWriter::writeJsonElement(const QString &namespaceUri, const QString &name, const QJsonValue &value)
{
    writeStartElement(namespaceUri, name);
    writeJson(value);
    writeEndElement();
}

QString XXmlWriter::errorString() const
{
    const QString deviceError = reportedDeviceError(device());
    // The device's message comes first; the general text covers stream errors for which the device
    // reports nothing.
    if (deviceError.isEmpty() && hasError())
        return QStringLiteral("XML error");
    return deviceError;
}
