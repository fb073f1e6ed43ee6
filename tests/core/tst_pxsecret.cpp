/*
 * Saves JSON values under a password with PX::saveSecret, reads them back with PX::loadSecret and
 * looks at what lies in QSettings in between. Other tests put hand-made entries under the same key
 * and call just the loader, which answers Null when it finds no usable entry and Undefined when
 * what it decrypts is not JSON. init() empties the settings before each test. main() sets the
 * application names before the tests run, because a plain QSettings() picks its store by them.
 */
#include "IsolatedHome.h"
#include "LogCapture.h"
#include "PX.h"
#include "XAesCipher.h"
#include "XRsaCipher.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

const QString Password = QStringLiteral("correct horse");
const QString Key = QStringLiteral("policy/data");

void store(const QVariant &value)
{
    QSettings().setValue(Key, value);
}

} // namespace

class tst_PXSecret : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void roundTrip_data();
    void roundTrip();
    void storedSealed();
    void wrongPassword();
    void malformed_data();
    void malformed();
    void privateKeyForm();
    void privateKeyFormWrongPassword();
    void nonJsonNotLogged();
};

void tst_PXSecret::init()
{
    // The "missing" row of malformed() relies on this: a value left by an earlier test would be
    // loaded instead.
    QSettings().clear();
}

void tst_PXSecret::roundTrip_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("string") << QJsonValue(QStringLiteral("s3cr\u00e9t \"quoted\"\n"));
    QTest::newRow("number") << QJsonValue(-1234.5);
    QTest::newRow("boolean") << QJsonValue(true);
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("array") << QJsonValue(QJsonArray{1, QStringLiteral("two"), false});
    QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("token"), QStringLiteral("abc")},
                                                      {QStringLiteral("n"), 3}});
}

void tst_PXSecret::roundTrip()
{
    QFETCH(QJsonValue, value);
    PX::saveSecret(Key, Password, value);
    const QJsonValue loaded = PX::loadSecret(Key, Password);
    QCOMPARE(loaded.type(), value.type());
    QCOMPARE(loaded, value);
}

void tst_PXSecret::storedSealed()
{
    PX::saveSecret(Key, Password, QJsonValue(QStringLiteral("plain-secret-text")));

    // Written through to storage at once, and nowhere readable there.
    const QByteArray file = PX::loadData(QSettings().fileName());
    // The key is stored readable, so finding it proves the right file was read; the next check
    // alone would also pass on an empty file.
    QVERIFY(file.contains("policy"));
    QVERIFY(!file.contains("plain-secret-text"));

    const QByteArray stored = QSettings().value(Key).toByteArray();
    const QByteArray encrypted = qUncompress(stored);
    // The JSON text is 19 bytes with its quotes, which is no multiple of 16, so whole blocks mean
    // it was padded.
    QCOMPARE(encrypted.size() % 16, 0);
    QCOMPARE(XAesCipher(Password.toUtf8()).decrypt(encrypted), QByteArray("\"plain-secret-text\""));
}

void tst_PXSecret::wrongPassword()
{
    PX::saveSecret(Key, Password, QJsonValue(QJsonObject{{QStringLiteral("k"), 1}}));
    const QJsonValue loaded = PX::loadSecret(Key, QStringLiteral("wrong"));
    // Undefined, not Null, tells a wrong password from a missing entry.
    QCOMPARE(loaded.type(), QJsonValue::Undefined);
}

void tst_PXSecret::malformed_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("present");
    const QByteArray something("x");
    QTest::newRow("missing") << QVariant() << false;
    QTest::newRow("empty bytes") << QVariant(QByteArray()) << true;
    QTest::newRow("three-element list") << QVariant(QVariantList{something, something, something}) << true;
    QTest::newRow("one-element list") << QVariant(QVariantList{something}) << true;
    QTest::newRow("empty second element") << QVariant(QVariantList{something, QByteArray()}) << true;
    // The first element does uncompress, so loading gets as far as reading the key and fails
    // there.
    QTest::newRow("unreadable key") << QVariant(QVariantList{qCompress("not a key"), something}) << true;
}

void tst_PXSecret::malformed()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, present);
    if (present)
        store(stored);
    const QJsonValue loaded = PX::loadSecret(Key, Password);
    QCOMPARE(loaded.type(), QJsonValue::Null);
}

void tst_PXSecret::privateKeyForm()
{
    const XRsaCipherPtr key = XRsaCipher::generate(2048);
    QVERIFY(key);
    const QByteArray json("{\"grant\":[1,2]}");
    // The list holds the compressed private key, itself locked with the password, and then the
    // JSON encrypted with the public half. The password opens the key, and the key opens the JSON.
    store(QVariantList{qCompress(key->toPEM(Password)), key->toPublicCipher()->encrypt(json)});

    const QJsonValue loaded = PX::loadSecret(Key, Password);
    QCOMPARE(loaded, QJsonValue(QJsonObject{{QStringLiteral("grant"), QJsonArray{1, 2}}}));
}

void tst_PXSecret::privateKeyFormWrongPassword()
{
    const XRsaCipherPtr key = XRsaCipher::generate(2048);
    QVERIFY(key);
    // The content is valid JSON, so the Null below must come from the key that the wrong password
    // cannot open. In this form a wrong password gives Null, unlike in wrongPassword().
    store(QVariantList{qCompress(key->toPEM(Password)), key->toPublicCipher()->encrypt("true")});
    QCOMPARE(PX::loadSecret(Key, QStringLiteral("wrong")).type(), QJsonValue::Null);
}

void tst_PXSecret::nonJsonNotLogged()
{
    const XAesCipher cipher(Password.toUtf8());
    store(qCompress(cipher.encrypt("hunter2 is not json")));

    // Capturing starts after the entry is made, so the count below covers the loader alone.
    const SereluxTest::LogCapture capture;
    const QJsonValue loaded = PX::loadSecret(Key, Password);
    const QStringList messages = capture.messages();
    QCOMPARE(loaded.type(), QJsonValue::Undefined);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().startsWith(QStringLiteral("[FAIL] json value parse error:")));
    QVERIFY2(!messages.first().contains(QStringLiteral("hunter2")), qPrintable(messages.first()));
}

int main(int argc, char **argv)
{
    // Made before the application and the first QSettings, and kept until the tests have run.
    SereluxTest::IsolatedHome home;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_pxsecret"));
    tst_PXSecret test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pxsecret.moc"
