/*
 * Turns a model name into resource paths and walks schema XML held in memory. firstValue runs on
 * forEachRow and ends the walk at its first match. The text converters share no state and map
 * unusable text to 0 or off.
 */
#include "VCPSchema.h"

#include <QDebug>
#include <QXmlStreamReader>

namespace VCPSchema {

QString mainFilePath(const QString &modelName)
{
    return QStringLiteral(":/schema/model/%1.xml").arg(modelName);
}

QString extensionFilePath(const QString &modelName)
{
    return QStringLiteral(":/schema/model/%1_ext.xml").arg(modelName);
}

void forEachRow(const QByteArray &document, const RowVisitor &visit)
{
    if (document.isEmpty())
        return;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.attributes().isEmpty())
            continue;
        // Stopping here also skips the error check below, so a fault further down the document
        // goes unlogged.
        if (!visit(reader.attributes()))
            return;
    }
    if (reader.hasError()) {
        qWarning().nospace() << "[FAIL] malformed monitor schema at line " << reader.lineNumber() << ": "
                             << reader.errorString();
    }
}

std::optional<QString> firstValue(const QByteArray &document, QStringView category, const RowFilter &accept)
{
    std::optional<QString> value;
    forEachRow(document, [&](const QXmlStreamAttributes &row) {
        if (row.value(CategoryAttribute) != category || (accept && !accept(row)))
            return true;
        // A qualifying row without the attribute yields an empty string, which is distinct from no
        // match.
        value = row.value(ValueAttribute).toString();
        return false;
    });
    return value;
}

int toInteger(QStringView text)
{
    bool ok = false;
    // Base 0 follows the prefix: "0x10" gives 16 and "010" gives 8.
    const int value = text.toInt(&ok, 0);
    return ok ? value : 0;
}

int toDecimal(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool isOn(QStringView text)
{
    return text == u"on";
}

} // namespace VCPSchema
