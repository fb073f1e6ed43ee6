/*
 * Answers questions about one display id by asking the current DisplayPlatform, and turns product
 * names into model names. The functions keep no state between calls apart from one compiled
 * pattern, so an answer reflects the platform at the moment of the call. Mirroring matters for the
 * screen lookup alone: the HDR functions address the id they are given, even when it shows another
 * display's picture.
 */
#include "MacUtils.h"

#include "DisplayPlatform.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtDebug>

#include <algorithm>

namespace {

// The name becomes part of the schema file names: nothing in it may lead out
// of the schema folder or confuse a path.
bool isSafeFileName(const QString &name)
{
    // A single dot passes, so "P27.5" is accepted while "P27..5" is refused.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

namespace MacUtils {

// "CORVANE P27h" gives "P27h", and "Talvo a/b" falls back to the generic name because of the
// slash. The dot in the pattern does not match a line feed, so the captured name ends before one.
QString modelNameStringParser(const QString &productName)
{
    // A function-local static is built once, safely, on first use.
    static const QRegularExpression brand(QStringLiteral("(?:Corvane|Talvo)\\s(.*)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = brand.match(productName);
    if (!match.hasMatch())
        return QString::fromLatin1(GenericModelName);
    const QString name = match.captured(1);
    return isSafeFileName(name) ? name : QString::fromLatin1(GenericModelName);
}

QScreen *mapToScreen(quint32 displayId)
{
    // Without a QGuiApplication instance there are no Qt screens to look up, so a console program
    // gets null here.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    const std::shared_ptr<DisplayPlatform> platform = DisplayPlatform::current();
    // Zero means the display mirrors nothing and is looked up under its own id.
    const quint32 primary = platform->mirroredPrimary(displayId);
    if (QScreen *screen = platform->screenOf(primary ? primary : displayId))
        return screen;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const auto atOrigin = std::find_if(screens.cbegin(), screens.cend(),
                                       [](const QScreen *screen) { return screen->geometry().topLeft().isNull(); });
    return atOrigin == screens.cend() ? nullptr : *atOrigin;
}

bool getMirroredState(quint32 displayId)
{
    return DisplayPlatform::current()->mirroredPrimary(displayId) != 0;
}

bool getMonitorHdrEnable(quint32 displayId)
{
    return DisplayPlatform::current()->hdr().supportsHdr(displayId);
}

bool getMonitorHdr(quint32 displayId)
{
    HdrControl &hdr = DisplayPlatform::current()->hdr();
    // Support is checked first, so the HDR state is never asked of a display without it.
    return hdr.supportsHdr(displayId) && hdr.isHdrEnabled(displayId);
}

void setMonitorHdr(quint32 displayId, bool on)
{
    HdrControl &hdr = DisplayPlatform::current()->hdr();
    if (hdr.supportsHdr(displayId))
        hdr.setHdrEnabled(displayId, on);
}

// Comparing the serial as well keeps two monitors of one model apart. An unreadable EDID on either
// side means no match, but the log mentions it just for displayId, since that failure rules out
// every entry.
bool isCandidateEntry(quint32 displayId, quint32 entry)
{
    if (displayId == 0)
        return false;
    const std::shared_ptr<DisplayPlatform> platform = DisplayPlatform::current();
    const std::optional<EdidInfo> display = Edid::parse(platform->edid(displayId));
    if (!display) {
        qWarning() << "Unable to get CoreDisplay dictionary of id" << displayId;
        return false;
    }
    const std::optional<EdidInfo> candidate = Edid::parse(platform->edid(entry));
    return candidate && candidate->vendorId == display->vendorId && candidate->productCode == display->productCode
        && candidate->productName == display->productName && candidate->serial == display->serial;
}

} // namespace MacUtils
