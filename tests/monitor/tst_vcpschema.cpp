/*
 * Checks how MonitorModel reads its XML schema, without any monitor: the models are built on a
 * null record and handed documents, largely put together by schema() and row(). loadVCPValues()
 * turns rows into VCPNode objects, while the loadVCPFunction calls are const and look up the Value
 * of rows by category. These lookups pass a row's attributes through the virtual
 * attributeConditionCheck(), which RegionalModel overrides to show that the filter decides which
 * rows count. Parsing stops at the first XML error and keeps the rows before it.
 */
#include "MonitorModel.h"
#include "VCPSchema.h"

#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamAttributes>

namespace {

// Rows in the shipped layout: one element a line, indented.
QByteArray schema(const QByteArray &rows)
{
    // The wrapping elements carry no attributes on purpose: the loader takes any element with
    // attributes for a row, so giving one to VCPTree or VCPList would add a node.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<VCPTree>\n    <VCPList>\n" + rows
        + "    </VCPList>\n</VCPTree>\n";
}

QByteArray row(const QByteArray &attributes)
{
    return "        <VCPcode " + attributes + "/>\n";
}

// Flattens a node into one string, so a whole document compares as a string list. Numbers come out
// in decimal: Code 0x27 reads as 39. Type and name go into one arg() call, so a placeholder in the
// type's text is not replaced by the name.
QString describe(const VCPNode *node)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(node->category())
        .arg(node->code())
        .arg(node->shCode())
        .arg(node->type(), node->displayName());
}

// Accepts only rows meant for the region it was made for; rows without a region count everywhere.
class RegionalModel : public MonitorModel
{
public:
    explicit RegionalModel(QString region)
        : MonitorModel(nullptr, {})
        , m_region(std::move(region))
    {
    }

    bool attributeConditionCheck(const QXmlStreamAttributes &attributes) const override
    {
        // A missing attribute gives an empty value, so a row without Region and one with an empty
        // Region are treated alike.
        const auto region = attributes.value(QLatin1String("Region"));
        return region.isEmpty() || region == m_region;
    }

private:
    QString m_region;
};

} // namespace

class VcpSchemaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rows_data();
    void rows();
    void malformedDocumentsKeepEarlierRows_data();
    void malformedDocumentsKeepEarlierRows();
    void lookups_data();
    void lookups();
    void onOffMapsKeepTheLastValuePerType();
    void attributeConditionCheck_data();
    void attributeConditionCheck();
    void functionEnable_data();
    void functionEnable();
    void extensionFileOfAModelWithoutOne();
};

