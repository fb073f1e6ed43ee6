#pragma once

// Not exported: what makes an XML file sealed, shared by XXmlReader and XXmlWriter.

#include <QString>

namespace XXmlFile {

inline bool isSealed(const QString &path)
{
    return path.endsWith(QLatin1String(".xxml"), Qt::CaseSensitive);
}

} // namespace XXmlFile
