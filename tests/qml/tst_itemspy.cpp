/*
 * Loads a small QML scene for each test and checks that a master item in an overlay keeps covering
 * a spy item that sits in another branch. init() builds the scene and looks up spy and master, a
 * test then changes a property or a parent, and the master is read straight afterwards without
 * running the event loop, so updates have to be synchronous. Expected positions are in the
 * coordinates of the master's parent. The last two tests check the overlay's stacking default and
 * the web view hook on their own and make no use of the scene.
 */
#include "MovrelItemSpy.h"
#include "MovrelOverlayView.h"
#include "MovrelWebViewHook.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuick/QQuickItem>
#include <QtTest/QtTest>

#include <memory>

// The item spy in the test's own engine: the spy sits in a box on one branch of the scene,
// the master in an overlay on another.
class tst_ItemSpy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void masterFollowsTheSpy_data();
    void masterFollowsTheSpy();
    void sourceFallsBackToTheParent();
    void masterWithoutACommonAncestorStaysPut();
    void overlayStacksOnTop();
    void webViewHookSignalsChangesOnly();

private:
    // Looks through the whole tree under m_root by objectName and returns null if nothing matches,
    // so a new test has to use a name that the scene in init() declares.
    QQuickItem *item(const QString &name) const;

    // Declared before m_root, so that even without cleanup() the scene is destroyed before its
    // engine.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    // Both pointers are borrowed from the scene that m_root owns; init() looks them up anew, and
    // they dangle once cleanup() has run.
    MovrelItemSpy *m_spy = nullptr;
    QQuickItem *m_master = nullptr;
};

void tst_ItemSpy::initTestCase()
{
    // Registration is process-wide, so once is enough for the engines that init() creates
    // afterwards.
    qmlRegisterType<MovrelItemSpy>("SpyTest", 1, 0, "ItemSpy");
    qmlRegisterType<MovrelOverlayView>("SpyTest", 1, 0, "OverlayView");
}