// Codes follow the C rules for number prefixes: 0x is hexadecimal, a leading 0 octal (027 is 2 * 8
// + 7 = 23, and 010 is 8), anything else decimal. Text that is no number, a bare 0x and values
// beyond 32 bits such as 4294967296, which is 2 to the power of 32, give 0. A node with code 0 may
// therefore come from an unusable attribute.
void VcpSchemaTest::rows_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("nodes");

    QTest::newRow("hexadecimal code") << schema(row(R"(Category="Picture Mode" Code="0x27" SHCode="0x01" Type="Care Mode" Name="Care Mode" Value="none")"))
                                      << QStringList{QStringLiteral("Picture Mode/39/1/Care Mode/Care Mode")};
    QTest::newRow("decimal code") << schema(row(R"(Category="Picture Mode" Code="39" SHCode="2" Type="Coding" Name="Coding")"))
                                  << QStringList{QStringLiteral("Picture Mode/39/2/Coding/Coding")};
    QTest::newRow("leading zero is octal") << schema(row(R"(Category="Picture Mode" Code="027" SHCode="010" Type="t" Name="n")"))
                                           << QStringList{QStringLiteral("Picture Mode/23/8/t/n")};
    QTest::newRow("not numbers give 0") << schema(row(R"(Category="Unsupport" Code="HDR" SHCode="0x" Type="HDR" Name="HDR")"))
                                        << QStringList{QStringLiteral("Unsupport/0/0/HDR/HDR")};
    QTest::newRow("beyond 32 bits gives 0") << schema(row(R"(Category="c" Code="4294967296" SHCode="0x100000000" Type="t" Name="n")"))
                                            << QStringList{QStringLiteral("c/0/0/t/n")};
    QTest::newRow("empty and missing attributes") << schema(row(R"(Category="Picture Mode" Code="0x0A" SHCode="" Name="sRGB")"))
                                                  << QStringList{QStringLiteral("Picture Mode/10/0//sRGB")};
    // File order is kept across categories, and so is white space at the end of a type: "Web
    // Surfing " keeps its last blank.
    QTest::newRow("every category, in file order")
        << schema(row(R"(Category="Unsupport" Code="0xFF" SHCode="0x00" Type="Vividra" Name="Vividra")")
                  + row(R"(Category="Web" Code="0x01" SHCode="0x00" Type="Other" Name="Other")")
                  + row(R"(Category="Low Blue Light" Code="0x13" SHCode="0x02" Type="Web Surfing " Name="Web Surfing ")"))
        << QStringList{QStringLiteral("Unsupport/255/0/Vividra/Vividra"), QStringLiteral("Web/1/0/Other/Other"),
                       QStringLiteral("Low Blue Light/19/2/Web Surfing /Web Surfing ")};
    QTest::newRow("rows without white space between them")
        << QByteArray(R"(<VCPTree><VCPList><VCPcode Category="a" Code="1" Type="x" Name="x"/><VCPcode Category="b" Code="2" Type="y" Name="y"/></VCPList></VCPTree>)")
        << QStringList{QStringLiteral("a/1/0/x/x"), QStringLiteral("b/2/0/y/y")};
    // The element's name plays no part, but an element without attributes is skipped, even a
    // VCPcode.
    QTest::newRow("any element with attributes is a row")
        << schema("        <Mode Category=\"a\" Code=\"3\"/>\n        <VCPcode/>\n")
        << QStringList{QStringLiteral("a/3/0//")};
    QTest::newRow("no rows") << schema({}) << QStringList();
    QTest::newRow("empty document") << QByteArray() << QStringList();
}

void VcpSchemaTest::rows()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, nodes);

    MonitorModel model(nullptr, {});
    const QList<VCPNode *> loaded = model.loadVCPValues(document);
    QStringList described;
    for (const VCPNode *node : loaded) {
        // The model is the parent of its nodes and deletes them with itself, so a caller must not
        // use them after the model is gone.
        QCOMPARE(node->parent(), &model);
        described.append(describe(node));
    }
    QCOMPARE(described, nodes);
}

void VcpSchemaTest::malformedDocumentsKeepEarlierRows_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("nodes");

    const QByteArray first = row(R"(Category="Picture Mode" Code="0x00" Type="Standard" Name="Standard")");
    const QByteArray second = row(R"(Category="Picture Mode" Code="0x03" Type="Movie" Name="Movie")");
    const QByteArray complete = schema(first + second);
    // Cuts at the first "Movie", which is inside the Type attribute of the second row; a half-read
    // row adds no node.
    QTest::newRow("truncated inside a row") << complete.left(complete.indexOf("Movie")) << QStringList{QStringLiteral("Picture Mode/0/0/Standard/Standard")};
    // Both rows are complete, so both stay, yet the missing end tags still make the document
    // malformed.
    QTest::newRow("truncated after the rows") << complete.left(complete.indexOf("</VCPList>"))
                                              << QStringList{QStringLiteral("Picture Mode/0/0/Standard/Standard"),
                                                             QStringLiteral("Picture Mode/3/0/Movie/Movie")};
    // The good row after the bad tag is not picked up, since nothing is read past the first error.
    QTest::newRow("mismatched end tag") << QByteArray("<VCPTree>\n    <VCPList>\n" + first + "    </VCPTree>\n" + second)
                                        << QStringList{QStringLiteral("Picture Mode/0/0/Standard/Standard")};
    QTest::newRow("unquoted attribute") << schema(first + "        <VCPcode Category=Picture/>\n" + second)
                                        << QStringList{QStringLiteral("Picture Mode/0/0/Standard/Standard")};
}

void VcpSchemaTest::malformedDocumentsKeepEarlierRows()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, nodes);

    // Expected for all the documents, even the one that loses no row, so a file cut off after its
    // rows does not go unnoticed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] malformed monitor schema")));
    MonitorModel model(nullptr, {});
    QStringList described;
    for (const VCPNode *node : model.loadVCPValues(document))
        described.append(describe(node));
    QCOMPARE(described, nodes);
}

