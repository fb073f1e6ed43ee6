#pragma once

#include "MovrelGlobal.h"

#include <QtQml/QJSValue>
#include <QtQmlModels/private/qqmlobjectmodel_p.h>

class XQmlObjectModelFilterPrivate;

// A filtered and sorted view of an object model for any view that takes an instance model.
// The objects stay in the source model; a QML expression evaluated per object decides which
// are shown, a JavaScript "a comes before b" function decides their order. Every change
// reaches the view as one minimal set of removals, moves and insertions, so views keep
// their delegates and can animate instead of rebuilding. Recomputations are coalesced on
// the main dispatch queue.
class MOVREL_EXPORT XQmlObjectModelFilter : public QQmlInstanceModel
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool live READ isLive WRITE setLive NOTIFY isLiveChanged)
    Q_PROPERTY(QString filterBy READ filterBy WRITE setFilterBy NOTIFY filterByChanged)
    Q_PROPERTY(QJSValue sortBy READ sortBy WRITE setSortBy NOTIFY sortByChanged)

public:
    explicit XQmlObjectModelFilter(QObject *parent = nullptr);
    ~XQmlObjectModelFilter() override;

    QQmlObjectModel *model() const;
    void setModel(QQmlObjectModel *model);
    bool isLive() const;
    void setLive(bool live);
    QString filterBy() const;
    void setFilterBy(const QString &filterBy);
    QJSValue sortBy() const;
    void setSortBy(const QJSValue &sortBy);

    int count() const override;
    bool isValid() const override;
    QObject *object(int index, QQmlIncubator::IncubationMode incubationMode = QQmlIncubator::AsynchronousIfNested) override;
    ReleaseFlags release(QObject *object, ReusableFlag reusableFlag = NotReusable) override;
    QVariant variantValue(int index, const QString &role) override;
    void setWatchedRoles(const QList<QByteArray> &roles) override;
    QQmlIncubator::Status incubationStatus(int index) override;
    int indexOf(QObject *object, QObject *objectContext) const override;

    Q_INVOKABLE QObject *get(int index) const;
    // Schedules a rebuild from the source model; calls before it runs add nothing.
    Q_INVOKABLE void update();

Q_SIGNALS:
    void modelChanged();
    void isLiveChanged();
    void filterByChanged();
    void sortByChanged();

private:
    Q_DECLARE_PRIVATE(XQmlObjectModelFilter)
};
