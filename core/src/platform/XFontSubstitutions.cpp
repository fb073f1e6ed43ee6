/*
 * Builds the list of font aliases from the installed families. The Resolver's constructor gathers
 * candidates for the generic aliases, first from the environment, then the CJK families of the
 * locale, then the fixed fallbacks; aliases() appends the CJK families of the alias's style and
 * drops duplicates and what isn't installed. The order of the constructor's steps matters, since
 * the last-resort families depend on whether the earlier steps found something.
 */
#include "XFontSubstitutions.h"

#include <QHash>

#include <array>

namespace {

enum class Style { Sans, Serif };

struct GenericAlias
{
    const char *name;
    Style style;
};

// The aliases whose families the environment may name, in the order they are built.
constexpr std::array GenericAliases = {
    GenericAlias{"sans-serif", Style::Sans},      GenericAlias{"sans-serif-condensed", Style::Sans},
    GenericAlias{"sans-serif-monospace", Style::Sans}, GenericAlias{"serif", Style::Serif},
    GenericAlias{"serif-monospace", Style::Serif}, GenericAlias{"casual", Style::Sans},
    GenericAlias{"cursive", Style::Sans},
};

// One script's CJK families, both lists in order of preference; each installed one is kept, not
// just the first.
struct CjkRow
{
    std::array<const char *, 3> sans;
    std::array<const char *, 3> serif;
};

const CjkRow TraditionalChinese{{"Noto Sans CJK TC", "Noto Sans TC", "Noto Sans CJK TC Regular"},
                                {"Noto Serif CJK TC", "Noto Serif TC", "Noto Serif CJK TC Regular"}};
const CjkRow Japanese{{"Noto Sans CJK JP", "Noto Sans JP", "Noto Sans CJK JP Regular"},
                      {"Noto Serif CJK JP", "Noto Serif JP", "Noto Serif CJK JP Regular"}};
const CjkRow Korean{{"Noto Sans CJK KR", "Noto Sans KR", "Noto Sans CJK KR Regular"},
                    {"Noto Serif CJK KR", "Noto Serif KR", "Noto Serif CJK KR Regular"}};
const CjkRow SimplifiedChinese{{"Noto Sans CJK SC", "Noto Sans SC", "Noto Sans CJK SC Regular"},
                               {"Noto Serif CJK SC", "Noto Serif SC", "Noto Serif CJK SC Regular"}};

// Families of one fixed face each; they fall back to the CJK families of their style.
struct DisplayAlias
{
    const char *name;
    const char *family;
    Style style;
};

constexpr std::array DisplayAliases = {
    DisplayAlias{"x-abel", "Abel", Style::Sans},
    DisplayAlias{"x-abril-fatface", "Abril Fatface", Style::Serif},
    DisplayAlias{"x-amatic-sc", "Amatic SC", Style::Sans},
    DisplayAlias{"x-anton", "Anton", Style::Sans},
    DisplayAlias{"x-fanwood-text", "Fanwood Text", Style::Serif},
    DisplayAlias{"x-krona-one", "Krona One", Style::Sans},
    DisplayAlias{"x-lobster", "Lobster", Style::Sans},
    DisplayAlias{"x-oswald", "Oswald", Style::Sans},
    DisplayAlias{"x-playfair-display", "Playfair Display", Style::Serif},
    DisplayAlias{"x-ranga", "Ranga", Style::Sans},
    DisplayAlias{"x-vidaloka", "Vidaloka", Style::Sans},
    DisplayAlias{"x-scada", "Scada", Style::Sans},
};

// Null means no row of its own: Simplified Chinese and all other languages end up with the
// Simplified families, through the fallback in buildCjk().
const CjkRow *cjkRowFor(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Territory or script is enough: zh_TW counts, and so does Chinese in Macao when the
        // locale's script is Traditional.
        if (locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong
            || locale.script() == QLocale::TraditionalChineseScript) {
            return &TraditionalChinese;
        }
        return nullptr;
    case QLocale::Japanese:
        return &Japanese;
    case QLocale::Korean:
        return &Korean;
    default:
        return nullptr;
    }
}

