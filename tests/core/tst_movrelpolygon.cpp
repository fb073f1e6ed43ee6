/*
 * Checks the points, return values and change signals of a MovrelPolygon against fixed
 * expectations, through its C++ methods, its properties and script code. For edits, queries and
 * generators, a data row carries the operation as a std::function, and a short runner applies it
 * to a fresh polygon and compares the outcome. ChangeLog listens to the polygon's signals, so it
 * has to be created after the polygon holds its starting points and before the first edit. Further
 * tests cover the ownership of derived polygons, callbacks that change the polygon during a walk,
 * and mapping between item coordinates.
 */
#include "MovrelPolygon.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

using PolygonEdit = std::function<QVariant(MovrelPolygon &)>;
using PolygonQuery = std::function<QVariant(const MovrelPolygon &)>;
// QTest passes row values through QVariant, so both function types have to be known to the
// meta-type system before they can be column types.
Q_DECLARE_METATYPE(PolygonEdit)
Q_DECLARE_METATYPE(PolygonQuery)

namespace {

// A polygon of the listed points. A braced list of two points would also make a
// rectangle, which leaves QPolygonF's constructors ambiguous to some compilers.
QPolygonF polygonOf(std::initializer_list<QPointF> points)
{
    // Going through QList picks one constructor by name, so a list of two points stays two points
    // instead of turning into a rectangle's five.
    return QPolygonF(QList<QPointF>(points));
}

// Four corners without the closing repeat of the first, so isClosed() is false for it and
// makeClosed() would have something to add.
const QPolygonF square10({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
// The order matters, because the lists are compared element by element: countChanged comes after
// changed, and only when the number of points differs.
const QStringList fullChange{"aboutToChange", "changed", "countChanged"};
const QStringList sameCountChange{"aboutToChange", "changed"};

// Records the change signals in order, and whether the points were still the old
// ones when aboutToChange went out.
struct ChangeLog
{
    // Copies the points at construction, so the log has to be set up before the edit under test.
    // The connections capture this, so a log must stay where it was built and must still exist
    // whenever the polygon signals.
    explicit ChangeLog(MovrelPolygon &polygon)
        : before(polygon.polygon())
    {
        QObject::connect(&polygon, &MovrelPolygon::aboutToChange, &polygon, [this, &polygon] {
            events.append("aboutToChange");
            // The && makes a failure stick: once one aboutToChange has gone out with changed
            // points, later ones cannot turn the flag back to true.
            oldPointsSeen = oldPointsSeen && polygon.polygon() == before;
        });
        QObject::connect(&polygon, &MovrelPolygon::changed, &polygon, [this] { events.append("changed"); });
        QObject::connect(&polygon, &MovrelPolygon::countChanged, &polygon, [this] { events.append("countChanged"); });
    }

    QPolygonF before;
    QStringList events;
    // Starts as true, so an edit that sends no signal at all also passes the check on it.
    bool oldPointsSeen = true;
};

// Compares with an absolute tolerance, unlike QPointF's own ==, whose tolerance of about 1e-12 the
// generated points would miss. The limit of 1e-3 leaves a factor of ten over the table error.
bool nearlyEqual(const QPointF &a, const QPointF &b)
{
    // The generators use table-driven trigonometry, exact to about 1e-4 on these radii.
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

} // namespace

class tst_MovrelPolygon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the slots by name. Where a slot has a partner ending in _data, that one runs
    // first and the test is then repeated for each row it made, so the two names have to be kept
    // in step.
    void rectangleConstructorMakesClosedPolygon();
    void edits_data();
    void edits();
    void queries_data();
    void queries();
    void generators_data();
    void generators();
    void derivedPolygons();
    void dataAcceptsScriptValues_data();
    void dataAcceptsScriptValues();
    void forEachPassesEveryPoint();
    void callbacksThatCannotBeCalledLeaveThePolygon_data();
    void callbacksThatCannotBeCalledLeaveThePolygon();
    void mapEachReplacesPoints_data();
    void mapEachReplacesPoints();
    void mapEachSurvivesCallbackThatEditsThePolygon();
    void mapsBetweenItems();
};

void tst_MovrelPolygon::rectangleConstructorMakesClosedPolygon()
{
    // A rectangle gives its corners clockwise on screen from the top left and then the first
    // corner again, hence five points, with the opposite corner at index 2.
    MovrelPolygon polygon(QRectF(0, 0, 10, 10));
    QCOMPARE(polygon.count(), 5);
    QCOMPARE(polygon.at(0), QPointF(0, 0));
    QCOMPARE(polygon.at(2), QPointF(10, 10));
    QVERIFY(polygon.isClosed());
    // Reads the count through the meta-object, as a binding would, so the property has to exist
    // under exactly this name.
    QCOMPARE(polygon.property("count").toInt(), 5);
}

// Each row gives the starting points, the edit, what the edit returns, the points afterwards and
// the exact signals in order. An empty signal list is a firm expectation too: an edit that changes
// nothing has to stay silent.
void tst_MovrelPolygon::edits_data()
{
    QTest::addColumn<QPolygonF>("initial");
    QTest::addColumn<PolygonEdit>("edit");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QPolygonF>("expected");
    QTest::addColumn<QStringList>("signals");

    const QPolygonF line({{0, 0}, {5, 5}, {10, 0}});
    // An invalid QVariant, which is also what the lambdas hand back for methods without a result,
    // so the runner can compare results in the same way for every row.
    const QVariant none;

    // Adding two polygons gives a plain QList of points. The row stream checks the type against
    // the column, so the sum is wrapped in a QPolygonF again.
    QTest::newRow("append point") << line << PolygonEdit([](MovrelPolygon &p) { p.append(QPointF(1, 2)); return QVariant(); })
                                  << none << QPolygonF(line + polygonOf({{1, 2}})) << fullChange;
    QTest::newRow("append x y to empty") << QPolygonF() << PolygonEdit([](MovrelPolygon &p) { p.append(1, 2); return QVariant(); })
                                         << none << polygonOf({{1, 2}}) << fullChange;
    QTest::newRow("insert at front") << line << PolygonEdit([](MovrelPolygon &p) { p.insert(0, 7, 7); return QVariant(); })
                                     << none << polygonOf({{7, 7}, {0, 0}, {5, 5}, {10, 0}}) << fullChange;
    // For insert the index may equal the count: with three points, index 3 appends, while 4 and -1
    // in the next rows are ignored without a signal.
    QTest::newRow("insert at count appends") << line << PolygonEdit([](MovrelPolygon &p) { p.insert(3, QPointF(7, 7)); return QVariant(); })
                                             << none << QPolygonF(line + polygonOf({{7, 7}})) << fullChange;
    QTest::newRow("insert past count") << line << PolygonEdit([](MovrelPolygon &p) { p.insert(4, 7, 7); return QVariant(); })
                                       << none << line << QStringList();
    QTest::newRow("insert before zero") << line << PolygonEdit([](MovrelPolygon &p) { p.insert(-1, 7, 7); return QVariant(); })
                                        << none << line << QStringList();
    QTest::newRow("set") << line << PolygonEdit([](MovrelPolygon &p) { p.set(1, 6, 6); return QVariant(); })
                         << none << polygonOf({{0, 0}, {6, 6}, {10, 0}}) << sameCountChange;
    // A difference of 1e-13 at 5 lies within Qt's relative tolerance of about 1e-12, so the points
    // count as equal and the write is dropped.
    QTest::newRow("set fuzzily equal point") << line << PolygonEdit([](MovrelPolygon &p) { p.set(1, QPointF(5 + 1e-13, 5)); return QVariant(); })
                                             << none << line << QStringList();
    // Against a zero coordinate the fuzzy comparison turns absolute, with a limit of about 1e-12.
    // The step from 0 to 1e-9 is larger than that and counts as a real change.
    QTest::newRow("set near zero is a change") << line << PolygonEdit([](MovrelPolygon &p) { p.set(0, 1e-9, 0); return QVariant(); })
                                               << none << polygonOf({{1e-9, 0}, {5, 5}, {10, 0}}) << sameCountChange;
    // Unlike insert, set needs an existing point, so an index equal to the count is already out of
    // range.
    QTest::newRow("set out of range") << line << PolygonEdit([](MovrelPolygon &p) { p.set(3, 1, 1); return QVariant(); })
                                      << none << line << QStringList();
    QTest::newRow("takeAt") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.takeAt(1)); })
                            << QVariant(QPointF(5, 5)) << polygonOf({{0, 0}, {10, 0}}) << fullChange;
    // An index out of range yields a default point, which looks the same as a stored (0, 0). The
    // unchanged points and the missing signals are what tell the two apart here.
    QTest::newRow("takeAt out of range") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.takeAt(-1)); })
                                         << QVariant(QPointF()) << line << QStringList();
    QTest::newRow("removeAt") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.removeAt(2)); })
                              << QVariant(true) << polygonOf({{0, 0}, {5, 5}}) << fullChange;
    QTest::newRow("removeAt out of range") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.removeAt(3)); })
                                           << QVariant(false) << line << QStringList();
    // The equal point at index 0 goes and the one at index 2 stays, so what is left is (2, 2)
    // followed by (1, 1).
    QTest::newRow("removeOne takes the first equal point")
        << polygonOf({{1, 1}, {2, 2}, {1, 1}}) << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.removeOne(1, 1)); })
        << QVariant(true) << polygonOf({{2, 2}, {1, 1}}) << fullChange;
    QTest::newRow("removeOne missing point") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.removeOne(QPointF(3, 3))); })
                                             << QVariant(false) << line << QStringList();
    // The target index counts in the list after the point was taken out: without (0, 0) two points
    // remain, and index 2 puts it behind both.
    QTest::newRow("move forward") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.move(0, 2)); })
                                  << QVariant(true) << polygonOf({{5, 5}, {10, 0}, {0, 0}}) << sameCountChange;
    // Unlike set with an equal point, a valid move reports a change even when source and target
    // are the same index. Code that listens to changed cannot take the signal as proof of
    // different points.
    QTest::newRow("move in place still signals") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.move(1, 1)); })
                                                 << QVariant(true) << line << sameCountChange;
    // The target has to be an existing index, so 3 is refused here although insert would accept
    // it.
    QTest::newRow("move out of range") << line << PolygonEdit([](MovrelPolygon &p) { return QVariant(p.move(0, 3)); })
                                       << QVariant(false) << line << QStringList();
    QTest::newRow("clear") << line << PolygonEdit([](MovrelPolygon &p) { p.clear(); return QVariant(); })
                           << none << QPolygonF() << fullChange;
    QTest::newRow("clear empty") << QPolygonF() << PolygonEdit([](MovrelPolygon &p) { p.clear(); return QVariant(); })
                                 << none << QPolygonF() << QStringList();
    // Closing means appending a copy of the first point, so the count rises from three to four and
    // countChanged goes out as well.
    QTest::newRow("makeClosed") << line << PolygonEdit([](MovrelPolygon &p) { p.makeClosed(); return QVariant(); })
                                << none << QPolygonF(line + polygonOf({{0, 0}})) << fullChange;
    // Two points cannot enclose anything, so they are left open and nothing is signalled.
    QTest::newRow("makeClosed below three points") << polygonOf({{0, 0}, {1, 1}})
                                                   << PolygonEdit([](MovrelPolygon &p) { p.makeClosed(); return QVariant(); })
                                                   << none << polygonOf({{0, 0}, {1, 1}}) << QStringList();
    QTest::newRow("makeClosed when closed") << QPolygonF(QRectF(0, 0, 2, 2))
                                            << PolygonEdit([](MovrelPolygon &p) { p.makeClosed(); return QVariant(); })
                                            << none << QPolygonF(QRectF(0, 0, 2, 2)) << QStringList();
    QTest::newRow("translate down") << line << PolygonEdit([](MovrelPolygon &p) { p.translate(0, 1); return QVariant(); })
                                    << none << polygonOf({{0, 1}, {5, 6}, {10, 1}}) << sameCountChange;
    QTest::newRow("translate by nothing") << line << PolygonEdit([](MovrelPolygon &p) { p.translate(QPointF(0, 0)); return QVariant(); })
                                          << none << line << QStringList();
    QTest::newRow("translate empty") << QPolygonF() << PolygonEdit([](MovrelPolygon &p) { p.translate(3, 3); return QVariant(); })
                                     << none << QPolygonF() << QStringList();
    // Without paddings the factors apply about the origin, not about the polygon's own centre:
    // (10, 0) goes to (20, 0) while (0, 0) stays.
    QTest::newRow("scale doubles") << line << PolygonEdit([](MovrelPolygon &p) { p.scale(2, 2); return QVariant(); })
                                   << none << polygonOf({{0, 0}, {10, 10}, {20, 0}}) << sameCountChange;
    // The third argument is taken off before scaling and the fourth is added after it, on both
    // axes. For (5, 5) that gives x = (5 - 1) * 2 + 4 = 12 and y = (5 - 1) * 3 + 4 = 16.
    QTest::newRow("scale with paddings") << line << PolygonEdit([](MovrelPolygon &p) { p.scale(2, 3, 1, 4); return QVariant(); })
                                         << none << polygonOf({{2, 1}, {12, 16}, {22, 1}}) << sameCountChange;
    // Taking off 2 and adding 2 again at factor one leaves each point as it was, so this has to
    // count as no change.
    QTest::newRow("scale by one") << line << PolygonEdit([](MovrelPolygon &p) { p.scale(1, 1, 2, 2); return QVariant(); })
                                  << none << line << QStringList();
    // Factor one alone does not make the call a no-op: with paddings 0 and 1 each coordinate still
    // moves by 1.
    QTest::newRow("scale by one moving the padding")
        << line << PolygonEdit([](MovrelPolygon &p) { p.scale(1, 1, 0, 1); return QVariant(); })
        << none << polygonOf({{1, 1}, {6, 6}, {11, 1}}) << sameCountChange;
    // The middle point is only 0.0001 away from the straight line between its neighbours, which is
    // below the default threshold.
    QTest::newRow("simplify drops a tiny detour")
        << polygonOf({{0, 0}, {5, 0.0001}, {10, 0}}) << PolygonEdit([](MovrelPolygon &p) { p.simplify(); return QVariant(); })
        << none << polygonOf({{0, 0}, {10, 0}}) << fullChange;
    // With a threshold of zero even this small deviation is kept, and as no point goes, no signal
    // is sent.
    QTest::newRow("simplify with zero threshold keeps it")
        << polygonOf({{0, 0}, {5, 0.0001}, {10, 0}}) << PolygonEdit([](MovrelPolygon &p) { p.simplify(0); return QVariant(); })
        << none << polygonOf({{0, 0}, {5, 0.0001}, {10, 0}}) << QStringList();
    // Here (1, 0) lies on the line from (0, 0) to (2, 0) and goes. The corner (2, 0) is kept and
    // becomes the new start, from which (2, 2) lies on the line to (2, 4) and goes too.
    QTest::newRow("simplify measures from the last kept point")
        << polygonOf({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 4}}) << PolygonEdit([](MovrelPolygon &p) { p.simplify(); return QVariant(); })
        << none << polygonOf({{0, 0}, {2, 0}, {2, 4}}) << fullChange;
    // The 1e-20 differs from 0 by less than the absolute tolerance, so the whole polygon compares
    // equal and the assignment stays silent.
    QTest::newRow("set points equal to current") << line << PolygonEdit([](MovrelPolygon &p) { p.setPolygon(polygonOf({{0, 0}, {5, 5}, {10, 1e-20}})); return QVariant(); })
                                                 << none << line << QStringList();
    // Flat numbers are read in pairs, and the unpaired 5 at the end is dropped. Three points
    // become two, which is why countChanged is expected.
    QTest::newRow("write data as flat numbers") << line << PolygonEdit([](MovrelPolygon &p) { p.setProperty("data", QVariantList{1, 2, 3, 4, 5}); return QVariant(); })
                                                << none << polygonOf({{1, 2}, {3, 4}}) << fullChange;
    // A value that is no list of points or numbers does not leave the old points in place: it
    // empties the polygon.
    QTest::newRow("write data as a single number") << line << PolygonEdit([](MovrelPolygon &p) { p.setProperty("data", 7); return QVariant(); })
                                                   << none << QPolygonF() << fullChange;
}

