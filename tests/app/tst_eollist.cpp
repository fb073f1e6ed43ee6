/*
 * Checks how a list of monitor names is read from XML and looked up. Parsing is tested on
 * documents in memory, then loading is tested on the default list and on paths without usable
 * content. A load that fails must also drop the names of an earlier one.
 */
#include "SrEolList.h"

#include <QTemporaryDir>
#include <QTest>

class TestEolList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documentsAreRead_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one element per line")
            << QByteArray("<EolList>\n  <Monitor name=\"T19A00\"/>\n  <Monitor name=\"T22A01\"/>\n</EolList>\n")
            << QStringList{"T19A00", "T22A01"};
        // Entries that follow each other without line breaks are all taken.
        QTest::newRow("no text between elements")
            << QByteArray("<EolList><Monitor name=\"A\"/><Monitor name=\"B\"/><Monitor name=\"C\"/></EolList>")
            << QStringList{"A", "B", "C"};
        // An empty name and a missing attribute are both skipped, so neither puts an empty string
        // in the list.
        QTest::newRow("empty and missing names")
            << QByteArray("<EolList>\n<Monitor name=\"\"/>\n<Monitor/>\n<Monitor name=\"X\"/>\n</EolList>")
            << QStringList{"X"};
        QTest::newRow("other elements ignored, nested entries taken")
            << QByteArray("<EolList>\n<Model name=\"N\"/>\n<Group>\n<Monitor name=\"Y\"/>\n</Group>\n</EolList>")
            << QStringList{"Y"};
        // Entry B is taken at its start tag. The error comes only afterwards, when the closing
        // EolList tag does not match the open Monitor.
        QTest::newRow("malformed keeps what came before")
            << QByteArray("<EolList>\n<Monitor name=\"A\"/>\n<Monitor name=\"B\">\n</EolList>")
            << QStringList{"A", "B"};
        QTest::newRow("not XML") << QByteArray("T22A01") << QStringList();
    }
    void documentsAreRead()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, expected);
        QCOMPARE(SrEolList::parse(document), expected);
    }

    void shippedListIsExactAndCaseSensitive()
    {
        SrEolList list;
        QVERIFY(list.load());
        QVERIFY(list.contains(QStringLiteral("T22A01")));
        // Lower case and, in the next line, a trailing space both miss: names are compared as they
        // stand, without folding or trimming.
        QVERIFY(!list.contains(QStringLiteral("t22a01")));
        QVERIFY(!list.contains(QStringLiteral("T22A01 ")));
        QVERIFY(!list.contains(QStringLiteral("E27SX")));
    }

    void missingOrEmptyListIsReported_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::newRow("missing") << QByteArray();
        // An empty byte array made from "" is not null, which is how the test tells an empty file
        // from a missing one.
        QTest::newRow("empty") << QByteArray("");
    }
    void missingOrEmptyListIsReported()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("EolList.xml"));
        if (!content.isNull()) {
            QFile file(path);
            // Opening for writing creates the file. It is closed at the end of this block, before
            // the list is loaded from it.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SrEolList list;
        // Fills the list first, so the empty names at the end prove that the failed load cleared
        // them.
        QVERIFY(list.load());
        // The test also fails if this warning does not appear, so its text has to stay in step
        // with the loader.
        QTest::ignoreMessage(QtWarningMsg, "[SystemContext] loadEolList error!");
        QVERIFY(!list.load(path));
        QVERIFY(list.names().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEolList)
#include "tst_eollist.moc"
