#include "MovrelFontInfo.h"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>

MovrelFontInfo::MovrelFontInfo(int id, const QString &family, const QString &style, const QUrl &url, bool system)
    : id(id)
    , family(family)
    , style(style)
    , url(url)
    , system(system)
{
}

MovrelFontInfo::~MovrelFontInfo()
{
    // The pool outlives the application object at process exit, and the font database
    // goes with the application; there is nothing left to unregister then.
    if (id < 0 || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    qInfo() << "[FONT] remove custom font:" << family << style << "from:" << url;
    QFontDatabase::removeApplicationFont(id);
}

bool MovrelFontInfo::isCounted() const
{
    return !system && id >= 0;
}

void MovrelFontInfo::retain()
{
    if (isCounted())
        ++refcount;
}

bool MovrelFontInfo::release()
{
    return isCounted() && --refcount == 0;
}
