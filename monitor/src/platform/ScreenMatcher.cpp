/*
 * Compares a display's identity with those of the Qt screens, one criterion after another, and
 * takes the first criterion that exactly one screen meets.
 */
#include "ScreenMatcher.h"

#include <QScreen>

namespace ScreenMatcher {

namespace {

bool sameText(const QString &a, const QString &b)
{
    // Two empty fields don't count as equal, so a value that neither side reports can't pair them.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The single index whose field equals the display's, -1 when none or several
// (several screens with one serial or model prove nothing).
template<typename Equal>
qsizetype uniqueMatch(const QList<Identity> &screens, Equal equal)
{
    qsizetype found = -1;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (!equal(screens.at(i)))
            continue;
        // A second hit ends the search: wanting serial A among A, B, A gives -1, not 0.
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

} // namespace

qsizetype bestMatch(const Identity &display, const QList<Identity> &screens)
{
    if (const auto i = uniqueMatch(screens, [&](const Identity &s) { return sameText(display.serial, s.serial); });
        i >= 0)
        return i;
    if (const auto i = uniqueMatch(screens, [&](const Identity &s) { return sameText(display.model, s.model); });
        i >= 0)
        return i;
    // Reached when the model fits no screen or several; only the second case can still succeed
    // here, as the model must match again.
    if (const auto i = uniqueMatch(screens, [&](const Identity &s) {
            return sameText(display.model, s.model) && sameText(display.manufacturer, s.manufacturer);
        });
        i >= 0)
        return i;
    return uniqueMatch(screens, [&](const Identity &s) { return sameText(display.name, s.name); });
}

QScreen *find(const Identity &display, const QList<QScreen *> &screens)
{
    // Built in the order of `screens`, so an index into one list is valid in the other.
    QList<Identity> identities;
    identities.reserve(screens.size());
    for (const QScreen *screen : screens)
        identities.append({screen->name(), screen->serialNumber(), screen->model(), screen->manufacturer()});
    const qsizetype index = bestMatch(display, identities);
    return index >= 0 ? screens.at(index) : nullptr;
}

} // namespace ScreenMatcher
