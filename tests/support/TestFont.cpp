#include "TestFont.h"

#include <QFile>
#include <QMap>
#include <QtEndian>

namespace SereluxTest {

namespace {

constexpr quint16 FirstChar = 0x20;
constexpr quint16 LastChar = 0x7e;
// Glyph 0 is the missing-glyph box; one glyph follows for each mapped character.
constexpr quint16 GlyphCount = LastChar - FirstChar + 2;
constexpr quint16 UnitsPerEm = 1000;

// Big-endian table data, as every sfnt table is.
class Table
{
public:
    Table &u8(quint8 value) { return raw(&value, 1); }
    Table &u16(quint16 value) { return put(value); }
    Table &i16(qint16 value) { return put(value); }
    Table &u32(quint32 value) { return put(value); }
    Table &zeros(int count)
    {
        m_data.append(count, '\0');
        return *this;
    }
    Table &bytes(const QByteArray &data)
    {
        m_data.append(data);
        return *this;
    }
    const QByteArray &data() const { return m_data; }

private:
    template <typename T>
    Table &put(T value)
    {
        const T bigEndian = qToBigEndian(value);
        return raw(&bigEndian, sizeof bigEndian);
    }
    Table &raw(const void *data, int size)
    {
        m_data.append(static_cast<const char *>(data), size);
        return *this;
    }

    QByteArray m_data;
};

QByteArray head()
{
    return Table()
        .u32(0x00010000).u32(0x00010000) // version, font revision
        .u32(0).u32(0x5F0F3CF5)          // checksum adjustment, magic
        .u16(0x000B).u16(UnitsPerEm)     // flags, units per em
        .zeros(16)                       // created, modified
        .i16(0).i16(-200).i16(1000).i16(800)
        .u16(0).u16(8).i16(2)            // mac style, lowest readable size, direction hint
        .i16(0).i16(0)                   // short offsets in loca, glyph data format
        .data();
}

QByteArray hhea()
{
    return Table()
        .u32(0x00010000).i16(800).i16(-200).i16(0) // version, ascender, descender, line gap
        .u16(500).i16(0).i16(0).i16(500)           // advance max, min bearings, max extent
        .i16(1).i16(0).i16(0)                      // caret slope and offset
        .zeros(8).i16(0).u16(1)                    // reserved, metric format, one long metric
        .data();
}

QByteArray maxp()
{
    return Table().u32(0x00010000).u16(GlyphCount).u16(0).u16(0).u16(0).u16(0).u16(2).zeros(16).data();
}

QByteArray hmtx()
{
    // One advance for all glyphs, then the left bearings of the rest.
    return Table().u16(500).i16(0).zeros(2 * (GlyphCount - 1)).data();
}

QByteArray os2()
{
    return Table()
        .u16(4).i16(500).u16(400).u16(5).u16(0)          // version, average width, weight, width, embedding
        .zeros(20)                                       // sub- and superscript, strikeout
        .i16(0).zeros(10)                                // family class, panose
        .u32(1).u32(0).u32(0).u32(0)                     // Unicode ranges: Basic Latin
        .bytes("SRLX").u16(0x40).u16(FirstChar).u16(LastChar) // vendor, regular, char range
        .i16(800).i16(-200).i16(0).u16(800).u16(200)     // typographic and Windows metrics
        .u32(1).u32(0)                                   // code pages: Latin 1
        .i16(500).i16(700).u16(0).u16(0x20).u16(0)       // x height, cap height, default, break, context
        .data();
}

QByteArray cmap()
{
    // Format 4: one segment from FirstChar to LastChar onto glyphs 1..n, and the closing one.
    Table subtable;
    subtable.u16(4).u16(32).u16(0)           // format, length, language
        .u16(4).u16(4).u16(1).u16(0)         // two segments: search range, selector, shift
        .u16(LastChar).u16(0xFFFF).u16(0)    // end codes, pad
        .u16(FirstChar).u16(0xFFFF)          // start codes
        .u16(quint16(1 - FirstChar)).u16(1)  // deltas
        .u16(0).u16(0);                      // range offsets
    return Table().u16(0).u16(1).u16(3).u16(1).u32(12).bytes(subtable.data()).data();
}

QByteArray name(const QString &family)
{
    const QString fullName = family + QStringLiteral(" Regular");
    QString postScript = family;
    postScript.remove(u' ');
    const QList<QPair<quint16, QString>> records = {
        {1, family}, {2, QStringLiteral("Regular")}, {4, fullName}, {6, postScript}};

    Table strings;
    Table table;
    table.u16(0).u16(quint16(records.size())).u16(quint16(6 + 12 * records.size()));
    for (const auto &[id, text] : records) {
        QByteArray utf16;
        for (QChar c : text)
            utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        table.u16(3).u16(1).u16(0x0409).u16(id).u16(quint16(utf16.size())).u16(quint16(strings.data().size()));
        strings.bytes(utf16);
    }
    return table.bytes(strings.data()).data();
}

QByteArray post()
{
    return Table().u32(0x00030000).u32(0).i16(-100).i16(50).u32(0).zeros(16).data();
}

quint32 checksum(const QByteArray &padded)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

} // namespace

QByteArray makeFont(const QString &family)
{
    // Blank glyphs: every loca offset is 0 and the glyf table holds nothing.
    const QMap<QByteArray, QByteArray> tables = {
        {"OS/2", os2()},  {"cmap", cmap()}, {"glyf", QByteArray()},
        {"head", head()}, {"hhea", hhea()}, {"hmtx", hmtx()},
        {"loca", QByteArray(2 * (GlyphCount + 1), '\0')},
        {"maxp", maxp()}, {"name", name(family)}, {"post", post()},
    };

    const auto count = quint16(tables.size());
    Table font;
    font.u32(0x00010000).u16(count).u16(128).u16(3).u16(quint16(count * 16 - 128));
    QByteArray body;
    quint32 offset = 12 + 16 * count;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        QByteArray padded = it.value();
        padded.append((4 - padded.size() % 4) % 4, '\0');
        font.bytes(it.key()).u32(checksum(padded)).u32(offset).u32(quint32(it.value().size()));
        body.append(padded);
        offset += quint32(padded.size());
    }
    return font.data() + body;
}

bool writeFont(const QString &path, const QString &family)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(makeFont(family)) >= 0;
}

} // namespace SereluxTest