// hasRow tells whether the category has a row, not whether its Value makes sense: "On" read as a
// number gives true and 0. With no row the output keeps what the caller put in, which is why it
// starts at -7 and not at 0, a possible result.
void VcpSchemaTest::lookups_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("isOn");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // Untouched outputs start at -7 and "untouched".
    QTest::newRow("on") << QStringLiteral("LightEnable") << true << true << 0 << QStringLiteral("on");
    QTest::newRow("On is not on") << QStringLiteral("DistanceEnable") << false << true << 0 << QStringLiteral("On");
    QTest::newRow("off") << QStringLiteral("Volume") << false << true << 0 << QStringLiteral("off");
    QTest::newRow("decimal value") << QStringLiteral("MaxVolume") << false << true << 100 << QStringLiteral("100");
    // 0x19 as a Value gives 0, while the same text in Code or SHCode would give 25.
    QTest::newRow("values are decimal here") << QStringLiteral("BlueLightCommand") << false << true << 0 << QStringLiteral("0x19");
    QTest::newRow("first of a repeated category") << QStringLiteral("LD") << false << true << 0 << QStringLiteral("LD+");
    QTest::newRow("category is case-sensitive") << QStringLiteral("ld") << false << false << -7 << QStringLiteral("untouched");
    QTest::newRow("missing") << QStringLiteral("AdjustDurationEnable") << false << false << -7 << QStringLiteral("untouched");
}

void VcpSchemaTest::lookups()
{
    QFETCH(QString, category);
    QFETCH(bool, isOn);
    QFETCH(bool, hasRow);
    QFETCH(int, value);
    QFETCH(QString, text);

    // These rows have no Code, as the lookups go by Category and read Value. LD comes twice with
    // different values to show that the first match ends the search.
    const QByteArray document = schema(row(R"(Category="LightEnable" Type="LightEnable" Name="LightEnable" Value="on")")
                                       + row(R"(Category="DistanceEnable" Type="DistanceEnable" Name="DistanceEnable" Value="On")")
                                       + row(R"(Category="Volume" Type="Volume" Name="Volume" Value="off")")
                                       + row(R"(Category="MaxVolume" Type="MaxVolume" Name="MaxVolume" Value="100")")
                                       + row(R"(Category="BlueLightCommand" Type="BlueLightCommand" Name="BlueLightCommand" Value="0x19")")
                                       + row(R"(Category="LD" Type="LD" Name="LD" Value="LD+")")
                                       + row(R"(Category="LD" Type="LD" Name="LD" Value="none")"));
    const MonitorModel model(nullptr, {});
    QCOMPARE(model.loadVCPFunctionOnOffByCategory(document, category), isOn);
    int number = -7;
    QCOMPARE(model.loadVCPFunctionValueByCategory(document, category, number), hasRow);
    QCOMPARE(number, value);
    QString found = QStringLiteral("untouched");
    QCOMPARE(model.loadVCPFunctionStringByCategory(document, category, found), hasRow);
    QCOMPARE(found, text);
}

// Unlike the single lookups, which stop at the first match, these read on and let a later row
// overwrite an earlier one: Sound goes from on to off, Light from off to on. The overloads for
// QMap and QHash are held to the same result.
void VcpSchemaTest::onOffMapsKeepTheLastValuePerType()
{
    const QByteArray document = schema(row(R"(Category="Feature" Type="Sound" Value="on")")
                                       + row(R"(Category="Feature" Type="Light" Value="off")")
                                       + row(R"(Category="Other" Type="Sound" Value="off")")
                                       + row(R"(Category="Feature" Type="Sound" Value="off")")
                                       + row(R"(Category="Feature" Type="Light" Value="on")"));
    const MonitorModel model(nullptr, {});
    const QMap<QString, bool> expected{{QStringLiteral("Sound"), false}, {QStringLiteral("Light"), true}};

    QMap<QString, bool> map;
    model.loadVCPFunctionsOnOffByCategory(document, QStringLiteral("Feature"), map);
    QCOMPARE(map, expected);
    QHash<QString, bool> hash;
    model.loadVCPFunctionsOnOffByCategory(document, QStringLiteral("Feature"), hash);
    QCOMPARE(hash.size(), expected.size());
    // The default is the opposite of the expected value, so a key that is absent fails the
    // comparison too.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(hash.value(it.key(), !it.value()), it.value());
}