void tst_MovrelPolygon::edits()
{
    QFETCH(QPolygonF, initial);
    QFETCH(PolygonEdit, edit);
    QFETCH(QVariant, result);
    QFETCH(QPolygonF, expected);
    // The name signals is a macro in Qt's headers unless QT_NO_KEYWORDS is defined, so this file
    // has to be built with the lower-case keywords off. That is also why the class says Q_SLOTS.
    QFETCH(QStringList, signals);

    MovrelPolygon polygon(initial);
    // Set up after the constructor has stored the points, so the log holds the initial state and
    // no signal from before the edit.
    ChangeLog log(polygon);
    // The edit runs inside this comparison, so the checks below have to follow it.
    QCOMPARE(edit(polygon), result);
    QCOMPARE(polygon.polygon(), expected);
    QCOMPARE(log.events, signals);
    QVERIFY(log.oldPointsSeen);
}

// Queries take the polygon as const, so a method that loses its const no longer compiles here.
void tst_MovrelPolygon::queries_data()
{
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<PolygonQuery>("query");
    QTest::addColumn<QVariant>("expected");

    // Five points of a pentagram, drawn so that its centre is wound twice.
    const QPolygonF pentagram({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
    // Holds (1, 1) at index 0 and at index 2, so searches from either end, or from a start index,
    // give different answers.
    const QPolygonF repeated({{1, 1}, {2, 2}, {1, 1}, {3, 3}});

    // Index 4 equals the count of the square. Reading outside the range gives a default point, not
    // an error, and at(-1) in the next row behaves the same.
    QTest::newRow("get outside") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.get(4)); }) << QVariant(QPointF());
    QTest::newRow("at negative") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.at(-1)); }) << QVariant(QPointF());
    QTest::newRow("get inside") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.get(2)); }) << QVariant(QPointF(10, 10));
    QTest::newRow("contains a vertex") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.contains(10, 0)); }) << QVariant(true);
    // contains asks whether the point is one of the stored vertices. Whether it lies in the area
    // is the business of intersectsPoint, which says true for the same (5, 5) below.
    QTest::newRow("contains no inner point") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.contains(QPointF(5, 5))); }) << QVariant(false);
    // The coordinate is off by 1e-13 at 10, inside the relative tolerance, so it still matches the
    // vertex (10, 0).
    QTest::newRow("contains fuzzily") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.contains(10 * (1 + 1e-14), 0)); }) << QVariant(true);
    // Next to 0 the limit is absolute, about 1e-12, and 1e-10 exceeds it.
    QTest::newRow("contains near zero is strict") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.contains(1e-10, 0)); }) << QVariant(false);
    QTest::newRow("indexOf") << repeated << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.indexOf(QPointF(1, 1))); }) << QVariant(0);
    QTest::newRow("indexOf from") << repeated << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.indexOf(QPointF(1, 1), 1)); }) << QVariant(2);
    QTest::newRow("indexOf missing") << repeated << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.indexOf(QPointF(9, 9))); }) << QVariant(-1);
    QTest::newRow("lastIndexOf") << repeated << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.lastIndexOf(QPointF(1, 1))); }) << QVariant(2);
    // Searches backwards from index 1, so the match at 2 is out of reach and the one at 0 is
    // found.
    QTest::newRow("lastIndexOf from") << repeated << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.lastIndexOf(QPointF(1, 1), 1)); }) << QVariant(0);
    // The points span x from 2 to 98 and y from 0 to 90, which makes a width of 96 and a height of
    // 90.
    QTest::newRow("boundingRect") << pentagram << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.boundingRect()); }) << QVariant(QRectF(2, 0, 96, 90));
    QTest::newRow("boundingRect of nothing") << QPolygonF() << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.boundingRect()); }) << QVariant(QRectF());
    // Closed means that the first and last points are equal. A single point is both, while an
    // empty polygon has neither.
    QTest::newRow("single point is closed") << polygonOf({{3, 3}}) << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.isClosed()); }) << QVariant(true);
    QTest::newRow("empty is not closed") << QPolygonF() << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.isClosed()); }) << QVariant(false);
    QTest::newRow("open square") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.isClosed()); }) << QVariant(false);

    QTest::newRow("point inside") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsPoint(5, 5)); }) << QVariant(true);
    QTest::newRow("point outside") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsPoint(QPointF(11, 5))); }) << QVariant(false);
    // An odd-even fill would leave the centre out, as it is wound twice. The expected true ties
    // the hit test to the winding rule.
    QTest::newRow("point inside twice wound centre") << pentagram << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsPoint(50, 45)); }) << QVariant(true);
    QTest::newRow("point in empty polygon") << QPolygonF() << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsPoint(0, 0)); }) << QVariant(false);
    // The point lies on the line between the two vertices, but two points have no area to lie in.
    QTest::newRow("point on a two-point polygon") << polygonOf({{0, 0}, {10, 10}}) << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsPoint(5, 5)); }) << QVariant(false);

    QTest::newRow("line crossing") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsLine({-5, 5}, {15, 5}, 1)); }) << QVariant(true);
    // At width 4 the line covers y from 9 to 13, so it overlaps the square, which ends at 10,
    // although its centre line at 11 does not.
    QTest::newRow("line reaching in by its width") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsLine({-5, 11}, {15, 11}, 4)); }) << QVariant(true);
    // The width also reaches past the ends: half of 4 carries the end from x = -1.5 to 0.5, which
    // is inside the square.
    QTest::newRow("line reaching in past its end") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsLine({-3, 5}, {-1.5, 5}, 4)); }) << QVariant(true);
    // At width 1 the line covers y from 11.5 to 12.5 and stays clear of the square.
    QTest::newRow("thin line beside") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsLine({-5, 12}, {15, 12}, 1)); }) << QVariant(false);
    QTest::newRow("rect overlapping") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsRect({8, 8, 5, 5})); }) << QVariant(true);
    // The rectangle lies wholly inside and crosses no edge, so testing edges against each other
    // would not be enough.
    QTest::newRow("rect inside") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsRect({4, 4, 1, 1})); }) << QVariant(true);
    QTest::newRow("rect apart") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsRect({20, 20, 5, 5})); }) << QVariant(false);
    QTest::newRow("polygon overlapping") << square10 << PolygonQuery([](const MovrelPolygon &p) {
        MovrelPolygon other(polygonOf({{5, 5}, {20, 5}, {20, 20}}));
        return QVariant(p.intersectsPolygon(&other));
    }) << QVariant(true);
    QTest::newRow("polygon apart") << square10 << PolygonQuery([](const MovrelPolygon &p) {
        MovrelPolygon other(polygonOf({{15, 15}, {20, 15}, {20, 20}}));
        return QVariant(p.intersectsPolygon(&other));
    }) << QVariant(false);
    QTest::newRow("polygon missing") << square10 << PolygonQuery([](const MovrelPolygon &p) { return QVariant(p.intersectsPolygon(nullptr)); }) << QVariant(false);
    // The numbers pair up to (-5, -5), (-5, 20), (5, 20) and (5, 9). The first two segments pass
    // outside, and only the last one comes down into the square, so stopping early would give
    // false.
    QTest::newRow("path whose last segment hits") << square10 << PolygonQuery([](const MovrelPolygon &p) {
        return QVariant(p.intersectsPath(QVariantList{-5, -5, -5, 20, 5, 20, 5, 9}, 1));
    }) << QVariant(true);
    // The path is not closed for the test: a segment from (20, 20) back to (-5, -5) would run
    // along the square's diagonal and give true.
    QTest::newRow("path passing by") << square10 << PolygonQuery([](const MovrelPolygon &p) {
        return QVariant(p.intersectsPath(QVariant::fromValue(polygonOf({{-5, -5}, {-5, 20}, {20, 20}})), 1));
    }) << QVariant(false);
    // One point makes no segment, so nothing is hit, even though the point is inside the square
    // and the width is 10.
    QTest::newRow("path of one point") << square10 << PolygonQuery([](const MovrelPolygon &p) {
        return QVariant(p.intersectsPath(QVariantList{5, 5}, 10));
    }) << QVariant(false);
}

