#pragma once

#include "MovrelGlobal.h"

#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/QJSValue>
#include <QtQuick/QQuickItem>

#include <memory>
#include <vector>

class MovrelStackElement;

// A stack of pages, of which only the top one shows. Pages are pushed, popped, replaced
// and found; a page comes from a QML document (URL or text), a component or a ready item.
// A page change can be animated by a transition effect the view drives: an object with
// the writable properties enterItem and exitItem, the invokables start() and stop() and
// the signal stopped(). While a page operation or an effect runs the view is busy and
// keeps mouse presses from its pages.
class MOVREL_EXPORT MovrelStackView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QQuickItem *currentItem READ currentItem NOTIFY currentItemChanged)
    Q_PROPERTY(QVariant initialItem READ initialItem WRITE setInitialItem)
    Q_PROPERTY(QObject *transitionEffect READ transitionEffect WRITE setTransitionEffect NOTIFY
                   transitionEffectChanged)

public:
    enum Operation {
        Transition = 0, // through the transition effect, when there is one
        Immediate = 1,
    };
    Q_ENUM(Operation)

    explicit MovrelStackView(QQuickItem *parent = nullptr);
    // The pages still waiting for a transition to end go first, then the stack.
    ~MovrelStackView() override;

    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    int depth() const;
    QQuickItem *currentItem() const { return m_currentItem; }
    // Shows the item.
    void setCurrentItem(QQuickItem *item);
    QVariant initialItem() const { return m_initialItem; }
    void setInitialItem(const QVariant &initialItem);
    QObject *transitionEffect() const { return m_transitionEffect; }
    void setTransitionEffect(QObject *transitionEffect);

    // Each returns the page on top afterwards, or null when the operation failed.
    Q_INVOKABLE QQuickItem *push(const QVariant &item, const QVariantMap &props = {}, Operation op = Transition);
    Q_INVOKABLE QQuickItem *pop(Operation op = Transition);
    // A null target is the bottom page.
    Q_INVOKABLE QQuickItem *popTo(const QVariant &target, Operation op = Transition);
    Q_INVOKABLE QQuickItem *replace(const QVariant &item, const QVariantMap &props = {}, Operation op = Transition);
    Q_INVOKABLE QQuickItem *replaceTo(const QVariant &target, const QVariant &item, const QVariantMap &props = {},
                                      Operation op = Transition);
    // The page at the position (0 is the bottom), or null.
    Q_INVOKABLE QQuickItem *get(int index) const;
    // The topmost page for which the function, called with (item, index), returns true.
    Q_INVOKABLE QQuickItem *find(const QJSValue &function) const;

    // Makes the page current: through the effect unless immediate or there is none.
    void beginTransition(MovrelStackElement *enter, MovrelStackElement *exit, bool immediate);

    void componentComplete() override;

public Q_SLOTS:
    void clear();
    void endTransition();
    void abortTransition();

Q_SIGNALS:
    void busyChanged();
    void depthChanged();
    void currentItemChanged();
    void transitionEffectChanged();
    void itemLoaded(QQuickItem *item);
    void itemActivated(QQuickItem *item);
    void itemDeactivated(QQuickItem *item);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;

private:
    using Elements = std::vector<std::unique_ptr<MovrelStackElement>>;

    // Stops a running transition and makes the view busy.
    void beginOperation();
    // Makes and loads the page of the source; null, and the view idle again, on failure.
    std::unique_ptr<MovrelStackElement> loadElement(const QVariant &source, const QVariantMap &props);
    // Puts the loaded page on top and shows it.
    QQuickItem *pushElement(std::unique_ptr<MovrelStackElement> element, MovrelStackElement *exit, Operation op);
    // The position of the topmost page the target names, or -1.
    int indexOf(const QVariant &target) const;
    // Moves the pages from the position up to the removed ones, where they wait for the
    // end of the transition.
    void removeFrom(int index);
    MovrelStackElement *top() const;
    void finishTransition(QQuickItem *enter, QQuickItem *exit);

    Elements m_stack;
    Elements m_removed;
    QPointer<QQuickItem> m_currentItem;
    QPointer<QQuickItem> m_enterItem;
    QPointer<QQuickItem> m_exitItem;
    QPointer<QObject> m_transitionEffect;
    QVariant m_initialItem;
    bool m_busy = false;
};