// Reads the installed set through a reference, so it must not outlive the caller's set; resolve()
// uses it only as a temporary.
class Resolver
{
public:
    Resolver(const QSet<QString> &installed, const QLocale &locale, const XFontSubstitutions::Lookup &lookup)
        : m_installed(installed)
    {
        for (const GenericAlias &alias : GenericAliases)
            m_candidates.insert(QLatin1String(alias.name), fromEnvironment(alias.name, locale, lookup));
        // Has to come before the two checks below, which look at the CJK lists.
        buildCjk(locale);

        QStringList &sans = m_candidates[QStringLiteral("sans-serif")];
        // Arial is a last resort: one installed Noto Sans CJK SC keeps it out, even in an English
        // locale.
        if (sans.isEmpty() && m_cjkSans.isEmpty())
            appendInstalled(sans, "Arial");
        QStringList &serif = m_candidates[QStringLiteral("serif")];
        if (serif.isEmpty() && m_cjkSerif.isEmpty())
            appendInstalled(serif, "Times New Roman");

        // These go behind whatever the environment named, so the environment's choice is
        // preferred.
        appendInstalled(m_candidates[QStringLiteral("sans-serif-condensed")], "Roboto Condensed");
        appendInstalled(m_candidates[QStringLiteral("sans-serif-monospace")], "Droid Sans Mono");
        appendInstalled(m_candidates[QStringLiteral("serif-monospace")], "Cutive Mono");
        appendInstalled(m_candidates[QStringLiteral("casual")], "Coming Soon");
        appendInstalled(m_candidates[QStringLiteral("cursive")], "Dancing Script");
    }

    QList<XFontSubstitutions::Alias> aliases() const
    {
        QList<XFontSubstitutions::Alias> result;
        for (const GenericAlias &alias : GenericAliases) {
            const QLatin1String name(alias.name);
            add(result, name, m_candidates.value(name), alias.style);
        }
        // The family is passed unchecked, as add() filters it. Without Abel but with Noto Sans CJK
        // SC, "x-abel" is still listed in an English locale, with the CJK family alone.
        for (const DisplayAlias &alias : DisplayAliases)
            add(result, QLatin1String(alias.name), {QLatin1String(alias.family)}, alias.style);
        return result;
    }

private:
    // "font.<alias>.<ui language>" for each of the locale's languages, then "font.<alias>".
    QStringList fromEnvironment(const char *alias, const QLocale &locale,
                                const XFontSubstitutions::Lookup &lookup) const
    {
        const QString key = QStringLiteral("font.") + QLatin1String(alias);
        QStringList keys;
        const QStringList languages = locale.uiLanguages();
        // The language part of a key is lower case: "de-DE" turns "font.serif" into
        // "font.serif.de-de".
        for (const QString &language : languages)
            keys.append(key + u'.' + language.toLower());
        keys.append(key);

        QStringList families;
        // Every key that names an installed family adds one, so the language-specific families
        // precede the general one. The same family may come twice; add() removes the repeat.
        for (const QString &candidateKey : std::as_const(keys)) {
            const QString family = lookup(candidateKey);
            if (!family.isEmpty() && m_installed.contains(family))
                families.append(family);
        }
        return families;
    }

    void buildCjk(const QLocale &locale)
    {
        if (const CjkRow *row = cjkRowFor(locale)) {
            appendInstalled(m_cjkSans, row->sans);
            appendInstalled(m_cjkSerif, row->serif);
        }
        // Each style falls back by itself: with the Japanese families installed for sans only, a
        // Japanese locale gets Japanese sans and, if installed, Simplified serif.
        if (m_cjkSans.isEmpty())
            appendInstalled(m_cjkSans, SimplifiedChinese.sans);
        if (m_cjkSerif.isEmpty())
            appendInstalled(m_cjkSerif, SimplifiedChinese.serif);
    }

    void appendInstalled(QStringList &list, const char *family) const
    {
        if (m_installed.contains(QLatin1String(family)))
            list.append(QLatin1String(family));
    }

    void appendInstalled(QStringList &list, const std::array<const char *, 3> &families) const
    {
        for (const char *family : families)
            appendInstalled(list, family);
    }

    void add(QList<XFontSubstitutions::Alias> &result, const QString &name, const QStringList &families,
             Style style) const
    {
        QStringList installed;
        // The alias's own families stand before the CJK ones. With just Coming Soon and Noto Sans
        // CJK JP installed, "casual" in a Japanese locale yields these two, in this order.
        for (const QString &family : families + (style == Style::Serif ? m_cjkSerif : m_cjkSans)) {
            if (m_installed.contains(family) && !installed.contains(family))
                installed.append(family);
        }
        if (!installed.isEmpty())
            result.append({name, installed});
    }

    const QSet<QString> &m_installed;
    QHash<QString, QStringList> m_candidates;
    QStringList m_cjkSans;
    QStringList m_cjkSerif;
};

} // namespace

QList<XFontSubstitutions::Alias> XFontSubstitutions::resolve(const QSet<QString> &installed, const QLocale &locale,
                                                            const Lookup &lookup)
{
    return Resolver(installed, locale, lookup).aliases();
}