void tst_MovrelPolygon::queries()
{
    QFETCH(QPolygonF, points);
    QFETCH(PolygonQuery, query);
    QFETCH(QVariant, expected);

    // Const, so a query cannot alter the polygon it is asked about.
    const MovrelPolygon polygon(points);
    QCOMPARE(query(polygon), expected);
}

// Reuses the PolygonEdit type, so the lambdas return an empty QVariant that the runner ignores.
// The expected polygon holds just the points at the listed positions, in the same order, and not
// the whole outline.
void tst_MovrelPolygon::generators_data()
{
    QTest::addColumn<PolygonEdit>("generate");
    QTest::addColumn<int>("count");
    // Points checked by position, compared with nearlyEqual.
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QPolygonF>("expected");

    // Wider than high, so that mixing up the two radii shows: the centre is (50, 30), with radii
    // of 50 across and 30 down.
    const QRectF box(0, 0, 100, 60);
    const qreal sin60 = std::sqrt(3.0) / 2;

    QTest::newRow("rect") << PolygonEdit([](MovrelPolygon &p) { p.makeRect({1, 2, 3, 4}); return QVariant(); })
                          << 5 << QList<int>{0, 2, 4} << polygonOf({{1, 2}, {4, 6}, {1, 2}});
    // A request for two corners is raised to three. They start at the top and go clockwise in
    // steps of 120 degrees, so the second is at x = 50 + 50 * sin60 and y = 30 + 30 / 2 = 45.
    QTest::newRow("convex below three is a triangle")
        << PolygonEdit([box](MovrelPolygon &p) { p.makeConvex(box, 2); return QVariant(); })
        << 3 << QList<int>{0, 1, 2} << polygonOf({{50, 0}, {50 + 50 * sin60, 45}, {50 - 50 * sin60, 45}});
    QTest::newRow("convex square starts at the top") << PolygonEdit([box](MovrelPolygon &p) { p.makeConvex(box, 4); return QVariant(); })
                                                     << 4 << QList<int>{0, 1, 2, 3} << polygonOf({{50, 0}, {100, 30}, {50, 60}, {0, 30}});
    // With 24 points a quarter turn is 6 steps, so index 6 is the right end of the oval and index
    // 12 the bottom.
    QTest::newRow("oval default steps") << PolygonEdit([box](MovrelPolygon &p) { p.makeOval(box); return QVariant(); })
                                        << 24 << QList<int>{0, 6, 12} << polygonOf({{50, 0}, {100, 30}, {50, 60}});
    // Asking for 5 steps yields 8 points, and a quarter turn is then 2 steps.
    QTest::newRow("oval few steps") << PolygonEdit([box](MovrelPolygon &p) { p.makeOval(box, 5); return QVariant(); })
                                    << 8 << QList<int>{0, 2} << polygonOf({{50, 0}, {100, 30}});
    // Five tips with an inner point after each make ten points. Index 5 is half a turn from the
    // top and an inner point, at y = 30 + 30 / 2 = 45, which shows a default ratio of 0.5.
    QTest::newRow("star") << PolygonEdit([box](MovrelPolygon &p) { p.makeStar(box, 5); return QVariant(); })
                          << 10 << QList<int>{0, 5} << polygonOf({{50, 0}, {50, 45}});
    // Two tips are raised to three, giving six points. The inner point at the bottom lies at 0.2
    // of the radius, so y = 30 + 0.2 * 30 = 36.
    QTest::newRow("star ratio") << PolygonEdit([box](MovrelPolygon &p) { p.makeStar(box, 2, 0.2); return QVariant(); })
                                << 6 << QList<int>{0, 3} << polygonOf({{50, 0}, {50, 36}});
    // Half the width goes to either side and also past both ends, so a line of length 10 and width
    // 2 becomes a box of 12 by 2.
    QTest::newRow("line") << PolygonEdit([](MovrelPolygon &p) { p.makeLine({0, 0}, {10, 0}, 2); return QVariant(); })
                          << 4 << QList<int>{0, 1, 2, 3} << polygonOf({{-1, 1}, {-1, -1}, {11, -1}, {11, 1}});
    QTest::newRow("vertical line") << PolygonEdit([](MovrelPolygon &p) { p.makeLine({0, 0}, {0, 10}, 4); return QVariant(); })
                                  << 4 << QList<int>{0, 1, 2, 3} << polygonOf({{-2, -2}, {2, -2}, {2, 12}, {-2, 12}});
    // Without a direction of its own the line still gets an area: a square as wide as the line,
    // centred on the point.
    QTest::newRow("line of one point") << PolygonEdit([](MovrelPolygon &p) { p.makeLine({5, 5}, {5, 5}, 2); return QVariant(); })
                                       << 4 << QList<int>{0, 1, 2, 3} << polygonOf({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
}

void tst_MovrelPolygon::generators()
{
    QFETCH(PolygonEdit, generate);
    QFETCH(int, count);
    QFETCH(QList<int>, positions);
    QFETCH(QPolygonF, expected);

    // Starts with one point, a count that no row expects, so countChanged has to fire and a
    // generator that kept the old point would show in the count.
    MovrelPolygon polygon(polygonOf({{7, 7}}));
    QSignalSpy countChanges(&polygon, &MovrelPolygon::countChanged);
    generate(polygon);
    QCOMPARE(polygon.count(), count);
    // One signal for the whole shape means that the points are replaced in one step and not
    // appended one at a time.
    QCOMPARE(countChanges.count(), 1);
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QPointF actual = polygon.at(positions.at(i));
        QVERIFY2(nearlyEqual(actual, expected.at(i)),
                 qPrintable(QStringLiteral("point %1 is (%2, %3)").arg(positions.at(i)).arg(actual.x()).arg(actual.y())));
    }
}

void tst_MovrelPolygon::derivedPolygons()
{
    MovrelPolygon polygon(square10);
    MovrelPolygon other(polygonOf({{5, 5}, {15, 5}, {15, 15}, {5, 15}}));
    QObject owner;
    // Watches the source polygon through the whole test. The derived polygons are new objects, so
    // this spy has to stay empty to the end.
    QSignalSpy changes(&polygon, &MovrelPolygon::aboutToChange);

    // Without a parent argument the new polygon belongs to the caller, which is why it goes into a
    // unique_ptr.
    std::unique_ptr<MovrelPolygon> translated(polygon.translated(1, 2));
    QCOMPARE(translated->parent(), nullptr);
    QCOMPARE(translated->polygon(), square10.translated(1, 2));

    // Here the owner is the parent and deletes the result, so a smart pointer would delete it
    // twice. The corners follow from (0 - 1) * 2 + 0 = -2 and (10 - 1) * 2 + 0 = 18.
    MovrelPolygon *scaled = polygon.scaled(2, 2, 1, 0, &owner);
    QCOMPARE(scaled->parent(), &owner);
    QCOMPARE(scaled->polygon(), polygonOf({{-2, -2}, {18, -2}, {18, 18}, {-2, 18}}));
    // Scaling by one has nothing to change but still has to return a polygon with the same points,
    // not null.
    MovrelPolygon *identity = polygon.scaled(1, 1, 0, 0, &owner);
    QCOMPARE(identity->polygon(), square10);

    std::unique_ptr<MovrelPolygon> clone(polygon.clone());
    // Changing the clone must not reach back into the source, even though Qt's containers share
    // their data until one is written.
    clone->append(1, 1);
    QCOMPARE(polygon.polygon(), square10);

    std::unique_ptr<MovrelPolygon> united(polygon.united(&other));
    // The boolean operations are checked by their bounds and by hit tests, so the test does not
    // depend on where the resulting outline starts or which way it runs.
    QCOMPARE(united->boundingRect(), QRectF(0, 0, 15, 15));
    std::unique_ptr<MovrelPolygon> intersected(polygon.intersected(&other));
    QCOMPARE(intersected->boundingRect(), QRectF(5, 5, 5, 5));
    const MovrelPolygon *subtracted = polygon.subtracted(&other, &owner);
    QCOMPARE(subtracted->parent(), &owner);
    // The point (2, 2) lies in the first square alone and has to remain, while (7, 7) lies in both
    // and has to be cut out.
    QVERIFY(subtracted->intersectsPoint(2, 2));
    QVERIFY(!subtracted->intersectsPoint(7, 7));
    // A null operand counts as an empty shape, so the union covers the same area as the polygon
    // itself.
    std::unique_ptr<MovrelPolygon> unitedWithNothing(polygon.united(nullptr));
    QCOMPARE(unitedWithNothing->boundingRect(), QRectF(0, 0, 10, 10));

    QCOMPARE(changes.count(), 0);
    QCOMPARE(polygon.polygon(), square10);
}

// Each script is an expression that the runner assigns to the data property from JavaScript, where
// lists, points and wrapped objects arrive as script values and not as C++ types.
void tst_MovrelPolygon::dataAcceptsScriptValues_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPolygonF>("expected");

    QTest::newRow("flat numbers") << "[1, 2, 3, 4, 5]" << polygonOf({{1, 2}, {3, 4}});
    QTest::newRow("points") << "[Qt.point(1, 2), Qt.point(3, 4)]" << polygonOf({{1, 2}, {3, 4}});
    QTest::newRow("empty list") << "[]" << QPolygonF();
    QTest::newRow("number") << "7" << QPolygonF();
    // The polygon object itself is accepted as well as its data property in the next row, and both
    // give the same points.
    QTest::newRow("polygon object") << "other" << polygonOf({{9, 8}, {7, 6}});
    QTest::newRow("own points") << "other.data" << polygonOf({{9, 8}, {7, 6}});
}

