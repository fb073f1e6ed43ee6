#pragma once

#include "MovrelGlobal.h"
#include "XQmlListPropertyDelegate.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/QQmlListProperty>
#include <QtQml/QQmlParserStatus>

// A QML element that collects the objects declared inside it and, once the element is
// complete, hands each one to the first registered delegate that accepts it. Objects no
// delegate takes (and objects added later) stay with the model itself.
class MOVREL_EXPORT XQmlDataModel : public QObject, public QQmlParserStatus, public XQmlListPropertyDelegate
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "contentData")
    Q_PROPERTY(QQmlListProperty<QObject> contentData READ contentData CONSTANT)

public:
    explicit XQmlDataModel(QObject *parent = nullptr);
    ~XQmlDataModel() override;

    QQmlListProperty<QObject> contentData();

    // Delegates are asked in the order they were added; the model does not own them.
    void withDelegate(XQmlListPropertyDelegate *delegate);

    void classBegin() override;
    void componentComplete() override;

    int onQmlListCount() const override;
    QObject *onQmlListAt(int index) const override;
    bool onQmlListAppend(QObject *object) override;
    void onQmlListClear() override;

private:
    void forget(QObject *object);
    void onObjectDestroyed(QObject *object);

    QList<QObject *> m_objects;
    QList<XQmlListPropertyDelegate *> m_delegates;
};