void tst_ItemSpy::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(m_engine.get());
    // The holder and the overlay turn and scale about their top-left corner, which leaves their x
    // and y fixed and keeps the expected numbers easy to work out. The master turns about its
    // centre, so its position is that of the unrotated rectangle.
    component.setData(R"(
        import QtQuick
        import SpyTest
        Item {
            width: 800; height: 600
            Item {
                objectName: "holder"
                x: 100; y: 50
                transformOrigin: Item.TopLeft
                Item {
                    objectName: "box"
                    x: 20; y: 30; width: 100; height: 40
                    ItemSpy {
                        objectName: "spy"
                        width: parent.width; height: parent.height
                        master: master
                    }
                }
                Item { objectName: "other"; width: 30; height: 20 }
            }
            OverlayView {
                objectName: "overlay"
                x: 10; y: 5
                transformOrigin: Item.TopLeft
                Rectangle { id: master; objectName: "master"; transformOrigin: Item.Center }
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/tst_itemspy.qml")));
    m_root.reset(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_spy = qobject_cast<MovrelItemSpy *>(item(QStringLiteral("spy")));
    m_master = item(QStringLiteral("master"));
    QVERIFY(m_spy && m_master);
}

void tst_ItemSpy::cleanup()
{
    // The objects go before the engine that runs their bindings.
    m_root.reset();
    m_engine.reset();
}

QQuickItem *tst_ItemSpy::item(const QString &name) const
{
    return m_root->findChild<QQuickItem *>(name);
}

// Each row names one item by objectName, one property and its new value. The geometry is the
// master's unrotated rectangle in the overlay, and an empty name leaves the scene as loaded.
void tst_ItemSpy::masterFollowsTheSpy_data()
{
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<qreal>("scale");

    // The spy's top-left corner lies at (120, 80) in the scene, (110, 75) in the overlay.
    QTest::newRow("at rest") << "" << QByteArray() << QVariant() << QRectF(110, 75, 100, 40) << 0.0 << 1.0;
    // Moving the holder from x 100 to 200 shifts the master by the same 100, from 110 to 210.
    QTest::newRow("source's branch moves") << "holder" << QByteArray("x") << QVariant(200)
                                           << QRectF(210, 75, 100, 40) << 0.0 << 1.0;
    QTest::newRow("source moves") << "box" << QByteArray("y") << QVariant(60) << QRectF(110, 105, 100, 40) << 0.0
                                  << 1.0;
    // The spy's width is bound to the box's width, so widening the box to 150 reaches both the spy
    // and the master.
    QTest::newRow("source resizes") << "box" << QByteArray("width") << QVariant(150) << QRectF(110, 75, 150, 40)
                                    << 0.0 << 1.0;
    QTest::newRow("spy moves in its source") << "spy" << QByteArray("x") << QVariant(5) << QRectF(115, 75, 100, 40)
                                             << 0.0 << 1.0;
    // The overlay moves 20 to the right, so the master's x drops by 20, from 110 to 90, and its
    // place in the scene stays the same.
    QTest::newRow("master's branch moves") << "overlay" << QByteArray("x") << QVariant(30)
                                           << QRectF(90, 75, 100, 40) << 0.0 << 1.0;
    // Scaled by 2 about the holder's corner, the box's corner moves from (120, 80) to (140, 110).
    QTest::newRow("source's ancestor scaled") << "holder" << QByteArray("scale") << QVariant(2.0)
                                              << QRectF(130, 105, 200, 80) << 0.0 << 2.0;
    // The overlay at half size maps (120, 80) to ((120 - 10) * 2, (80 - 5) * 2).
    QTest::newRow("master's parent scaled") << "overlay" << QByteArray("scale") << QVariant(0.5)
                                            << QRectF(220, 150, 200, 80) << 0.0 << 2.0;
    // Turned a quarter about the holder's corner, the spy's corner lands at (60, 65) in the
    // overlay and its centre at (40, 115); the master turns about its centre onto it.
    QTest::newRow("source's ancestor rotated") << "holder" << QByteArray("rotation") << QVariant(90.0)
                                               << QRectF(-10, 95, 100, 40) << 90.0 << 1.0;
}

void tst_ItemSpy::masterFollowsTheSpy()
{
    QFETCH(const QString, moved);
    QFETCH(const QByteArray, property);
    QFETCH(const QVariant, value);
    QFETCH(const QRectF, geometry);
    QFETCH(const qreal, rotation);
    QFETCH(const qreal, scale);

    // Created after the scene has loaded, so it counts only changes caused by the row's own step.
    QSignalSpy xScaleChanges(m_spy, &MovrelItemSpy::masterXScaleChanged);
    // setProperty() returns false for a property the item doesn't declare, so a misspelt name in a
    // row fails here instead of silently testing nothing.
    if (!moved.isEmpty())
        QVERIFY(item(moved)->setProperty(property.constData(), value));

    // position() ignores rotation: in the rotated row the centre is (40, 115) and the size 100 by
    // 40, which gives the corner (40 - 50, 115 - 20) = (-10, 95).
    const QRectF actual(m_master->position(), m_master->size());
    // Compared with a tolerance because mapping through a rotation leaves rounding errors.
    QVERIFY2(qAbs(actual.x() - geometry.x()) < 1e-6 && qAbs(actual.y() - geometry.y()) < 1e-6
                 && qAbs(actual.width() - geometry.width()) < 1e-6
                 && qAbs(actual.height() - geometry.height()) < 1e-6,
             qPrintable(QDebug::toString(actual)));
    QCOMPARE(m_master->rotation(), rotation);
    QCOMPARE(m_spy->masterXScale(), float(scale));
    QCOMPARE(m_spy->masterYScale(), float(scale));
    // A scale of 2 must be announced exactly once. Rows that only move, resize or rotate keep the
    // scale at 1 and must not signal at all.
    QCOMPARE(xScaleChanges.size(), scale == 1.0 ? 0 : 1);

    // The master's centre lies over the spy's centre, however the branches turn and scale.
    const QPointF spyCentre = m_spy->mapToItem(m_master->parentItem(), QPointF(m_spy->width() / 2, m_spy->height() / 2));
    // mapToItem() applies the master's own rotation, so unlike position() this is where the centre
    // really lands.
    const QPointF masterCentre = m_master->mapToItem(m_master->parentItem(),
                                                     QPointF(m_master->width() / 2, m_master->height() / 2));
    QVERIFY2((spyCentre - masterCentre).manhattanLength() < 1e-6,
             qPrintable(QDebug::toString(spyCentre) + QDebug::toString(masterCentre)));
}

// An explicit source overrides the spy's parent, and setting null returns to the parent. The steps
// build on each other, so the signal count is cumulative.
void tst_ItemSpy::sourceFallsBackToTheParent()
{
    QSignalSpy sourceChanges(m_spy, &MovrelItemSpy::sourceChanged);
    QQuickItem *other = item(QStringLiteral("other"));
    m_spy->setSource(other);
    QCOMPARE(m_spy->source(), other);
    QCOMPARE(m_master->size(), QSizeF(30, 20));
    // Setting the same source again must not signal, so the count stays at 1.
    m_spy->setSource(other);
    QCOMPARE(sourceChanges.size(), 1);

    // The size now follows the source, no longer the spy's parent.
    item(QStringLiteral("box"))->setWidth(150);
    QCOMPARE(m_master->size(), QSizeF(30, 20));
    other->setHeight(25);
    QCOMPARE(m_master->size(), QSizeF(30, 25));

    // The box was widened while it was not the source, so the 150 shows that its size is read
    // afresh on the way back.
    m_spy->setSource(nullptr);
    QCOMPARE(sourceChanges.size(), 2);
    QCOMPARE(m_spy->source(), item(QStringLiteral("box")));
    QCOMPARE(m_master->size(), QSizeF(150, 40));

    // Following the parent, the spy's source changes with it.
    m_spy->setParentItem(other);
    QCOMPARE(sourceChanges.size(), 3);
    QCOMPARE(m_spy->source(), other);
}

void tst_ItemSpy::masterWithoutACommonAncestorStaysPut()
{
    // An item with no parent is the root of a tree of its own, so spy and master share no ancestor
    // through which to map.
    QQuickItem elsewhere;
    m_master->setParentItem(&elsewhere);
    m_master->setPosition(QPointF(1, 2));
    item(QStringLiteral("box"))->setX(70);
    QCOMPARE(m_master->position(), QPointF(1, 2));

    // Back in the scene, it follows again.
    m_master->setParentItem(item(QStringLiteral("overlay")));
    // Reparenting alone brings the master up to date: the box now has x 70, so 100 + 70 - 10 =
    // 160.
    QCOMPARE(m_master->position(), QPointF(160, 75));
    // This clears only the visual parent; the QObject parent stays, so the master is still deleted
    // along with the scene.
    m_master->setParentItem(nullptr);
}

void tst_ItemSpy::overlayStacksOnTop()
{
    MovrelOverlayView overlay;
    // z orders an item among its siblings only, so the large default lifts the overlay above items
    // that share its parent.
    QCOMPARE(overlay.z(), 10000.0);
    QVERIFY(overlay.isOverlayed());
    QSignalSpy changes(&overlay, &MovrelOverlayView::overlayedChanged);
    // It is already overlayed, so this call must be silent and only the next one counts.
    overlay.setOverlayed(true);
    overlay.setOverlayed(false);
    QCOMPARE(changes.size(), 1);
    QVERIFY(!overlay.isOverlayed());
}

void tst_ItemSpy::webViewHookSignalsChangesOnly()
{
    MovrelWebViewHook *hook = MovrelWebViewHook::instance();
    QCOMPARE(MovrelWebViewHook::instance(), hook);
    // The hook is one object for the whole process, so this start value holds only while nothing
    // earlier has changed it. The test itself leaves the hook non-interactive.
    QVERIFY(hook->isInteractive());
    QSignalSpy changes(hook, &MovrelWebViewHook::isInteractiveChanged);
    hook->setInteractive(true);
    QCOMPARE(changes.size(), 0);
    hook->setInteractive(false);
    hook->setInteractive(false);
    QCOMPARE(changes.size(), 1);
    QVERIFY(!hook->isInteractive());
}

QTEST_MAIN(tst_ItemSpy)
#include "tst_itemspy.moc"