void tst_MovrelPolygon::dataAcceptsScriptValues()
{
    QFETCH(QString, script);
    QFETCH(QPolygonF, expected);

    // A QQmlEngine and not a plain QJSEngine, because the scripts use Qt.point, which comes with
    // the Qt object of the QML engine.
    QQmlEngine engine;
    // Both polygons are children of the engine, so the C++ side keeps ownership and the script's
    // garbage collector does not delete them.
    auto *polygon = new MovrelPolygon(square10, &engine);
    auto *other = new MovrelPolygon(polygonOf({{9, 8}, {7, 6}}), &engine);
    engine.globalObject().setProperty("polygon", engine.newQObject(polygon));
    engine.globalObject().setProperty("other", engine.newQObject(other));

    // The assignment is followed by polygon.count, so the result of the evaluation is the new
    // count as the script sees it.
    const QJSValue result = engine.evaluate("polygon.data = " + script + "; polygon.count");
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(polygon->polygon(), expected);
    QCOMPARE(result.toInt(), expected.size());
}

void tst_MovrelPolygon::forEachPassesEveryPoint()
{
    QJSEngine engine;
    MovrelPolygon polygon(polygonOf({{1, 2}, {3, 4}}));
    // The value refers to the same array that the script sees, so what the callback pushes can be
    // read through it afterwards.
    const QJSValue seen = engine.newArray();
    engine.globalObject().setProperty("seen", seen);
    // Joining the three arguments into one string checks x, y and the index together. The returned
    // 5 has to be ignored, as forEach does not change the points.
    polygon.forEach(engine.evaluate("(function (x, y, i) { seen.push([x, y, i].join()); return 5; })"));
    QCOMPARE(seen.toVariant().toStringList(), QStringList({"1,2,0", "3,4,1"}));
    QCOMPARE(polygon.polygon(), polygonOf({{1, 2}, {3, 4}}));
}

