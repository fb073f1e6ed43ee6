/*
 * Checks the region and geolocation functions with rows of fixed input, so no network, settings or
 * window is involved. Qt Test calls a slot ending in _data first, then runs the slot of the same
 * name once per row, where QFETCH takes the columns by name. The region slots compare the decision
 * made from a word, a country code or a locale. The reply slots turn JSON text into an object and
 * hand it to SrGeolocation::fromReply, whose optional result says whether the reply counts.
 */
#include "SrGeolocation.h"
#include "SrServerRegion.h"

#include <QJsonDocument>
#include <QTest>

// The pure parts of the server-region decision: the region word in "server.location",
// countries and locales, and which geolocation replies count.
class tst_ServerRegion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regionWordIsReplaced_data();
    void regionWordIsReplaced();

    void countryDecides_data();
    void countryDecides();

    void localeDecides_data();
    void localeDecides();

    void geolocationReply_data();
    void geolocationReply();
    // Has no _data partner, so it runs once with the replies written in its body.
    void geolocationKeepsWhatTheServiceSaid();
};

void tst_ServerRegion::regionWordIsReplaced_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("worldWide");
    QTest::addColumn<QString>("expected");

    QTest::newRow("world to china") << "world" << false << "china";
    QTest::newRow("china to world") << "china" << true << "world";
    // The word before the dot is swapped and the rest kept: "world.staging" with worldWide false
    // becomes "china.staging".
    QTest::newRow("suffix stays") << "world.staging" << false << "china.staging";
    QTest::newRow("suffix stays back") << "china.staging" << true << "world.staging";
    // The old word need not be a known one; "moon" is replaced just as "china" would be.
    QTest::newRow("unknown word") << "moon" << true << "world";
    QTest::newRow("empty") << "" << false << "china";
    QTest::newRow("no word before the suffix") << ".staging" << true << "world.staging";
}

void tst_ServerRegion::regionWordIsReplaced()
{
    QFETCH(QString, location);
    QFETCH(bool, worldWide);
    QFETCH(QString, expected);

    const QString replaced = SrServerRegion::withRegion(location, worldWide);
    QCOMPARE(replaced, expected);
    // Reading the result back ties writer and reader together: a word that withRegion writes but
    // isWorldWide does not recognise fails here.
    QCOMPARE(SrServerRegion::isWorldWide(replaced), worldWide);
}

void tst_ServerRegion::countryDecides_data()
{
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<bool>("worldWide");

    QTest::newRow("mainland China") << "CN" << false;
    // Hong Kong and Macao share the result of mainland China, while Taiwan falls on the world-wide
    // side.
    QTest::newRow("Hong Kong") << "HK" << false;
    QTest::newRow("Macao") << "MO" << false;
    QTest::newRow("Taiwan") << "TW" << true;
    QTest::newRow("United States") << "US" << true;
    // Codes are compared case-sensitively, so "cn" does not match "CN" and ends up world wide like
    // "US".
    QTest::newRow("exact case only") << "cn" << true;
}

void tst_ServerRegion::countryDecides()
{
    QFETCH(QString, countryCode);
    QFETCH(bool, worldWide);

    QCOMPARE(SrServerRegion::isWorldWideCountry(countryCode), worldWide);
}

void tst_ServerRegion::localeDecides_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("worldWide");
    QTest::addColumn<QString>("countryCode");

    // Locales whose BCP 47 name leaves the territory out ("zh", "en") still give it.
    QTest::newRow("zh_CN") << "zh_CN" << false << "CN";
    QTest::newRow("zh_HK") << "zh_HK" << false << "HK";
    QTest::newRow("pt_MO") << "pt_MO" << false << "MO";
    QTest::newRow("zh_TW") << "zh_TW" << true << "TW";
    QTest::newRow("en_US") << "en_US" << true << "US";
    QTest::newRow("de_AT") << "de_AT" << true << "AT";
    // The name has a script between language and territory; the code must come from the last part,
    // RS.
    QTest::newRow("sr_Latn_RS") << "sr_Latn_RS" << true << "RS";
    QTest::newRow("no territory") << "C" << true << "";
}

void tst_ServerRegion::localeDecides()
{
    QFETCH(QString, locale);
    QFETCH(bool, worldWide);
    QFETCH(QString, countryCode);

    // Built from the row's name, so the result does not depend on the machine running the test.
    const QLocale system(locale);
    QCOMPARE(SrServerRegion::isWorldWideTerritory(system.territory()), worldWide);
    QCOMPARE(SrServerRegion::countryCode(system), countryCode);
}

