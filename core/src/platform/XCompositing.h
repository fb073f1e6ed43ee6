#pragma once

#include "MovrelGlobal.h"

#include <QObject>

#include <memory>

class XCompositingPrivate;

// Whether a compositing manager puts the desktop together. Only then do the alpha values
// of a window show what lies below it; without one, a transparent pixel shows black and
// a window that relies on alpha has to be shaped instead. On X11 a manager owns the
// selection "_NET_WM_CM_S<screen>", and the answer follows it as managers come and go.
// Every other platform composites (Wayland) or shows nothing below a window (offscreen).
// One object per process, made on the GUI thread by the first call after the
// application object.
class MOVREL_EXPORT XCompositing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    static XCompositing *instance();
    ~XCompositing() override;

    bool isActive() const;

Q_SIGNALS:
    void activeChanged(bool active);

private:
    explicit XCompositing(QObject *parent);
    void setActive(bool active);

    friend class XCompositingPrivate;
    std::unique_ptr<XCompositingPrivate> d;
};