void tst_MovrelPolygon::callbacksThatCannotBeCalledLeaveThePolygon_data()
{
    QTest::addColumn<bool>("mapping");
    QTest::addColumn<QByteArray>("warning");

    // The text has to match the logged warning exactly. Qt Test fails the test if an ignored
    // message does not turn up.
    QTest::newRow("forEach") << false << QByteArray("[FAIL] forEach callback is not callable");
    QTest::newRow("mapEach") << true << QByteArray("[FAIL] mapEach callback is not callable");
}

void tst_MovrelPolygon::callbacksThatCannotBeCalledLeaveThePolygon()
{
    QFETCH(bool, mapping);
    QFETCH(QByteArray, warning);

    MovrelPolygon polygon(square10);
    ChangeLog log(polygon);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    if (mapping)
        polygon.mapEach(QJSValue(3));
    else
        polygon.forEach(QJSValue(3));
    // The refused callback must leave no trace: the points stay and not even aboutToChange goes
    // out.
    QCOMPARE(polygon.polygon(), square10);
    QCOMPARE(log.events, QStringList());
}

void tst_MovrelPolygon::mapEachReplacesPoints_data()
{
    QTest::addColumn<QPolygonF>("initial");
    QTest::addColumn<QString>("callback");
    QTest::addColumn<QPolygonF>("expected");

    // The index is passed third: (3, 4) at index 1 becomes (3 + 1, 4 * 2) = (4, 8).
    QTest::newRow("points") << polygonOf({{1, 2}, {3, 4}}) << "(function (x, y, i) { return Qt.point(x + i, y * 2); })"
                            << polygonOf({{1, 4}, {4, 8}});
    // An object with x and y members is not a point value, so each result falls back to (0, 0)
    // while the number of points is kept.
    QTest::newRow("plain objects") << polygonOf({{1, 2}, {3, 4}}) << "(function (x, y) { return {x: x, y: y}; })"
                                   << polygonOf({{0, 0}, {0, 0}});
    QTest::newRow("empty polygon") << QPolygonF() << "(function (x, y) { return Qt.point(x, y); })" << QPolygonF();
}

