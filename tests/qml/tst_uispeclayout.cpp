/*
 * Checks how a UISpecLayout turns a design size into a scale, a position and a size. The tests
 * load small QML scenes, change sizes or rules on the spec, run pending polish by hand and compare
 * the results with figures worked out in advance. The unit's dp is design units per pixel: the
 * smaller of virtual width over available width and virtual height over available height, while
 * the content item is scaled by its inverse. Unit values are read straight after a change, but
 * placement is read after a polish. The QML types must be registered before a scene is built,
 * which initTestCase does.
 */
#include "XUISpec.h"
#include "XUISpecAttached.h"
#include "XUISpecLayout.h"
#include "XUnit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <private/qquickwindow_p.h>

#include <cmath>
#include <memory>

// A QML scene inside a window that is never shown: the unit reads the window's screen,
// and polishing is driven by hand so no render loop is involved.
class Scene
{
public:
    // Creation comes before the root joins the window, so bindings first run without one. A QML
    // error leaves the root null and prints the errors instead of failing the test here, so
    // callers have to verify what they get.
    explicit Scene(QQmlEngine &engine, const QByteArray &qml)
    {
        // The component can be local, as create() hands the caller an object that does not depend
        // on it afterwards.
        QQmlComponent component(&engine);
        // The two import lines are put in front of the caller's text, so line numbers in a
        // reported error are two higher than in the string passed in.
        component.setData("import QtQuick\nimport Serelux.Test.UISpec 1.0\n" + qml, QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qWarning() << component.errors();
        else
            m_root->setParentItem(m_window.contentItem());
    }

    QQuickItem *root() const { return m_root.get(); }
    QQuickWindow *window() { return &m_window; }
    // Searches descendants but not the root itself, which is why windowLayout casts root() when
    // the layout is the outermost item.
    template<typename T> T *find(const char *name) const { return m_root->findChild<T *>(name); }
    // Runs the updatePolish() of items queued by polish() at once. A hidden window gets no frames
    // that would do so, hence the private header.
    void polish() { QQuickWindowPrivate::get(&m_window)->polishItems(); }

private:
    // Declared before m_root so that it is destroyed after it: the items go while the window and
    // its content item still exist. setParentItem() sets the visual parent only, so ownership
    // stays with m_root.
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

// A parent item that tells how many connections listen to one of its signals.
class ListenedItem : public QQuickItem
{
    Q_OBJECT
public:
    // QObject::receivers() is protected, so a subclass has to expose it. The argument must come
    // from the SIGNAL() macro, since a plain signal name lacks the prefix Qt expects.
    int listeners(const char *signal) const { return receivers(signal); }
};

// Qt Test runs initTestCase first, then the slots in declared order. A slot with a matching _data
// slot runs once for each row that one adds.
class tst_UISpecLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parentLayout_data();
    void parentLayout();
    void unusableSizesLeaveValuesAlone_data();
    void unusableSizesLeaveValuesAlone();
    void emptyContentKeepsFiniteScale();
    void inactiveSpecUsesPlainPixels();
    void fuzzyEqualValuesEmitNothing();
    void sharedMarginsNotifySidesWithoutOwnValue();
    void reparentingFollowsOnlyCurrentParent();
    void attachedPropertiesFromQml();
    void windowLayout_data();
    void windowLayout();

private:
    // Shared by the tests that load QML. As a member it outlives the local Scene objects, whose
    // items need their engine as long as they live.
    QQmlEngine m_engine;
};

void tst_UISpecLayout::initTestCase()
{
    // The module name and version have to match the import line that Scene puts in front of its
    // QML.
    qmlRegisterType<XUISpecLayout>("Serelux.Test.UISpec", 1, 0, "UISpecLayout");
    // Uncreatable still lets QML use the enum values, such as UISpec.FollowParent, and the
    // attached properties; it only forbids writing UISpec { }.
    qmlRegisterUncreatableType<XUISpec>("Serelux.Test.UISpec", 1, 0, "UISpec", "made by its layout");
    // Anonymous registration makes the unit's properties readable through UISpec.unit without
    // giving QML a type name for it.
    qmlRegisterAnonymousType<XUnit>("Serelux.Test.UISpec", 1);
    qmlRegisterType<ListenedItem>("Serelux.Test.UISpec", 1, 0, "ListenedItem");
    // The offscreen platform's screen is large enough for every parent used below.
    QVERIFY(QGuiApplication::primaryScreen()->size().width() >= 480);
    // The height bound matches the tallest parent in parentLayout_data, 400.
    QVERIFY(QGuiApplication::primaryScreen()->size().height() >= 400);
}

// Frames are in parent pixels, content rectangles in the layout's coordinates before scaling.
// Content is centred on the layout, so its position is half the difference of the sizes: for a 480
// wide layout and 1920 wide content, (480 - 1920) / 2 = -720.
void tst_UISpecLayout::parentLayout_data()
{
    QTest::addColumn<QSizeF>("parentSize");
    QTest::addColumn<int>("policy");
    QTest::addColumn<QSizeF>("virtualSize");
    QTest::addColumn<QSizeF>("childSize");
    QTest::addColumn<QVariantMap>("specValues");
    QTest::addColumn<qreal>("dp");
    QTest::addColumn<qreal>("percentHeight");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRectF>("content");

    // Held as int because a streamed value must have exactly the type of its column, and the
    // policy column is int.
    const int follow = XUISpec::FollowParent;
    const int centred = follow | XUISpec::AlignCenter | XUISpec::FollowContentSize;
    const QSizeF design(1920, 1080);
    const QSizeF pixels(480, 270);

    QTest::newRow("design fits exactly")
        << QSizeF(480, 270) << centred << design << design << QVariantMap()
        << 4.0 << 10.8 << QRectF(0, 0, 480, 270) << QRectF(-720, -405, 1920, 1080);
    // The unit follows the tighter axis, so here the design is cut at the sides; centred
    // content that overflows gives way on its left.
    const qreal tallDp = 2.7;
    // The ratios are 1920 / 480 = 4 and 1080 / 400 = 2.7, so 2.7 is used. The width becomes about
    // 711.1, and the frame starts at 480 - 711.1 = -231.1, which puts its right edge on the
    // parent's.
    const QSizeF tallScaled(1920 / tallDp, 400);
    QTest::newRow("taller parent covers the height")
        << QSizeF(480, 400) << centred << design << design << QVariantMap()
        << tallDp << 10.8 << QRectF(480 - tallScaled.width(), 0, tallScaled.width(), 400)
        << QRectF(tallScaled.width() / 2 - 960, -340, 1920, 1080);
    // The 100 by 100 child has no say. The content takes the parent's size in design units, 480 *
    // 2.7 = 1296 by 400 * 2.7 = 1080.
    QTest::newRow("fill size ignores children")
        << QSizeF(480, 400) << (follow | XUISpec::FillSize) << design << QSizeF(100, 100) << QVariantMap()
        << tallDp << 10.8 << QRectF(0, 0, 480, 400) << QRectF(-408, -340, 1296, 1080);
    // The child shrinks to 960 / 4 = 240 by 540 / 4 = 135. This row and the next put that same
    // size in opposite corners; the content rectangle is equal in both because it is relative to
    // the layout.
    QTest::newRow("top left")
        << QSizeF(480, 270) << (follow | XUISpec::AlignLeft | XUISpec::AlignTop | XUISpec::FollowContentSize)
        << design << QSizeF(960, 540) << QVariantMap()
        << 4.0 << 10.8 << QRectF(0, 0, 240, 135) << QRectF(-360, -202.5, 960, 540);
    QTest::newRow("bottom right")
        << QSizeF(480, 270) << (follow | XUISpec::AlignRight | XUISpec::AlignBottom | XUISpec::FollowContentSize)
        << design << QSizeF(960, 540) << QVariantMap()
        << 4.0 << 10.8 << QRectF(240, 135, 240, 135) << QRectF(-360, -202.5, 960, 540);
    // Margins are in design units: 80 / 4 = 20 pixels. That leaves 460 for an item 240 wide, so x
    // is 20 + (460 - 240) / 2 = 130.
    QTest::newRow("left margin shifts the centre")
        << QSizeF(480, 270) << centred << design << QSizeF(960, 540) << QVariantMap{{"leftMargin", 80}}
        << 4.0 << 10.8 << QRectF(130, 67.5, 240, 135) << QRectF(-360, -202.5, 960, 540);
    // The virtual size equals the parent's here and in the rows below, so dp is 1 and figures are
    // plain pixels. Width 300 is cut to the maximum of 200, then raised to the minimum of 250,
    // giving x = (480 - 250) / 2 = 115. The explicit size replaces the 10 by 10 child.
    QTest::newRow("minimum wins over smaller maximum")
        << pixels << centred << pixels << QSizeF(10, 10)
        << QVariantMap{{"width", 300}, {"height", 100}, {"maximumWidth", 200}, {"minimumWidth", 250}}
        << 1.0 << 2.7 << QRectF(115, 85, 250, 100) << QRectF(0, 0, 250, 100);
    // No explicit width is set, so the limit acts on the 400 that comes from the child: 300
    // remains and x is 90. The height keeps the child's 200.
    QTest::newRow("maximum caps the children")
        << pixels << centred << pixels << QSizeF(400, 200) << QVariantMap{{"maximumWidth", 300}}
        << 1.0 << 2.7 << QRectF(90, 35, 300, 200) << QRectF(0, 0, 300, 200);
    // At 580 the item is 100 wider than the parent. It runs from -75 to 505, so 75 of the excess
    // shows on the left and 25 on the right.
    QTest::newRow("overflow eats the margins")
        << pixels << centred << pixels << QSizeF(10, 10)
        << QVariantMap{{"width", 580}, {"height", 270}, {"leftMargin", 30}, {"rightMargin", 20}}
        << 1.0 << 2.7 << QRectF(-75, 0, 580, 270) << QRectF(0, 0, 580, 270);
    // The item fits the parent but not the 480 - 30 - 20 = 430 between the margins. With
    // FollowMargins the excess of 30 is split evenly around that space: x = 30 - 15 = 15.
    QTest::newRow("overflow against the margins")
        << pixels << (centred | XUISpec::FollowMargins) << pixels << QSizeF(10, 10)
        << QVariantMap{{"width", 460}, {"height", 270}, {"leftMargin", 30}, {"rightMargin", 20}}
        << 1.0 << 2.7 << QRectF(15, 0, 460, 270) << QRectF(0, 0, 460, 270);
    QTest::newRow("right aligned overflow keeps its right edge")
        << pixels << (follow | XUISpec::AlignRight | XUISpec::AlignVCenter | XUISpec::FollowContentSize)
        << pixels << QSizeF(10, 10)
        << QVariantMap{{"width", 580}, {"height", 270}, {"leftMargin", 30}, {"rightMargin", 20}}
        << 1.0 << 2.7 << QRectF(-50, 0, 580, 270) << QRectF(0, 0, 580, 270);
}

void tst_UISpecLayout::parentLayout()
{
    QFETCH(QSizeF, parentSize);
    QFETCH(int, policy);
    QFETCH(QSizeF, virtualSize);
    QFETCH(QSizeF, childSize);
    QFETCH(QVariantMap, specValues);

    // The policy goes in as a plain number, so one template serves every combination of flags.
    Scene scene(m_engine, QStringLiteral(
        "Item {\n"
        "  width: %1; height: %2\n"
        "  UISpecLayout {\n"
        "    objectName: 'layout'\n"
        "    spec.policy: %3; spec.virtualWidth: %4; spec.virtualHeight: %5\n"
        "    Item { width: %6; height: %7 }\n"
        "  }\n"
        "}\n").arg(parentSize.width()).arg(parentSize.height()).arg(policy)
        .arg(virtualSize.width()).arg(virtualSize.height())
        .arg(childSize.width()).arg(childSize.height()).toUtf8());
    QVERIFY(scene.root());
    auto *layout = scene.find<XUISpecLayout>("layout");
    QVERIFY(layout);
    // setProperty() returns false for a name that is not a declared property, so a misspelt key in
    // a row fails here. The map iterates by sorted key, not as written: maximumWidth is set before
    // minimumWidth, and width last.
    for (auto it = specValues.cbegin(); it != specValues.cend(); ++it)
        QVERIFY(layout->spec()->setProperty(it.key().toUtf8(), it.value()));
    // The spec values were changed after creation, so the frame can be compared only once this has
    // run.
    scene.polish();

    const qreal dpr = scene.window()->screen()->devicePixelRatio();
    QTEST(layout->unit()->dp(), "dp");
    // QTEST compares with the column but leaves no variable behind; the sums below need dp itself.
    QFETCH(qreal, dp);
    // px takes the screen's pixel ratio into account: with a dp of 4 on a screen of ratio 2 it
    // would be 2.
    QCOMPARE(layout->unit()->px(), dp / dpr);
    // One percent of the parent in design units, for example 480 * 4 / 100 = 19.2.
    QCOMPARE(layout->unit()->percentWidth(), parentSize.width() * dp / 100);
    QTEST(layout->unit()->percentHeight(), "percentHeight");
    QCOMPARE(layout->spec()->frameWidth(), parentSize.width());
    QCOMPARE(layout->spec()->frameHeight(), parentSize.height());
    QTEST(QRectF(layout->position(), layout->size()), "frame");
    QQuickItem *content = layout->contentItem();
    QTEST(QRectF(content->position(), content->size()), "content");
    QCOMPARE(content->scale(), 1 / dp);
    // Scaled about its centre, the content covers the layout exactly.
    QCOMPARE(content->mapRectToItem(layout, QRectF(QPointF(), content->size())),
             QRectF(QPointF(), layout->size()));
}

// The first three rows spoil the parent with a good design size; the last two spoil the design
// with a good parent. The test expects a different outcome for each group.
void tst_UISpecLayout::unusableSizesLeaveValuesAlone_data()
{
    QTest::addColumn<QSizeF>("parentSize");
    QTest::addColumn<QSizeF>("virtualSize");

    QTest::newRow("zero width") << QSizeF(0, 300) << QSizeF(1920, 1080);
    QTest::newRow("zero height") << QSizeF(300, 0) << QSizeF(1920, 1080);
    QTest::newRow("negative width") << QSizeF(-50, 300) << QSizeF(1920, 1080);
    QTest::newRow("zero virtual size") << QSizeF(300, 300) << QSizeF(0, 0);
    QTest::newRow("negative virtual size") << QSizeF(300, 300) << QSizeF(-1920, -1080);
}

void tst_UISpecLayout::unusableSizesLeaveValuesAlone()
{
    QFETCH(QSizeF, parentSize);
    QFETCH(QSizeF, virtualSize);

    // The layout starts with a size of its own, 10 by 20, so that a placement that should not
    // happen would show.
    Scene scene(m_engine, QStringLiteral(
        "Item {\n"
        "  width: %1; height: %2\n"
        "  UISpecLayout {\n"
        "    objectName: 'layout'; width: 10; height: 20\n"
        "    spec.policy: UISpec.FollowParent | UISpec.AlignCenter | UISpec.FollowContentSize\n"
        "    spec.virtualWidth: %3; spec.virtualHeight: %4\n"
        "    Item { width: 100; height: 100 }\n"
        "  }\n"
        "}\n").arg(parentSize.width()).arg(parentSize.height())
        .arg(virtualSize.width()).arg(virtualSize.height()).toUtf8());
    auto *layout = scene.find<XUISpecLayout>("layout");
    QVERIFY(layout);
    scene.polish();

    // No value may turn infinite or NaN; a unit without a usable value places nothing.
    for (qreal value : {layout->unit()->px(), layout->unit()->percentWidth(),
                        layout->unit()->percentHeight(), layout->contentItem()->scale()})
        QVERIFY2(std::isfinite(value), qPrintable(QString::number(value)));
    for (qreal value : {layout->x(), layout->y(), layout->width(), layout->height()})
        QVERIFY2(std::isfinite(value), qPrintable(QString::number(value)));
    // With an unusable design size the item must stay exactly where it was, at the origin with its
    // own size.
    if (virtualSize.width() <= 0) {
        QCOMPARE(QRectF(layout->position(), layout->size()), QRectF(0, 0, 10, 20));
    } else {
        // With an unusable parent the unit falls back to 1 and the frame to the design width, so a
        // percent is 1920 / 100 = 19.2 and 1080 / 100 = 10.8.
        QCOMPARE(layout->unit()->dp(), 1.0);
        QCOMPARE(layout->unit()->percentWidth(), 19.2);
        QCOMPARE(layout->unit()->percentHeight(), 10.8);
        QCOMPARE(layout->spec()->frameWidth(), 1920.0);
    }
}

// Guards against deriving the scale from the content's size, which would divide zero by zero here.
// No virtual size is set, and the scale of 0.25 shows that the defaults give a dp of 4 for this
// parent, just as 1920 by 1080 does. An empty item is centred as a point, at half of 480 by 270.
void tst_UISpecLayout::emptyContentKeepsFiniteScale()
{
    Scene scene(m_engine,
        "Item { width: 480; height: 270\n"
        "  UISpecLayout { objectName: 'layout'\n"
        "    spec.policy: UISpec.FollowParent | UISpec.AlignCenter | UISpec.FollowContentSize } }\n");
    auto *layout = scene.find<XUISpecLayout>("layout");
    QVERIFY(layout);
    scene.polish();
    QCOMPARE(layout->contentItem()->size(), QSizeF(0, 0));
    QCOMPARE(layout->contentItem()->scale(), 0.25);
    QCOMPARE(layout->position(), QPointF(240, 135));
}

void tst_UISpecLayout::inactiveSpecUsesPlainPixels()
{
    Scene scene(m_engine,
        "Item { width: 480; height: 270\n"
        "  UISpecLayout { objectName: 'layout'\n"
        "    spec.policy: UISpec.FollowParent | UISpec.AlignCenter | UISpec.FollowContentSize\n"
        "    Item { width: 960; height: 540 } } }\n");
    auto *layout = scene.find<XUISpecLayout>("layout");
    QVERIFY(layout);
    scene.polish();
    QCOMPARE(layout->unit()->dp(), 4.0);
    // Recorded while the spec is still active: 960 by 540 at a dp of 4 gives 240 by 135.
    const QRectF placed(layout->position(), layout->size());

    QSignalSpy dpChanged(layout->unit(), &XUnit::dpChanged);
    layout->spec()->setActive(false);
    // The drop from 4 to 1 must arrive as one signal, without values in between.
    QCOMPARE(dpChanged.count(), 1);
    QCOMPARE(layout->unit()->dp(), 1.0);
    QCOMPARE(layout->unit()->px(), 1 / scene.window()->screen()->devicePixelRatio());
    // Percentages keep following the parent, now with a dp of 1: 480 / 100 = 4.8.
    QCOMPARE(layout->unit()->percentWidth(), 4.8);

    // Content changes no longer reach the layout.
    layout->contentItem()->childItems().first()->setWidth(100);
    // Runs whatever polish is pending, so an unchanged frame is a real result and not just one
    // that was never updated.
    scene.polish();
    QCOMPARE(QRectF(layout->position(), layout->size()), placed);
}

void tst_UISpecLayout::fuzzyEqualValuesEmitNothing()
{
    // No scene is needed, as only the spec's setters and signals are tested.
    XUISpecLayout layout;
    XUISpec *uiSpec = layout.spec();
    uiSpec->setVirtualWidth(1000);
    uiSpec->setWidth(500);
    uiSpec->setMargins(10);

    // The spies are created after the first values are set, so their counts start at zero.
    QSignalSpy virtualWidth(uiSpec, &XUISpec::virtualWidthChanged);
    QSignalSpy width(uiSpec, &XUISpec::widthChanged);
    QSignalSpy margins(uiSpec, &XUISpec::marginsChanged);
    QSignalSpy minimumWidth(uiSpec, &XUISpec::minimumWidthChanged);
    // The differences are large enough to be distinct doubles, yet within the relative tolerance
    // of about 1e-12 that qFuzzyCompare uses: 1e-10 in 1000 is 1e-13.
    uiSpec->setVirtualWidth(1000 + 1e-10);
    uiSpec->setWidth(500 * (1 + 1e-14));
    uiSpec->setMargins(10);
    uiSpec->resetMinimumWidth(); // never set: nothing to clear
    QCOMPARE(virtualWidth.count(), 0);
    QCOMPARE(width.count(), 0);
    QCOMPARE(margins.count(), 0);
    QCOMPARE(minimumWidth.count(), 0);

    // An unset optional takes any first value, also the one it reads while unset.
    uiSpec->setMinimumWidth(-1);
    QCOMPARE(minimumWidth.count(), 1);
    // Clearing a value that was set does notify, unlike the reset of the unset minimum above. The
    // width then reads 0, as this layout has no children.
    uiSpec->resetWidth();
    QCOMPARE(width.count(), 1);
    QCOMPARE(uiSpec->width(), 0.0);
}

void tst_UISpecLayout::sharedMarginsNotifySidesWithoutOwnValue()
{
    XUISpecLayout layout;
    XUISpec *uiSpec = layout.spec();
    // The left side gets its own value before anything listens, so it should stay silent when the
    // shared margin changes.
    uiSpec->setLeftMargin(30);

    QStringList order;
    // std::pair turns the names into const char *, so the four entries share one type despite
    // their different lengths, as the list requires.
    for (auto [name, signal] : {std::pair{"left", &XUISpec::leftMarginChanged},
                                std::pair{"right", &XUISpec::rightMarginChanged},
                                std::pair{"top", &XUISpec::topMarginChanged},
                                std::pair{"bottom", &XUISpec::bottomMarginChanged}}) {
        // The name is copied into a QString because a C++17 lambda cannot capture a structured
        // binding directly. The list is captured by reference, so the later resets append to it
        // too; it is compared before they run.
        connect(uiSpec, signal, this, [&order, side = QString::fromLatin1(name)] { order << side; });
    }
    uiSpec->setMargins(10);
    QCOMPARE(order, QStringList({"right", "top", "bottom"}));
    QCOMPARE(uiSpec->leftMargin(), 30.0);
    QCOMPARE(uiSpec->rightMargin(), 10.0);
    QCOMPARE(uiSpec->bottomMargin(), 10.0);

    // Without its own value the left side falls back to the shared 10, and to 0 once that is
    // cleared as well.
    uiSpec->resetLeftMargin();
    QCOMPARE(uiSpec->leftMargin(), 10.0);
    uiSpec->resetMargins();
    QCOMPARE(uiSpec->margins(), 0.0);
    QCOMPARE(uiSpec->topMargin(), 0.0);
}

// Moves a layout back and forth to show that connections to a former parent are dropped and do not
// pile up on the current one.
void tst_UISpecLayout::reparentingFollowsOnlyCurrentParent()
{
    Scene scene(m_engine,
        "Item {\n"
        "  ListenedItem { objectName: 'first'; width: 480; height: 270\n"
        "    UISpecLayout { objectName: 'layout'\n"
        "      spec.policy: UISpec.FollowParent | UISpec.AlignCenter | UISpec.FollowContentSize } }\n"
        "  ListenedItem { objectName: 'second'; width: 240; height: 135 }\n"
        "}\n");
    auto *layout = scene.find<XUISpecLayout>("layout");
    auto *first = scene.find<ListenedItem>("first");
    auto *second = scene.find<ListenedItem>("second");
    QVERIFY(layout && first && second);
    QCOMPARE(layout->unit()->dp(), 4.0);

    QSignalSpy dpChanged(layout->unit(), &XUnit::dpChanged);
    // Several rounds are needed: a connection left behind on each move would raise the count on
    // the second parent to 4 instead of 1.
    for (int round = 0; round < 3; ++round) {
        layout->setParentItem(second);
        layout->setParentItem(first);
    }
    layout->setParentItem(second);
    // 1920 / 240 and 1080 / 135 are both 8, with no polish needed for the unit to change.
    QCOMPARE(layout->unit()->dp(), 8.0);

    QCOMPARE(second->listeners(SIGNAL(widthChanged())), 1);
    QCOMPARE(second->listeners(SIGNAL(heightChanged())), 1);
    QCOMPARE(first->listeners(SIGNAL(widthChanged())), 0);

    // The moves themselves changed dp, so those signals are discarded first.
    dpChanged.clear();
    first->setWidth(960);
    QCOMPARE(dpChanged.count(), 0);
    QCOMPARE(layout->unit()->dp(), 8.0);
    // Only the width doubles, so the ratios become 1920 / 480 = 4 and 1080 / 135 = 8, and the
    // smaller one wins.
    second->setWidth(480);
    QCOMPARE(dpChanged.count(), 1);
    QCOMPARE(layout->unit()->dp(), 4.0);
}

// The probe sits inside a layout and the other item beside it, so the second shows the values used
// when no layout encloses an item: a null spec and an imageScale of 1.
void tst_UISpecLayout::attachedPropertiesFromQml()
{
    Scene scene(m_engine,
        "Item { width: 480; height: 270\n"
        "  property alias probe: probe\n"
        "  UISpecLayout { objectName: 'layout'\n"
        "    spec.policy: UISpec.FollowParent | UISpec.AlignCenter | UISpec.FollowContentSize\n"
        "    Item { id: probe; objectName: 'probe'\n"
        "      property var layoutRules: UISpec.spec\n"
        "      property var layout: UISpec.layout\n"
        "      property real dp: UISpec.unit ? UISpec.unit.dp : -1\n"
        "      property real imageScale: UISpec.imageScale\n"
        "      property real popupScale: UISpec.popupScale } }\n"
        "  Item { objectName: 'outside'; property var layoutRules: UISpec.spec\n"
        "    property real imageScale: UISpec.imageScale }\n"
        "}\n");
    auto *layout = scene.find<XUISpecLayout>("layout");
    auto *probe = scene.find<QQuickItem>("probe");
    auto *outside = scene.find<QQuickItem>("outside");
    QVERIFY(layout && probe && outside);

    QCOMPARE(probe->property("layoutRules").value<XUISpec *>(), layout->spec());
    QCOMPARE(probe->property("layout").value<XUISpecLayout *>(), layout);
    QCOMPARE(probe->property("dp").toReal(), 4.0);
    // imageScale is the inverse of dp, 1 / 4, whereas popupScale is 1 in the same place.
    QCOMPARE(probe->property("imageScale").toReal(), 0.25);
    QCOMPARE(probe->property("popupScale").toReal(), 1.0);
    QCOMPARE(outside->property("layoutRules").value<XUISpec *>(), nullptr);
    QCOMPARE(outside->property("imageScale").toReal(), 1.0);

    // The binding follows the unit and the item's moves between layouts.
    scene.root()->setSize(QSizeF(240, 135));
    // Half the parent size doubles dp to 8, and the binding reports 1 / 8 without a polish.
    QCOMPARE(probe->property("imageScale").toReal(), 0.125);
    // This changes the visual parent only, so the attached values must follow the item tree and
    // not the object that owns the probe.
    probe->setParentItem(outside);
    QCOMPARE(probe->property("layoutRules").value<XUISpec *>(), nullptr);
    QCOMPARE(probe->property("imageScale").toReal(), 1.0);
}

void tst_UISpecLayout::windowLayout_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("keepsX");

