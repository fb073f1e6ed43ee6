/*
 * Ties a QML font element to the shared font pool. The setters merely store a value and signal the
 * change; the pool is asked for a font when load() runs, called directly or from
 * componentComplete(). load() takes the new reference, gives back the old one, then writes the
 * family, style and URL it ended up with into the properties. Queries such as hasStyle() look in
 * the pool under the current name without taking a reference.
 */
#include "MovrelFont.h"

#include "MovrelContext.h"
#include "MovrelFontInfo.h"
#include "MovrelFontPool.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>

MovrelFont::MovrelFont(QObject *parent)
    : QObject(parent)
{
    initialize();
}

MovrelFont::~MovrelFont()
{
    releaseHeld();
}

QString MovrelFont::name() const
{
    return m_name;
}

void MovrelFont::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

QUrl MovrelFont::url() const
{
    return m_url;
}

void MovrelFont::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
}

QString MovrelFont::style() const
{
    return m_style;
}

void MovrelFont::setStyle(const QString &style)
{
    if (m_style == style)
        return;
    m_style = style;
    Q_EMIT styleChanged();
}

bool MovrelFont::load(bool fallback)
{
    return load(m_name, m_url, fallback);
}

bool MovrelFont::load(const QString &name, const QUrl &url, bool fallback)
{
    // There is nothing to look up, so the font already held stays in use.
    if (name.isEmpty() && !url.isLocalFile())
        return false;

    // Acquire before releasing, so a font that stays in use is never dropped and
    // registered again in between.
    MovrelFontPool *pool = MovrelFontPool::instance();
    const MovrelFontPool::Entries acquired = pool->acquire(name, url, fallback);
    releaseHeld();
    m_acquired = true;
    m_substituted = acquired.isEmpty();

    // readFace() leaves both values alone when it fails, so the given name or the file's base name
    // then remains as the family.
    QString family = name.isEmpty() ? QFileInfo(url.toLocalFile()).baseName() : name;
    QString style;
    if (url.isLocalFile())
        MovrelFontPool::readFace(url.toLocalFile(), &family, &style);

    if (m_substituted) {
        setName(family);
        setStyle(style);
        setUrl(QUrl());
    } else {
        setName(acquired.first()->family);
        setStyle(style);
        // The URL is kept just when the pool holds this very file. If another file already
        // supplied the same family and style, the pool shares that one and the url property
        // becomes empty.
        const bool fromUrl = std::any_of(acquired.cbegin(), acquired.cend(),
                                         [&url](const MovrelFontInfo *info) { return info->url == url; });
        setUrl(fromUrl ? url : QUrl());
    }
    // The name property can change at any time, so the later release has to use the name as it
    // stood after loading.
    m_heldName = m_name;
    addApplicationFont(m_name, m_style);
    return !m_substituted;
}

void MovrelFont::releaseHeld()
{
    if (!m_acquired)
        return;
    m_acquired = false;
    MovrelFontPool::instance()->release(m_heldName, m_substituted);
}

bool MovrelFont::hasStyle(const QString &style) const
{
    return MovrelFontPool::instance()->contains(m_name, style);
}

QList<QUrl> MovrelFont::familyUrls() const
{
    QList<QUrl> urls;
    for (const MovrelFontInfo *info : MovrelFontPool::instance()->peek(m_name))
        urls.append(info->url);
    return urls;
}

QUrl MovrelFont::styleUrl(const QString &style) const
{
    for (const MovrelFontInfo *info : MovrelFontPool::instance()->peek(m_name)) {
        if (info->style == style)
            return info->url;
    }
    return {};
}

QStringList MovrelFont::systemFamilies()
{
    initialize();
    return MovrelFontPool::instance()->families(true);
}

QStringList MovrelFont::styles(const QString &family)
{
    QStringList styles;
    for (const MovrelFontInfo *info : MovrelFontPool::instance()->peek(family))
        styles.append(info->style);
    return styles;
}

void MovrelFont::addApplicationFont(const QString &family, const QString &style)
{
    for (MovrelFontInfo *info : MovrelFontPool::instance()->peek(family)) {
        // An id of 0 or more means the file is registered already, so repeated calls do not
        // register it twice. Scanned files start at -1 and are never counted, so an id they get
        // here lasts until the pool is destroyed.
        if (info->id >= 0 || !(style.isEmpty() || info->style == style))
            continue;
        qInfo() << "[FONT] add custom font for page canvas:" << info->family << info->style << "from:" << info->url;
        info->id = QFontDatabase::addApplicationFont(info->url.toLocalFile());
        if (info->id < 0) {
            qWarning() << "[FAIL] can not load font for page canvas:" << info->family << info->style
                       << "from:" << info->url;
            return;
        }
    }
}

void MovrelFont::initialize()
{
    // Font files can only be read once a GUI application exists.
    static bool scanned = false;
    // Without a GUI application the flag stays false and a later call can still scan. It is set
    // before the scan starts, so a call that arrives while the scan's callback runs returns at
    // once.
    if (scanned || !isSupported())
        return;
    scanned = true;
    // The scan opens every font file that is new since the last run: keep input tracking
    // quiet meanwhile and let the platform keep the application responsive.
    MovrelContext::Responder responder(true);
    MovrelFontPool::instance()->scan([&responder] { responder.process(); });
}

bool MovrelFont::isSupported()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

void MovrelFont::classBegin()
{
}

void MovrelFont::componentComplete()
{
    // QML has set the initial name and url by now, so both go into one load instead of one per
    // setter.
    load(m_name, m_url, true);
}