void tst_MovrelPolygon::mapEachReplacesPoints()
{
    QFETCH(QPolygonF, initial);
    QFETCH(QString, callback);
    QFETCH(QPolygonF, expected);

    QQmlEngine engine;
    MovrelPolygon polygon(initial);
    ChangeLog log(polygon);
    polygon.mapEach(engine.evaluate(callback));
    QCOMPARE(polygon.polygon(), expected);
    // The same two signals are expected in each row, so mapping an empty polygon announces a
    // change as well, unlike clear on an empty one.
    QCOMPARE(log.events, sameCountChange);
    QVERIFY(log.oldPointsSeen);
}

void tst_MovrelPolygon::mapEachSurvivesCallbackThatEditsThePolygon()
{
    QQmlEngine engine;
    auto *polygon = new MovrelPolygon(polygonOf({{1, 1}, {2, 2}, {3, 3}}), &engine);
    engine.globalObject().setProperty("polygon", engine.newQObject(polygon));

    // The callback empties and refills the polygon on each call. The mapping still has to walk the
    // points it started with, and its result then replaces whatever the callback left behind: x
    // from the old points and y from the index.
    polygon->mapEach(engine.evaluate("(function (x, y, i) { polygon.clear(); polygon.append(0, 0); return Qt.point(x, i); })"));
    QCOMPARE(polygon->polygon(), polygonOf({{1, 0}, {2, 1}, {3, 2}}));

    // The C++ form of forEach has to hold on to its points in the same way: the first call clears
    // the polygon, and all three points are still visited.
    int visited = 0;
    polygon->forEach([&](const QPointF &, int) {
        ++visited;
        polygon->clear();
    });
    QCOMPARE(visited, 3);
}

