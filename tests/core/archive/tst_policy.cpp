/*
 * Checks how policies are looked up by key, read from the stored profiles, changed by their
 * setters and written back. The helpers at the top build the settings key and password the
 * policies are expected to use, so a test can plant profiles with storeProfiles(), construct an
 * XPolicy by name and compare its four members as one line from describe(). The tests share one
 * QSettings store, which init() empties between them. Policies from the registry are not rebuilt
 * by that; they last until main() drops the application object.
 */
#include "IsolatedHome.h"
#include "PX.h"
#include "XEnvironment.h"
#include "XPlatform.h"
#include "XPolicy.h"
#include "XPolicyKeys_p.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

QString accessKey()
{
    return XPlatform::deviceIdentifier(0) + QLatin1String(MovrelPolicyAccessSuffix);
}

QString storeKey()
{
    return XEnvironment::envName() + QStringLiteral("/policy");
}

QString password()
{
    // Built the other way round from accessKey(), constant first and identifier second; the two
    // strings are not interchangeable.
    return QLatin1String(MovrelPolicyPasswordPrefix) + XPlatform::deviceIdentifier(0);
}

void storeProfiles(const QJsonObject &profiles)
{
    PX::saveSecret(storeKey(), password(), profiles);
}

QJsonObject storedProfiles()
{
    // toObject() turns anything that is not an object into an empty one, so an empty store reads
    // as no profiles. setters() relies on this.
    return PX::loadSecret(storeKey(), password()).toObject();
}

// The members as one comparable line: unencrypted, private-only, encrypted, token.
QString describe(const XPolicy &policy)
{
    // The flags print as 1 or 0, and the quotes keep an empty token visible. The token goes in
    // last, so a %1 inside it can't be taken for a place marker.
    return QStringLiteral("%1 %2 %3 '%4'")
        .arg(policy.allowUnencrypted())
        .arg(policy.allowPrivateOnly())
        .arg(policy.encrypted())
        .arg(policy.privateToken());
}

} // namespace

class tst_Policy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void registryNeedsTheDeviceKey();
    void storedForm_data();
    void storedForm();
    void unreadableStoreGivesDefaults();
    void setters_data();
    void setters();
    void savingKeepsOtherProfiles();
    void defaultProfileTakesNamedValues();
};

void tst_Policy::initTestCase()
{
    // Both the access key and the password are built from the identifier. A skip here skips the
    // tests of the whole class.
    if (XPlatform::deviceIdentifier(0).isEmpty())
        QSKIP("this machine has no device identifier");
}

void tst_Policy::init()
{
    // Runs before each data row too, so no row sees what an earlier one stored.
    QSettings().clear();
}

void tst_Policy::registryNeedsTheDeviceKey()
{
    XPolicy *first = XPolicy::profile(QStringLiteral("shop"), accessKey());
    QVERIFY(first);
    // The same name has to give the same object, not an equal one: holders of a profile share its
    // state.
    QCOMPARE(XPolicy::profile(QStringLiteral("shop"), accessKey()), first);
    QCOMPARE(first->thread(), QCoreApplication::instance()->thread());
    QVERIFY(XPolicy::defaultProfile(accessKey()) != first);

    QString wrongCase = accessKey();
    // This needs a suffix that ends in a lower-case letter. On a digit or a capital toUpper()
    // changes nothing, the key stays right and the lookup below succeeds.
    const qsizetype letter = wrongCase.size() - 1;
    wrongCase[letter] = wrongCase.at(letter).toUpper();
    QCOMPARE(XPolicy::profile(QStringLiteral("shop"), wrongCase), nullptr);
    QCOMPARE(XPolicy::profile(QStringLiteral("shop"), QString()), nullptr);
    // The bare suffix is no key: the device identifier is part of it.
    QCOMPARE(XPolicy::profile(QStringLiteral("shop"), QLatin1String(MovrelPolicyAccessSuffix)), nullptr);
}

void tst_Policy::storedForm_data()
{
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing stored") << QJsonObject() << "1 0 0 ''";
    // Private-only is not stored here, yet it reads as 1: it follows from refusing plain files
    // while having a token.
    QTest::newRow("refusing plain with a token")
        << QJsonObject{{"allow-unencrypted", false}, {"private-token", "t0k"}} << "0 1 0 't0k'";
    // Loading does not seal as the setter does: a stored token leaves encrypted at 0, while
    // setPrivateToken() turns it on.
    QTest::newRow("only a token") << QJsonObject{{"private-token", "t0k"}} << "1 0 0 't0k'";
    // A stored private-only value wins over the derived one, which would be 1 here.
    QTest::newRow("all four") << QJsonObject{{"allow-unencrypted", false}, {"encrypted", true},
                                             {"private-token", "x"}, {"allow-private-only", false}}
                              << "0 0 1 'x'";
    // A value of the wrong JSON type counts as absent and is not converted: the number 1 does not
    // turn encrypted on.
    QTest::newRow("mistyped values") << QJsonObject{{"allow-unencrypted", "no"}, {"encrypted", 1},
                                                    {"private-token", 5}}
                                     << "1 0 0 ''";
}

void tst_Policy::storedForm()
{
    QFETCH(QJsonObject, profile);
    QFETCH(QString, expected);
    storeProfiles(QJsonObject{{QStringLiteral("p"), profile}});
    const XPolicy policy(QStringLiteral("p"));
    QCOMPARE(describe(policy), expected);
}

