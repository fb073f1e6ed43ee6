#include "MovrelFontPool.h"

#include "MovrelFontInfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Bump whenever the meaning of a cached entry changes: every start then reads every file once.
const QString FONT_MAP_VERSION = QStringLiteral("v9");
constexpr qreal kProbePixelSize = 72;

// The cache keeps one "path|family|style|" text per usable file.
QString cacheEntry(const QString &path, const QString &family, const QString &style)
{
    // The arg() overload with several arguments fills all places in one pass, so a "%2" inside a
    // path is not replaced.
    return QStringLiteral("%1|%2|%3|").arg(path, family, style);
}

struct FontMapCache
{
    QMap<QString, QString> accepted; // path -> cache entry, kept in the order of the paths
    // Paths that gave no readable font or a private family. scan() skips them unopened until the
    // version changes.
    QSet<QString> rejected;

    static FontMapCache load(QSettings &settings)
    {
        FontMapCache cache;
        if (settings.value(QStringLiteral("version")).toString() != FONT_MAP_VERSION)
            return cache; // another format: rebuild the whole cache
        const QStringList accepted = settings.value(QStringLiteral("accepted")).toStringList();
        for (const QString &entry : accepted) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            if (parts.size() >= 3)
                cache.accepted.insert(parts.first(), entry);
        }
        const QStringList rejected = settings.value(QStringLiteral("rejected")).toStringList();
        cache.rejected = QSet<QString>(rejected.cbegin(), rejected.cend());
        return cache;
    }

    void save(QSettings &settings) const
    {
        settings.setValue(QStringLiteral("version"), FONT_MAP_VERSION);
        settings.setValue(QStringLiteral("accepted"), QStringList(accepted.values()));
        settings.setValue(QStringLiteral("rejected"), QStringList(rejected.cbegin(), rejected.cend()));
    }

    // An entry whose style is empty has fewer parts and is read from its file again.
    bool lookup(const QString &path, QString *family, QString *style) const
    {
        // With empty parts skipped, "/f/A.ttf|Foo|Bold|" yields three parts, while
        // "/f/A.ttf|Foo||" yields two and fails the size test. An unknown path yields none.
        const QStringList parts = accepted.value(path).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        if (parts.size() < 3 || parts.at(1).isEmpty())
            return false;
        *family = parts.at(1);
        *style = parts.at(2);
        return true;
    }
};

QFileInfoList systemFontFiles()
{
    QFileInfoList files;
    // The order of the folders matters: scan() keeps the first file of a family and style, so
    // earlier folders win. Subfolders are not entered.
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    for (const QString &folder : folders) {
        QDir dir(folder);
        dir.setNameFilters({QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")});
        dir.setFilter(QDir::Files);
        files += dir.entryInfoList();
    }
    return files;
}

bool hasSansSerifSubstitutes(const QString &family)
{
    const QStringList substitutes = QFont::substitutes(family);
    return substitutes.contains(QStringLiteral("sans-serif"), Qt::CaseInsensitive);
}

} // namespace

MovrelFontPool::MovrelFontPool() = default;

// Defined here, where MovrelFontInfo is complete, because destroying the map deletes the entries
// through their unique_ptr.
MovrelFontPool::~MovrelFontPool() = default;

MovrelFontPool *MovrelFontPool::instance()
{
    // A function-local static rather than Q_GLOBAL_STATIC: the same thread-safe first use
    // and destruction at exit, without the fence in Qt's holder that ThreadSanitizer cannot see.
    static MovrelFontPool pool;
    return &pool;
}

// Both outputs stay untouched on failure; MovrelFont::load() relies on that to keep the family it
// has already chosen.
bool MovrelFontPool::readFace(const QString &path, QString *family, QString *style)
{
    const QRawFont font(path, kProbePixelSize);
    if (!font.isValid())
        return false;
    *family = font.familyName();
    *style = font.styleName();
    return true;
}

void MovrelFontPool::scan(const BeforeRead &beforeRead)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("FontMap"));
    FontMapCache cache = FontMapCache::load(settings);

    for (const QFileInfo &file : systemFontFiles()) {
        const QString path = file.absoluteFilePath();
        if (cache.rejected.contains(path))
            continue;
        QString family;
        QString style;
        // A hit spares opening the file, so beforeRead runs for misses alone.
        if (!cache.lookup(path, &family, &style)) {
            if (beforeRead)
                beforeRead();
            if (!readFace(path, &family, &style) || QFontDatabase::isPrivateFamily(family)) {
                cache.rejected.insert(path);
                continue;
            }
            cache.accepted.insert(path, cacheEntry(path, family, style));
        }
        // The first file of a family and style wins.
        if (!contains(family, style))
            add(std::make_unique<MovrelFontInfo>(-1, family, style, QUrl::fromLocalFile(path), true));
    }

    // Entries of files that were not seen this time stay: the cache only ever grows.
    cache.save(settings);
}

MovrelFontInfo *MovrelFontPool::add(std::unique_ptr<MovrelFontInfo> info)
{
    // The key is copied before the pointer is moved, so it does not depend on info during the
    // insertion. The returned pointer stays valid until release() erases the entry.
    const QString family = info->family;
    return m_fonts.emplace(family, std::move(info))->second.get();
}

