#pragma once

#include "MovrelGlobal.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class QQuickItem;
class XUISpec;
class XUISpecLayout;
class XUnit;

// The layout rules and unit of the nearest layout for any object, and the scale that undoes the
// scaling of the items a popup sits in. It follows re-parenting of every item on the way
// up, so the answer stays right when the object moves to another layout or popup.
class MOVREL_EXPORT XUISpecAttached : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("XUISpec.h")
    Q_MOC_INCLUDE("XUISpecLayout.h")
    Q_MOC_INCLUDE("XUnit.h")
    Q_PROPERTY(XUISpecLayout *layout READ layout NOTIFY specChanged)
    Q_PROPERTY(XUISpec *spec READ spec NOTIFY specChanged)
    Q_PROPERTY(XUnit *unit READ unit NOTIFY specChanged)
    Q_PROPERTY(qreal imageScale READ imageScale NOTIFY imageScaleChanged)
    Q_PROPERTY(qreal popupScale READ popupScale NOTIFY popupScaleChanged)

public:
    explicit XUISpecAttached(QObject *attachee);

    XUISpecLayout *layout() const;
    XUISpec *spec() const { return m_spec; }
    XUnit *unit() const;
    qreal imageScale() const;
    qreal popupScale() const { return m_popupScale; }

    void bindSpec(XUISpec *uiSpec);

public Q_SLOTS:
    void bind();

Q_SIGNALS:
    void specChanged();
    void imageScaleChanged();
    void popupScaleChanged();

private:
    void watch(QObject *object);
    QQuickItem *watchPopup(QObject *popup);
    void onSpecDestroyed();

    QPointer<XUISpec> m_spec;
    QSet<QObject *> m_watched;
    qreal m_popupScale = 1;
};
