/*
 * Downloads a small body from a scripted server through XSealFileDownload and checks that what
 * reaches the disk is sealed, opens again with XSealReader, and is cleaned up or refused in the
 * failing cases. Each test goes through download(), which sets up a policy and a transfer, runs
 * the event loop until a result arrives and returns it as a number. The server and the sealing
 * keys are made once and shared by the tests, while init() gives each one a new folder. The keys
 * are global, so a test that changes them has to put them back.
 */
#include "FakeAddresses.h"
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "ScriptedHttpServer.h"
#include "TestFiles.h"
#include "XNetworkContext.h"
#include "XPolicy.h"
#include "XRsaCipher.h"
#include "XSealFileDownload.h"
#include "XSealKeys.h"
#include "XSealReader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using SereluxTest::FakeAddresses;
using SereluxTest::HttpReply;
using SereluxTest::md5Hex;
using SereluxTest::readFile;
using SereluxTest::ScriptedHttpServer;
using SereluxTest::writeFile;

namespace {

constexpr int ResultTimeoutMs = 20000;
// The tag is also the marker by which sealsWhatArrives() tells plain bytes from sealed ones. The
// size is 500 * 8 + 9 = 4009 bytes.
const QByteArray Body = QByteArray("<config>").repeated(500) + "</config>";

// The plain bytes of a sealed file, or nothing when it does not open with the token.
std::optional<QByteArray> unseal(const QString &path, const QString &token)
{
    XSealReader reader(path, token);
    // Keeps a seal that does not open apart from one that opens onto empty content, which gives an
    // empty array.
    if (!reader.isValid())
        return std::nullopt;
    return reader.readAll();
}

} // namespace

class tst_SealFileDownload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void sealsWhatArrives_data();
    void sealsWhatArrives();
    void wrongMd5DeletesTheFile();
    void resumedTransferCannotSeek();
    void noSealingKeyCannotOpen();

private:
    // Starts a download of the body and waits for its result: 0, or the error.
    int download(const QString &token, const QString &md5, bool resume, QString *reason = nullptr);
    // init() makes only the folder above "conf", so whoever writes there first has to create it.
    QString target() const { return m_dir->filePath(QStringLiteral("conf/a.xxml")); }

    ScriptedHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    XRsaCipherPtr m_sealingKey;
};

void tst_SealFileDownload::initTestCase()
{
    GuiThreadTestLog::install();
    FakeAddresses::install();
    // Set before the first use of XNetworkContext, whose accessibility the end of this function
    // waits for.
    FakeAddresses::set({QStringLiteral("192.0.2.10")});
    QVERIFY(m_server.start());
    HttpReply reply;
    reply.body = Body;
    reply.servesRanges = true;
    m_server.script("/a.xml", reply);
    // Throwaway keys for the key-wrapped form used without a token.
    m_sealingKey = XRsaCipher::generate(2048);
    QVERIFY(m_sealingKey);
    XSealKeys::setSealingKey(m_sealingKey);
    // The full key seals and its public half opens.
    XSealKeys::setOpeningKey(m_sealingKey->toPublicCipher());
    QTRY_VERIFY_WITH_TIMEOUT(XNetworkContext::instance()->isAccessible(), ResultTimeoutMs);
}

void tst_SealFileDownload::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

int tst_SealFileDownload::download(const QString &token, const QString &md5, bool resume, QString *reason)
{
    // The transfer gets a pointer to this policy. Declared first, the policy is destroyed after
    // the transfer.
    XPolicy policy(QStringLiteral("test"));
    policy.setPrivateToken(token, false);
    XSealFileDownload transfer(XFileDownload::ProtocolFactory{});
    transfer.setReservedFreeSpace(0);
    transfer.setPolicy(&policy);
    // 1 stands for no result yet and is also what a timeout returns; 0 is success and any other
    // value is the error from downloadFailed.
    int result = 1;
    connect(&transfer, &XFileDownload::downloadCompleted, this, [&result] { result = 0; });
    connect(&transfer, &XFileDownload::downloadFailed, this, [&result, reason](int error, const QString &text) {
        result = error;
        if (reason)
            *reason = text;
    });
    transfer.startDownload(m_server.url(QStringLiteral("/a.xml")), target(), md5, resume);
    // Waiting this way keeps the event loop running, without which queued signals and socket
    // events would not be handled.
    if (!QTest::qWaitFor([&result] { return result != 1; }, ResultTimeoutMs))
        return 1;
    return result;
}