void tst_ServerRegion::geolocationReply_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("valid");

    const QByteArray hongKong(R"({"countryCode":"HK","country":"Hong Kong","city":"Central",)"
                              R"("lat":22.28,"lon":114.16,"query":"203.0.113.7"})");
    QTest::newRow("complete") << 0 << hongKong << true;
    QTest::newRow("coordinates as text")
        << 0 << QByteArray(R"({"countryCode":"US","lat":"40.7","lon":"-74.0"})") << true;
    // This row and the next reuse the complete reply, so the non-zero code alone must cause the
    // rejection.
    QTest::newRow("failed call") << -1500 << hongKong << false;
    QTest::newRow("transport failure") << -3 << hongKong << false;
    // One coordinate is missing and the rest is acceptable, so a missing key must not pass as a
    // coordinate of 0.
    QTest::newRow("no latitude") << 0 << QByteArray(R"({"countryCode":"US","lon":-74.0})") << false;
    QTest::newRow("no longitude") << 0 << QByteArray(R"({"countryCode":"US","lat":40.7})") << false;
    QTest::newRow("no country") << 0 << QByteArray(R"({"lat":40.7,"lon":-74.0})") << false;
    QTest::newRow("empty country") << 0 << QByteArray(R"({"countryCode":"","lat":40.7,"lon":-74.0})") << false;
    QTest::newRow("empty object") << 0 << QByteArray("{}") << false;
    QTest::newRow("country is no code")
        << 0 << QByteArray(R"({"countryCode":"../x","lat":40.7,"lon":-74.0})") << false;
    QTest::newRow("country code in lower case")
        << 0 << QByteArray(R"({"countryCode":"hk","lat":22.2,"lon":114.1})") << false;
    // Latitude ends at 90 and longitude at -180, so 91 here and -180.5 below lie just outside.
    QTest::newRow("latitude beyond the pole")
        << 0 << QByteArray(R"({"countryCode":"US","lat":91,"lon":-74.0})") << false;
    QTest::newRow("longitude beyond the date line")
        << 0 << QByteArray(R"({"countryCode":"US","lat":40.7,"lon":-180.5})") << false;
    QTest::newRow("latitude not a number")
        << 0 << QByteArray(R"({"countryCode":"US","lat":"north","lon":-74.0})") << false;
    // QString's number conversion accepts "inf", so a successful conversion alone is not enough to
    // let a coordinate through.
    QTest::newRow("latitude infinite")
        << 0 << QByteArray(R"({"countryCode":"US","lat":"inf","lon":-74.0})") << false;
    // Converting the flag to a number would give a latitude within range, so the JSON type has to
    // count.
    QTest::newRow("latitude a flag") << 0 << QByteArray(R"({"countryCode":"US","lat":true,"lon":-74.0})") << false;
    // In the raw literal \n stays two characters; the JSON parser turns them into a real line feed
    // inside the city.
    QTest::newRow("control character in the city")
        << 0 << QByteArray(R"({"countryCode":"US","city":"New\nYork","lat":40.7,"lon":-74.0})") << false;
    // The raw literal is split around 129 letters; the coordinates of 1 are in range, leaving the
    // city's length as the reason for rejection.
    QTest::newRow("city longer than any")
        << 0 << QByteArray(R"({"countryCode":"US","city":")" + QByteArray(129, 'a') + R"(","lat":1,"lon":1})")
        << false;
}

void tst_ServerRegion::geolocationReply()
{
    QFETCH(int, code);
    QFETCH(QByteArray, reply);
    QFETCH(bool, valid);

    const std::optional<SrGeolocation> location = SrGeolocation::fromReply(code, QJsonDocument::fromJson(reply).object());
    QCOMPARE(location.has_value(), valid);
}

void tst_ServerRegion::geolocationKeepsWhatTheServiceSaid()
{
    const auto parse = [](const char *reply) {
        return SrGeolocation::fromReply(0, QJsonDocument::fromJson(reply).object());
    };

    std::optional<SrGeolocation> location = parse(R"({"countryCode":"HK","country":"Hong Kong","city":"Central",)"
                                                  R"("lat":22.28,"lon":"114.16","query":"2001:db8::7"})");
    // A failed QVERIFY returns from the slot, so the empty optional is not dereferenced below.
    QVERIFY(location);
    QCOMPARE(location->countryCode, QStringLiteral("HK"));
    QCOMPARE(location->country, QStringLiteral("Hong Kong"));
    QCOMPARE(location->city, QStringLiteral("Central"));
    QCOMPARE(location->latitude, 22.28);
    // The longitude came as text and the latitude as a number; both must end as doubles, which
    // QCOMPARE compares with a small tolerance.
    QCOMPARE(location->longitude, 114.16);
    QCOMPARE(location->ipAddress, QStringLiteral("2001:db8::7"));

    // An address that is none is left out without costing the rest of the reply.
    location = parse(R"({"countryCode":"US","lat":1,"lon":2,"query":"<b>home</b>"})");
    QVERIFY(location);
    QCOMPARE(location->ipAddress, QString());
}

#include "tst_serverregion.moc"
QTEST_GUILESS_MAIN(tst_ServerRegion)
