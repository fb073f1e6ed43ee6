/*
 * Holds the last known answer to whether the desktop is composited. XCompositingX11 gives the
 * first value and later pushes changes into setActive(); where it can't be created, the answer
 * stays true for good.
 */
#include "XCompositing.h"

#include "XCompositingX11_p.h"

#include <QCoreApplication>
#include <QPointer>

class XCompositingPrivate
{
public:
    std::unique_ptr<XCompositingX11> x11;
    bool active = true;
};

XCompositing *XCompositing::instance()
{
    // A child of the application object, so that it leaves before the X connection does.
    static QPointer<XCompositing> compositing;
    if (!compositing)
        compositing = new XCompositing(QCoreApplication::instance());
    return compositing;
}

XCompositing::XCompositing(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<XCompositingPrivate>())
{
    d->x11 = XCompositingX11::create([this](bool owned) { setActive(owned); });
    // The follower reports only changes, so the starting value has to be asked for.
    if (d->x11)
        d->active = d->x11->isOwned();
}

XCompositing::~XCompositing() = default;

bool XCompositing::isActive() const
{
    return d->active;
}

void XCompositing::setActive(bool active)
{
    if (d->active == active)
        return;
    d->active = active;
    Q_EMIT activeChanged(active);
}