    // FollowParent is left out, so the layout is measured against the screen and placement moves
    // the window.
    const int centred = XUISpec::AlignCenter | XUISpec::FollowContentSize;
    QTest::newRow("placed each time") << centred << false;
    QTest::newRow("movable x") << (centred | XUISpec::MovableX) << true;
}

void tst_UISpecLayout::windowLayout()
{
    QFETCH(int, policy);
    QFETCH(bool, keepsX);
    // A design as large as the screen makes one unit one pixel; content half the
    // screen's height is centred on it.
    const QSizeF screen = QGuiApplication::primaryScreen()->size();
    // The layout is the root item here, directly under the window's content item. Both uses of %2
    // are replaced by the same arg() call, so the child is as wide as the design.
    Scene scene(m_engine, QStringLiteral(
        "UISpecLayout { spec.policy: %1; spec.virtualWidth: %2; spec.virtualHeight: %3\n"
        "  Item { objectName: 'child'; width: %2; height: %4 } }\n")
        .arg(policy).arg(screen.width()).arg(screen.height()).arg(screen.height() / 2).toUtf8());
    auto *layout = qobject_cast<XUISpecLayout *>(scene.root());
    QVERIFY(layout);
    scene.polish();

    QCOMPARE(layout->unit()->dp(), 1.0);
    const QRectF frame(0, screen.height() / 4, screen.width(), screen.height() / 2);
    QCOMPARE(scene.window()->geometry(), frame.toRect());
    // The window carries the offset, so the layout itself stays at the window's origin and fills
    // it.
    QCOMPARE(QRectF(layout->position(), layout->size()), QRectF(QPointF(), frame.size()));
    QCOMPARE(layout->contentItem()->scale(), 1.0);

    // The user moves the window; a later placement keeps a movable x only.
    scene.window()->setX(50);
    scene.find<QQuickItem>("child")->setHeight(screen.height() / 4);
    // Queues the layout explicitly, so the next line places the window again.
    layout->polish();
    scene.polish();
    // A quarter of the height centred on the screen starts at (1 - 1/4) / 2 = 3/8. On a screen 800
    // high, y goes from 200 to 300 and the height from 400 to 200.
    const QRectF smaller(0, screen.height() * 3 / 8, screen.width(), screen.height() / 4);
    // MovableX protects x alone: y and the size are placed anew in both rows.
    QCOMPARE(scene.window()->x(), keepsX ? 50 : 0);
    QCOMPARE(scene.window()->y(), int(smaller.y()));
    QCOMPARE(scene.window()->size(), smaller.size().toSize());
}

// The moc output is included below because classes with Q_OBJECT are defined in this source file
// and not in a header.
QTEST_MAIN(tst_UISpecLayout)
#include "tst_uispeclayout.moc"