void VcpSchemaTest::attributeConditionCheck_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("isOn");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("onTypes");

    QTest::newRow("world") << QStringLiteral("world") << true << 50 << QStringLiteral("LD") << QStringList{QStringLiteral("Lumidapt")};
    QTest::newRow("china") << QStringLiteral("china") << false << 80 << QStringLiteral("LD+") << QStringList{QStringLiteral("Sensor")};
    // No row is meant for this region: Volume finds nothing and counts as off, while Threshold and
    // LD fall back to their rows without a region.
    QTest::newRow("elsewhere") << QStringLiteral("moon") << false << 100 << QStringLiteral("none") << QStringList();
}

void VcpSchemaTest::attributeConditionCheck()
{
    QFETCH(QString, region);
    QFETCH(bool, isOn);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QStringList, onTypes);

    // Rows without a region stand last in their category, since the first accepted row wins. For
    // china, Threshold skips 50, takes 80 and does not get to 100; with the 100 row on top, all
    // regions would get 100.
    const QByteArray document = schema(row(R"(Category="Volume" Value="on" Region="world")")
                                       + row(R"(Category="Volume" Value="off" Region="china")")
                                       + row(R"(Category="Threshold" Value="50" Region="world")")
                                       + row(R"(Category="Threshold" Value="80" Region="china")")
                                       + row(R"(Category="Threshold" Value="100")")
                                       + row(R"(Category="LD" Value="LD" Region="world")")
                                       + row(R"(Category="LD" Value="LD+" Region="china")")
                                       + row(R"(Category="LD" Value="none")")
                                       + row(R"(Category="Feature" Type="Lumidapt" Value="on" Region="world")")
                                       + row(R"(Category="Feature" Type="Sensor" Value="on" Region="china")"));
    const RegionalModel model(region);
    QCOMPARE(model.loadVCPFunctionOnOffByCategory(document, QStringLiteral("Volume")), isOn);
    int number = -1;
    QVERIFY(model.loadVCPFunctionValueByCategory(document, QStringLiteral("Threshold"), number));
    QCOMPARE(number, value);
    QString found;
    QVERIFY(model.loadVCPFunctionStringByCategory(document, QStringLiteral("LD"), found));
    QCOMPARE(found, text);
    QHash<QString, bool> features;
    model.loadVCPFunctionsOnOffByCategory(document, QStringLiteral("Feature"), features);
    // Both Feature rows are on, so the keys alone show which of them passed the filter. They are
    // sorted because QHash has no fixed order.
    QStringList on = features.keys();
    on.sort();
    QCOMPARE(on, onTypes);
}

// The match is exact, with no trimming and no change of case. Other text gives FunctionNone, which
// is kept apart from an explicit off.
void VcpSchemaTest::functionEnable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<VCPNode::FunctionEnable>("expected");

    QTest::newRow("on") << QStringLiteral("on") << VCPNode::FunctionOn;
    QTest::newRow("off") << QStringLiteral("off") << VCPNode::FunctionOff;
    QTest::newRow("On") << QStringLiteral("On") << VCPNode::FunctionNone;
    QTest::newRow("blank around") << QStringLiteral(" on") << VCPNode::FunctionNone;
    QTest::newRow("none") << QStringLiteral("none") << VCPNode::FunctionNone;
    QTest::newRow("empty") << QString() << VCPNode::FunctionNone;
}

void VcpSchemaTest::functionEnable()
{
    QFETCH(QString, text);
    QFETCH(VCPNode::FunctionEnable, expected);
    QCOMPARE(VCPNode::strToFunctionEnable(text), expected);
}

void VcpSchemaTest::extensionFileOfAModelWithoutOne()
{
    const MonitorModel model(nullptr, {});
    // The optional tells a callback that did not run from one that ran with an empty document. It
    // is checked right after the call, so the callback has to run before readSchemaExt() returns,
    // even when the model has no extension file.
    std::optional<QByteArray> received;
    model.readSchemaExt([&](const QByteArray &document) { received = document; });
    QVERIFY(received.has_value());
    QVERIFY(received->isEmpty());
    // A caller without a callback gets nothing, and nothing breaks.
    model.readSchemaExt({});
}

QTEST_GUILESS_MAIN(VcpSchemaTest)
#include "tst_vcpschema.moc"
