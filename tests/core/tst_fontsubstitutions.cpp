/*
 * Checks which font families an alias resolves to for given installed fonts, a locale and font
 * variables. Each row of families_data() goes through the local resolve() helper into
 * XFontSubstitutions::resolve(), and familiesOf() then picks the one alias the row asks about.
 * Fonts and variables both come from the row, so the result does not hang on what the machine has
 * installed. registrationOrder() looks at the other side of the same result, the order of the
 * alias names.
 */
#include "XFontSubstitutions.h"

#include <QTest>

using Environment = QHash<QString, QString>;

namespace {

// An alias that is missing and one without families both give an empty list, so a row expecting an
// empty list can't tell the two apart.
QStringList familiesOf(const QList<XFontSubstitutions::Alias> &aliases, const QString &name)
{
    for (const XFontSubstitutions::Alias &alias : aliases) {
        if (alias.name == name)
            return alias.families;
    }
    return {};
}

// The lambda holds its own copy of the environment. QHash::value() turns an unknown key into an
// empty string, and that is how an unset variable reaches the resolver.
QList<XFontSubstitutions::Alias> resolve(const QStringList &installed, const QString &locale,
                                         const Environment &environment = {})
{
    return XFontSubstitutions::resolve(QSet<QString>(installed.cbegin(), installed.cend()), QLocale(locale),
                                       [environment](const QString &key) { return environment.value(key); });
}

} // namespace

class tst_FontSubstitutions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void families_data();
    void families();
    void registrationOrder();
};

void tst_FontSubstitutions::families_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("alias");
    // Empty: the alias is not registered.
    QTest::addColumn<QStringList>("families");

    // Arial is installed yet must not be listed, since a Chinese family was found. It is expected
    // only in the row where it is the sole installed font.
    QTest::newRow("Taiwan falls back to simplified Chinese, no Arial")
        << "zh_TW" << QStringList{"Noto Sans CJK SC", "Arial"} << Environment{} << "sans-serif"
        << QStringList{"Noto Sans CJK SC"};
    QTest::newRow("Hong Kong takes traditional Chinese")
        << "zh_HK" << QStringList{"Noto Sans CJK TC", "Noto Sans CJK SC"} << Environment{} << "sans-serif"
        << QStringList{"Noto Sans CJK TC"};
    QTest::newRow("Japanese takes only the Japanese row")
        << "ja_JP" << QStringList{"Noto Sans CJK JP", "Noto Sans JP", "Noto Sans CJK SC"} << Environment{}
        << "sans-serif" << QStringList{"Noto Sans CJK JP", "Noto Sans JP"};
    QTest::newRow("Korean serif") << "ko_KR" << QStringList{"Noto Serif CJK KR", "Noto Sans CJK KR"}
                                  << Environment{} << "serif-monospace" << QStringList{"Noto Serif CJK KR"};
    QTest::newRow("English with Arial only") << "en_US" << QStringList{"Arial"} << Environment{} << "sans-serif"
                                             << QStringList{"Arial"};
    QTest::newRow("a variable naming a missing family is ignored")
        << "en_US" << QStringList{"Times New Roman"} << Environment{{"font.serif", "Missing Serif"}} << "serif"
        << QStringList{"Times New Roman"};
    QTest::newRow("a variable naming an installed family comes first")
        << "en_US" << QStringList{"Arial", "Inter", "Noto Sans CJK SC"} << Environment{{"font.sans-serif", "Inter"}}
        << "sans-serif" << QStringList{"Inter", "Noto Sans CJK SC"};
    // zh_TW has to become the key suffix zh-hant-tw, in lower case and with the script put in. The
    // specific variable goes ahead of the plain one but does not replace it.
    QTest::newRow("the language's variable before the plain one")
        << "zh_TW" << QStringList{"First", "Second", "Noto Sans TC"}
        << Environment{{"font.sans-serif.zh-hant-tw", "First"}, {"font.sans-serif", "Second"}} << "sans-serif"
        << QStringList{"First", "Second", "Noto Sans TC"};
    QTest::newRow("the fixed family of an alias")
        << "en_US" << QStringList{"Coming Soon", "Noto Sans CJK SC"} << Environment{} << "casual"
        << QStringList{"Coming Soon", "Noto Sans CJK SC"};
    // The sans CJK font is installed too and must stay out, so the fallback follows the style of
    // the display family.
    QTest::newRow("a serif display alias falls back to serif CJK")
        << "en_US" << QStringList{"Playfair Display", "Noto Serif CJK SC", "Noto Sans CJK SC"} << Environment{}
        << "x-playfair-display" << QStringList{"Playfair Display", "Noto Serif CJK SC"};
    QTest::newRow("a display alias without its family") << "en_US" << QStringList{"Noto Sans CJK SC"}
                                                        << Environment{} << "x-lobster"
                                                        << QStringList{"Noto Sans CJK SC"};
    QTest::newRow("nothing installed") << "en_US" << QStringList{} << Environment{{"font.serif", "Missing"}}
                                       << "serif" << QStringList{};
}

void tst_FontSubstitutions::families()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, installed);
    QFETCH(Environment, environment);
    QFETCH(QString, alias);
    QFETCH(QStringList, families);

    QCOMPARE(familiesOf(resolve(installed, locale, environment), alias), families);
}

void tst_FontSubstitutions::registrationOrder()
{
    // These two families are enough to register all 19 names, even display aliases whose own font
    // is absent. x-scada comes after x-vidaloka, so the expected order is a fixed one, not an
    // alphabetical one.
    const QList<XFontSubstitutions::Alias> aliases = resolve({"Noto Sans CJK SC", "Noto Serif CJK SC"}, "en_US");
    QStringList names;
    for (const XFontSubstitutions::Alias &alias : aliases)
        names.append(alias.name);
    QCOMPARE(names, QStringList({"sans-serif", "sans-serif-condensed", "sans-serif-monospace", "serif",
                                 "serif-monospace", "casual", "cursive", "x-abel", "x-abril-fatface", "x-amatic-sc",
                                 "x-anton", "x-fanwood-text", "x-krona-one", "x-lobster", "x-oswald",
                                 "x-playfair-display", "x-ranga", "x-vidaloka", "x-scada"}));
}

QTEST_APPLESS_MAIN(tst_FontSubstitutions)
#include "tst_fontsubstitutions.moc"
