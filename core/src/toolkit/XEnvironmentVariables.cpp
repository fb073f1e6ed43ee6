#include "XEnvironmentVariables.h"

#include <QDebug>
#include <QFile>
#include <QXmlStreamReader>

#include <mutex>
#include <optional>

namespace {

const QLatin1String OptionElement("option");
const QLatin1String KeyAttribute("key");

QString dotted(const QString &key, const QString &word)
{
    return key + QLatin1Char('.') + word;
}

// The value of the first of the names that exists in the table.
std::optional<QVariant> firstOf(const QHash<QString, QVariant> &values, const QStringList &names)
{
    for (const QString &name : names) {
        const auto found = values.constFind(name);
        if (found != values.cend())
            return *found;
    }
    return std::nullopt;
}

// The device forms of a key in the order they are tried; the chip word (a.b.c) is
// tried whole and then shortened at its last "." down to its first part.
QStringList deviceForms(const QString &key, const QString &chip, const XEnvironmentDevice &device)
{
    QStringList forms{dotted(dotted(key, device.manufacturer), device.model)};
    for (QString word = chip; !word.isEmpty();) {
        forms.append(dotted(key, word));
        const qsizetype cut = word.lastIndexOf(QLatin1Char('.'));
        word = cut < 0 ? QString() : word.left(cut);
    }
    forms.append(dotted(dotted(key, device.platform), device.architecture));
    forms.append(dotted(key, device.platform));
    forms.append(key);
    return forms;
}

} // namespace

void XEnvironmentVariables::load(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QByteArray document = file.read(MaxDocumentSize + 1);
    file.close();
    const bool oversized = document.size() > MaxDocumentSize;
    if (oversized)
        document.truncate(MaxDocumentSize);
    const QString error = loadDocument(document);
    if (oversized) {
        const QString stop = error.isEmpty() ? QStringLiteral("byte %1").arg(MaxDocumentSize) : error;
        qWarning().noquote() << "[FAIL] environment file" << path << "is larger than" << MaxDocumentSize
                             << "bytes; reading stopped at" << stop;
    } else if (!error.isEmpty()) {
        qWarning().noquote() << "[FAIL] environment file" << path << "is malformed at"
                             << error + QStringLiteral("; keys after it are ignored");
    }
}

QString XEnvironmentVariables::loadDocument(const QByteArray &document)
{
    // Parsed before the lock is taken, so readers wait for the table, never for the parse;
    // a key repeated in the document keeps its last value.
    QHash<QString, QString> read;
    QXmlStreamReader reader(document);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != OptionElement)
            continue;
        const QString key = reader.attributes().value(KeyAttribute).toString();
        // A child element is an error: the text read up to it is kept, and the
        // error ends the document.
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        // A value the document's end cuts short is not the value that was meant.
        if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            read.insert(key, text.trimmed());
    }

    {
        const std::unique_lock locker(m_lock);
        for (auto it = read.cbegin(); it != read.cend(); ++it)
            m_values.insert(it.key(), it.value());
    }
    if (!reader.hasError())
        return {};
    return QStringLiteral("line %1, column %2 (%3)")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .arg(reader.errorString());
}

QVariant XEnvironmentVariables::value(const QString &key) const
{
    const std::shared_lock locker(m_lock);
    return m_values.value(key);
}

bool XEnvironmentVariables::contains(const QString &key) const
{
    const std::shared_lock locker(m_lock);
    return m_values.contains(key);
}

void XEnvironmentVariables::setValue(const QString &key, const QVariant &value)
{
    const std::unique_lock locker(m_lock);
    m_values.insert(key, value);
}

void XEnvironmentVariables::insertIfAbsent(const QString &key)
{
    const std::unique_lock locker(m_lock);
    if (!m_values.contains(key))
        m_values.insert(key, QVariant());
}

QVariant XEnvironmentVariables::choice(const QString &key, const QString &selectKey) const
{
    const std::shared_lock locker(m_lock);
    const auto select = m_values.constFind(selectKey);
    if (select != m_values.cend()) {
        if (const auto chosen = firstOf(m_values, {dotted(key, select->toString())}))
            return *chosen;
    }
    return m_values.value(key);
}

QVariant XEnvironmentVariables::deviceChoice(const QString &key, const XEnvironmentDevice &device) const
{
    const std::shared_lock locker(m_lock);
    const QString chipKey = dotted(dotted(QStringLiteral("soc"), device.manufacturer), device.model);
    const QString chip = m_values.value(chipKey).toString();
    return firstOf(m_values, deviceForms(key, chip, device)).value_or(QVariant());
}