void tst_MovrelPolygon::mapsBetweenItems()
{
    QQuickItem scene;
    QQuickItem from(&scene);
    QQuickItem to(&scene);
    // The outer item has a position of its own, so scene coordinates differ from its local ones:
    // from sits at (110, 120) in the scene and to at (130, 150).
    scene.setPosition({100, 100});
    from.setPosition({10, 20});
    to.setPosition({30, 50});

    MovrelPolygon polygon(polygonOf({{0, 0}, {1, 2}}));
    // The steps build on each other, as each mapping starts from the points the last one left.
    // Here (0, 0) becomes (10 - 30, 20 - 50) = (-20, -30).
    polygon.mapFromItemToItem(&from, &to);
    QCOMPARE(polygon.polygon(), polygonOf({{-20, -30}, {-19, -28}}));
    // Adding the scene position of to gives (-20 + 130, -30 + 150) = (110, 120), which is where
    // from sits, so mapping back into from restores the original points.
    polygon.mapFromItemToScene(&to);
    QCOMPARE(polygon.polygon(), polygonOf({{110, 120}, {111, 122}}));
    polygon.mapFromSceneToItem(&from);
    QCOMPARE(polygon.polygon(), polygonOf({{0, 0}, {1, 2}}));
    // A null item stands for the scene, so (0, 0) is read as a scene point and lands at (0 - 130,
    // 0 - 150).
    polygon.mapFromItemToItem(nullptr, &to);
    QCOMPARE(polygon.polygon(), polygonOf({{-130, -150}, {-129, -148}}));

    MovrelPolygon empty;
    // With no points to move there is nothing to announce, and a null target item must not change
    // that.
    ChangeLog log(empty);
    empty.mapFromItemToScene(&from);
    empty.mapFromSceneToItem(nullptr);
    QCOMPARE(log.events, QStringList());
}

// Supplies main() with an application object fitting the Qt modules in use. As the test class is
// defined in this source file, its moc output has to be included after it.
QTEST_MAIN(tst_MovrelPolygon)
#include "tst_movrelpolygon.moc"
