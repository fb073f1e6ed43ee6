#pragma once

#include "MonitorGlobal.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class QXmlStreamAttributes;

// The reading rules of the monitor schema files, shared by the monitor model
// and the program's own lookups over the same documents.
namespace VCPSchema {

// Where the schema files of a monitor model live in the resources.
MONITOR_EXPORT QString mainFilePath(const QString &modelName);
MONITOR_EXPORT QString extensionFilePath(const QString &modelName);

// Row attributes that every schema file uses.
constexpr QLatin1String CategoryAttribute("Category");
constexpr QLatin1String TypeAttribute("Type");
constexpr QLatin1String NameAttribute("Name");
constexpr QLatin1String CodeAttribute("Code");
constexpr QLatin1String SubCodeAttribute("SHCode");
constexpr QLatin1String ValueAttribute("Value");

// Calls `visit` with the attributes of every row (an element that carries
// attributes, whatever its name), in document order, until it returns false.
// A malformed document is logged; the rows before the fault have been visited.
using RowVisitor = std::function<bool(const QXmlStreamAttributes &row)>;
MONITOR_EXPORT void forEachRow(const QByteArray &document, const RowVisitor &visit);

// The "Value" of the first row of the category that `accept` takes (any row
// of the category when it is not set); nothing when no row qualifies.
using RowFilter = std::function<bool(const QXmlStreamAttributes &row)>;
MONITOR_EXPORT std::optional<QString> firstValue(const QByteArray &document, QStringView category,
                                                 const RowFilter &accept = {});

// An integer in the C convention (0x hexadecimal, leading 0 octal, else
// decimal); 0 for anything else, including values beyond 32 bits.
MONITOR_EXPORT int toInteger(QStringView text);
// A decimal integer; 0 for anything else.
MONITOR_EXPORT int toDecimal(QStringView text);
// Flags are on exactly when their text is "on".
MONITOR_EXPORT bool isOn(QStringView text);

} // namespace VCPSchema
