#pragma once

#include <QByteArray>
#include <QString>

namespace SereluxTest {

// A minimal but complete TrueType font whose family is the given name: printable ASCII
// mapped to blank glyphs. Lets font tests install families of any name without shipping
// or fetching real fonts.
QByteArray makeFont(const QString &family);
bool writeFont(const QString &path, const QString &family);

} // namespace SereluxTest