MovrelFontPool::Entries MovrelFontPool::acquire(const QString &name, const QUrl &url, bool fallback)
{
    // A known name without a URL needs no file. With a valid local URL the file decides, even if
    // the name is known.
    if (!name.isEmpty() && !url.isValid() && m_fonts.count(name) > 0)
        return retain(name, fallback);
    if (url.isValid() && url.isLocalFile())
        return acquireFile(name, url, fallback);
    qInfo() << "can't accept font:" << name << "with url:" << url;
    return retain(name, fallback);
}

MovrelFontPool::Entries MovrelFontPool::acquireFile(const QString &name, const QUrl &url, bool fallback)
{
    const QString path = url.toLocalFile();
    if (!QFileInfo::exists(path)) {
        qInfo() << "font is missing:" << name << "url:" << url;
        return retain(name, fallback);
    }
    QString family;
    QString style;
    if (!readFace(path, &family, &style)) {
        qWarning() << "[FAIL] the font is not supported:" << url;
        return retain(name, fallback);
    }
    // From here on the family read from the file counts, not the requested name. If the pool
    // already has Foo Bold, that entry is shared and this file is not registered.
    if (contains(family, style))
        return retain(family, fallback);

    // The real font takes over from the stand-in.
    if (m_substitutions.value(family) > 0)
        removeSubstitution(family);
    qInfo() << "[FONT] add custom font:" << family << style << "from:" << url;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qWarning() << "[FAIL] can not load font:" << family << style << "from:" << url;
        return retain(family, fallback);
    }
    // Characters the file lacks fall back as they would for the generic family.
    if (!hasSansSerifSubstitutes(family))
        giveSansSerifSubstitutes(family);

    // Traced for a new file: the count is born as 1, retain() makes it 2 and the release below
    // makes it 1. Releasing first would reach zero with the entry still in the map.
    MovrelFontInfo *info = add(std::make_unique<MovrelFontInfo>(id, family, style, url, false));
    const Entries entries = retain(family, fallback);
    info->release(); // the entry was born with one reference; the caller holds the one just counted
    return entries;
}

MovrelFontPool::Entries MovrelFontPool::retain(const QString &family, bool fallback)
{
    const Entries entries = peek(family);
    // All styles of the family are counted, not just the one asked for; system entries ignore the
    // call.
    for (MovrelFontInfo *info : entries)
        info->retain();
    if (entries.isEmpty() && fallback) {
        ++m_substitutions[family];
        addSubstitution(family);
    }
    return entries;
}

void MovrelFontPool::release(const QString &family, bool fallback)
{
    // Here fallback tells which count to give back: true for a substitution, false for real
    // entries. MovrelFont therefore passes whether it was substituted, not the flag it loaded
    // with.
    if (fallback) {
        const auto substitution = m_substitutions.find(family);
        // With two users the count goes from 2 to 1 and the substitutes stay; at 0 they are
        // removed. A family without a count is left alone.
        if (substitution != m_substitutions.end() && substitution.value() > 0 && --substitution.value() == 0) {
            m_substitutions.erase(substitution);
            removeSubstitution(family);
        }
        return;
    }

    bool deleted = false;
    auto [it, end] = m_fonts.equal_range(family);
    while (it != end) {
        if (it->second->release()) {
            // Erasing destroys the entry, and its destructor unregisters the file, so pointers to
            // it from an earlier peek() must not be used any more. The end iterator stays valid.
            it = m_fonts.erase(it);
            deleted = true;
        } else {
            ++it;
        }
    }
    // Users that asked with fallback still need a usable family.
    if (deleted && m_substitutions.value(family) > 0)
        addSubstitution(family);
}

bool MovrelFontPool::contains(const QString &family, const QString &style) const
{
    const auto [begin, end] = m_fonts.equal_range(family);
    return std::any_of(begin, end, [&style](const auto &entry) { return entry.second->style == style; });
}

MovrelFontPool::Entries MovrelFontPool::peek(const QString &family) const
{
    Entries entries;
    const auto [begin, end] = m_fonts.equal_range(family);
    for (auto it = begin; it != end; ++it)
        entries.append(it->second.get());
    return entries;
}

QStringList MovrelFontPool::families(bool systemOnly) const
{
    QStringList names;
    for (const auto &[family, info] : m_fonts) {
        if ((!systemOnly || info->system) && (names.isEmpty() || names.constLast() != family))
            names.append(family);
    }
    return names; // the map is ordered by family, so this is sorted and distinct
}

void MovrelFontPool::giveSansSerifSubstitutes(const QString &family)
{
    // insertSubstitutions() skips names already listed, so repeating this adds no duplicates.
    QFont::insertSubstitutions(family, QFont::substitutes(QStringLiteral("sans-serif")));
}

void MovrelFontPool::addSubstitution(const QString &family)
{
    if (!QFont::substitutes(family).isEmpty())
        return;
    giveSansSerifSubstitutes(family);
    qInfo() << "[FONT] add font substitution:" << family;
}

void MovrelFontPool::removeSubstitution(const QString &family)
{
    if (QFont::substitutes(family).isEmpty())
        return;
    QFont::removeSubstitutions(family);
    qInfo() << "[FONT] remove font substitution:" << family;
}