void tst_Policy::unreadableStoreGivesDefaults()
{
    // Written with another device's password: it does not open here.
    PX::saveSecret(storeKey(), QStringLiteral("another device"),
                   QJsonObject{{QStringLiteral("p"), QJsonObject{{QStringLiteral("encrypted"), true}}}});
    XPolicy policy(QStringLiteral("p"));
    QCOMPARE(describe(policy), QStringLiteral("1 0 0 ''"));
    // Saving replaces the store that did not open with one under this device's password; only then
    // can storedProfiles() read it.
    policy.saveSetting();
    QCOMPARE(storedProfiles().keys(), QStringList{QStringLiteral("p")});
}

void tst_Policy::setters_data()
{
    QTest::addColumn<QString>("start");
    // A setter and its arguments, separated by single blanks, so a token in a row can't contain
    // one.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("expected");

    // start: the stored profile's token ("" for none) and whether plain files are refused
    QTest::newRow("encrypted off empties the token") << "tok" << "encrypted false" << "1 0 0 ''";
    QTest::newRow("encrypted on keeps the rest") << "" << "encrypted true" << "1 0 1 ''";
    // The flag is true, but without a token neither private-only nor sealing comes on.
    QTest::newRow("empty token ignores private-only") << "" << "token '' true" << "1 0 0 ''";
    QTest::newRow("token seals") << "" << "token 'k' false" << "1 0 1 'k'";
    QTest::newRow("private-only token refuses plain") << "" << "token 'k' true" << "0 1 1 'k'";
    QTest::newRow("refusing plain seals") << "" << "unencrypted false" << "0 0 1 ''";
    // Starts from 0 1 1 'k'. Private-only can't stay once plain files are allowed, but the token
    // and the sealing do.
    QTest::newRow("allowing plain drops private-only") << "private" << "unencrypted true" << "1 0 1 'k'";
}

void tst_Policy::setters()
{
    QFETCH(QString, start);
    QFETCH(QString, call);
    QFETCH(QString, expected);

    XPolicy policy(QStringLiteral("p"));
    if (start == QLatin1String("tok"))
        policy.setPrivateToken(QStringLiteral("tok"), false);
    else if (start == QLatin1String("private"))
        policy.setPrivateToken(QStringLiteral("k"), true);

    // "token 'k' true" gives three words. Cutting the quotes from 'k', of size 3, is mid(1, 1),
    // and from '' it is mid(1, 0), the empty token.
    const QStringList words = call.split(u' ');
    if (words.at(0) == QLatin1String("encrypted"))
        policy.setEncrypted(words.at(1) == QLatin1String("true"));
    else if (words.at(0) == QLatin1String("unencrypted"))
        policy.setAllowUnencrypted(words.at(1) == QLatin1String("true"));
    else
        policy.setPrivateToken(words.at(1).mid(1, words.at(1).size() - 2), words.at(2) == QLatin1String("true"));
    QCOMPARE(describe(policy), expected);
    // The setters store nothing.
    QVERIFY(storedProfiles().isEmpty());
}

void tst_Policy::savingKeepsOtherProfiles()
{
    const QJsonObject other{{QStringLiteral("encrypted"), true}, {QStringLiteral("private-token"), QStringLiteral("o")}};
    storeProfiles(QJsonObject{{QStringLiteral("other"), other}});

    XPolicy policy(QStringLiteral("mine"));
    policy.setPrivateToken(QStringLiteral("m"), true);
    // Made after the setter, so that only the signal from apply() is counted.
    QSignalSpy updated(&policy, &XPolicy::updated);
    policy.apply();
    QCOMPARE(updated.count(), 1);

    const QJsonObject stored = storedProfiles();
    QCOMPARE(stored.value(QStringLiteral("other")).toObject(), other);
    // A new object of the same name reads the store, so this checks what was saved and not what
    // the first object remembers.
    QCOMPARE(describe(XPolicy(QStringLiteral("mine"))), QStringLiteral("0 1 1 'm'"));
    // What is stored is sealed: neither the token nor a profile name shows in the settings.
    const QByteArray raw = QSettings().value(storeKey()).toByteArray();
    // Without this check a missing entry would pass the next one, since an empty array contains
    // nothing.
    QVERIFY(!raw.isEmpty());
    QVERIFY(!raw.contains("mine"));
}

void tst_Policy::defaultProfileTakesNamedValues()
{
    XPolicy *defaults = XPolicy::defaultProfile(accessKey());
    QVERIFY(defaults);
    // A state unlike the defaults in all four members, so that the reset below shows.
    defaults->setPrivateToken(QStringLiteral("old"), true);
    QSignalSpy updated(defaults, &XPolicy::updated);

    // The existing object takes the values in place, so pointers to it stay good. A name that is
    // not stored supplies the defaults.
    XPolicy::setDefaultProfile(QStringLiteral("never stored"), accessKey());
    QCOMPARE(updated.count(), 1);
    QCOMPARE(describe(*defaults), QStringLiteral("1 0 0 ''"));
    QVERIFY(storedProfiles().contains(QStringLiteral("default")));

    // A wrong key changes nothing, so no second signal comes.
    XPolicy::setDefaultProfile(QStringLiteral("never stored"), QStringLiteral("wrong key"));
    QCOMPARE(updated.count(), 1);
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        // QSettings() without arguments finds its store by these two names, so they are set before
        // the tests run.
        QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_policy"));
        tst_Policy test;
        status = QTest::qExec(&test, argc, argv);
    }
    // The application object is gone and the registry with it; under ASan a policy left
    // behind shows as a leak.
    return status;
}

#include "tst_policy.moc"