void tst_SealFileDownload::sealsWhatArrives_data()
{
    QTest::addColumn<QString>("token");
    QTest::newRow("token") << QStringLiteral("t0k");
    QTest::newRow("key-wrapped, no token") << QString();
}

void tst_SealFileDownload::sealsWhatArrives()
{
    QFETCH(QString, token);
    // A shorter sealed leftover of a stopped transfer is replaced, not continued.
    QVERIFY(writeFile(target() + QStringLiteral(".download"), "leftover"));

    QCOMPARE(download(token, md5Hex(Body), false), 0);
    QVERIFY(!readFile(target()).contains("<config>"));
    // Only the token form counts as private; the key-wrapped one opens with an empty token and the
    // opening key.
    QCOMPARE(XSealReader::isPrivate(target()), !token.isEmpty());
    QCOMPARE(unseal(target(), token), std::optional<QByteArray>(Body));
    if (!token.isEmpty()) {
        // An announced message that does not come fails the test, so these lines are checks as
        // well. They have to stand before the call that logs.
        QTest::ignoreMessage(QtWarningMsg, "[FAIL] invalid seal header block");
        QCOMPARE(unseal(target(), QStringLiteral("other")), std::nullopt);
    }
}

void tst_SealFileDownload::wrongMd5DeletesTheFile()
{
    // The digest of the bytes on disk is not the file's MD5; only the plain content's is.
    QVERIFY(download(QStringLiteral("t0k"), md5Hex(Body), false) == 0);
    const QString onDisk = md5Hex(readFile(target()));
    // Without this, the file of the first, good download would still be there and the check for
    // its absence below could not tell what the failed one left.
    QFile::remove(target());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("fail to verify file")));
    QString reason;
    QCOMPARE(download(QStringLiteral("t0k"), onDisk, false, &reason), -902);
    QCOMPARE(reason, QStringLiteral("invalid md5"));
    QVERIFY(!QFileInfo::exists(target()));
    QVERIFY(!QFileInfo::exists(target() + QStringLiteral(".download")));
}

void tst_SealFileDownload::resumedTransferCannotSeek()
{
    // The same kind of leftover as in sealsWhatArrives(), but with resume on the transfer tries to
    // continue after its bytes, and a sealed file can't be positioned.
    QVERIFY(writeFile(target() + QStringLiteral(".download"), "partial"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot call seek on a sequential device")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("can't seek file")));
    QString reason;
    QCOMPARE(download(QStringLiteral("t0k"), QString(), true, &reason), -903);
    QCOMPARE(reason, QStringLiteral("can't seek file"));
    // The leftover goes too; kept, it would make the next resume fail in the same way.
    QVERIFY(!QFileInfo::exists(target() + QStringLiteral(".download")));
}

void tst_SealFileDownload::noSealingKeyCannotOpen()
{
    // An empty token selects the key-wrapped form, the one that needs this key.
    XSealKeys::setSealingKey({});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no sealing key set")));
    QTest::ignoreMessage(QtWarningMsg, "[FAIL] fail to write seal file header");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[FAIL\\] can't open file:")));
    QString reason;
    const int result = download(QString(), QString(), false, &reason);
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave later
    // tests without a key.
    XSealKeys::setSealingKey(m_sealingKey);
    QCOMPARE(result, -903);
    // The code is the same as for a failed seek, so only the text tells the two apart.
    QCOMPARE(reason, QStringLiteral("can't open file"));
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_sealfiledownload"));
    tst_SealFileDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sealfiledownload.moc"
