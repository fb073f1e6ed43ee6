/*
 * Drives a Lottie animation element from outside, as a plain QObject with properties, string-named
 * signals and invokable methods, and judges it by those and by pixels read from its window. The
 * helpers at the top build small JSON animations as text, so a test can place a square, a nesting
 * depth or a reference exactly and know what must appear. A typical test writes such a document
 * into a temporary folder, builds a Scene, sets the source and compares the status at once, then
 * lets the event loop run until a signal or a colour arrives. PositionRecorder and HandedFrames
 * watch playback where a plain signal spy would tell too little. Warnings are part of what is
 * checked: one that a test did not announce can fail it.
 */
#include <QFile>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "LottieScene.h"
#include "TestFiles.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>

#include <private/qquickitem_p.h>

#include <sys/stat.h>

using SereluxTest::readFile;
using SereluxTest::writeFile;

namespace {

// Reads the resource again at each call, so a caller may edit the returned bytes freely. Tests
// change them by replacing text such as "fr": 30, which works only while the fixture keeps a space
// after its colons.
QByteArray fixtureBytes()
{
    return readFile(QStringLiteral(":/lottie/halves.json"));
}

// Animation text is written by hand here because the renderer wants each shape's type
// before its other members, an order QJsonObject does not keep.
const char StillTransform[] = R"("ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[0,0,0]},)"
                              R"("a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}})";

// A shape group filling rect with a solid colour.
QByteArray rectangleGroup(const QRect &rect, const QColor &colour)
{
    // A Lottie rectangle is placed by its centre, not its corner: QRect(4, 0, 4, 4) is written
    // with size [4,4] and position [6,2]. Colour channels go in as fractions, so Qt::green becomes
    // 0, 1, 0. The group's own transform at the end leaves everything where it is.
    return QString::fromLatin1(R"({"ty":"gr","it":[{"ty":"rc","d":1,"s":{"a":0,"k":[%1,%2]},"p":{"a":0,"k":[%3,%4]},)"
                               R"("r":{"a":0,"k":0}},{"ty":"fl","c":{"a":0,"k":[%5,%6,%7,1]},"o":{"a":0,"k":100}},)"
                               R"({"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},)"
                               R"("r":{"a":0,"k":0},"o":{"a":0,"k":100}}]})")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x() + rect.width() / 2.0)
        .arg(rect.y() + rect.height() / 2.0)
        .arg(colour.redF())
        .arg(colour.greenF())
        .arg(colour.blueF())
        .toLatin1();
}

// Wraps shapes in a layer shown from frame 0 to 30, the whole length of animationDocument().
// Several groups in shapes must already be joined by commas. They are appended after the arg()
// calls, so a percent sign in them would not be taken for a placeholder.
QByteArray shapeLayer(int index, const QByteArray &shapes)
{
    return QString::fromLatin1(R"({"ddd":0,"ind":%1,"ty":4,"ip":0,"op":30,"st":0,%2,"shapes":[)")
               .arg(index)
               .arg(QLatin1String(StillTransform))
               .toLatin1()
        + shapes + "]}";
}

// A one-second animation at 30 frames a second; the first layer is drawn on top.
QByteArray animationDocument(const QSize &canvas, const QByteArray &layers)
{
    // imageDocument() and precompositionDocument() later search for the exact text "assets":[] to
    // put their assets in. If its spacing changed here, they would replace nothing and their
    // layers would refer to assets that are not there.
    return QString::fromLatin1(R"({"v":"5.7.0","fr":30,"ip":0,"op":30,"w":%1,"h":%2,"assets":[],"layers":[)")
               .arg(canvas.width())
               .arg(canvas.height())
               .toLatin1()
        + layers + "]}";
}

// A red canvas with a green 10 x 10 square in its top-left corner.
QByteArray cornerDocument(const QSize &canvas)
{
    // The square has to come before the canvas; the other way round the red would cover it.
    return animationDocument(canvas, shapeLayer(1, rectangleGroup(QRect(0, 0, 10, 10), Qt::green)) + ','
                                         + shapeLayer(2, rectangleGroup(QRect(QPoint(0, 0), canvas), Qt::red)));
}

// A valid animation that also holds an unused value nested depth levels deep in all.
QByteArray nestedDocument(int depth)
{
    // The closing brace is taken off and put back after the extra member. The root object is the
    // first level, so depth 256 needs 255 arrays inside it. The animation itself nests far less
    // deep than the depths asked for here, so the arrays decide the result.
    QByteArray json = cornerDocument(QSize(40, 20));
    json.chop(1);
    const int arrays = depth - 1;
    return json + ",\"unused\":" + QByteArray(arrays, '[') + QByteArray(arrays, ']') + '}';
}

// The corner square inside shape groups nested levels deep: a few megabytes of text.
QByteArray deeplyGroupedDocument(int levels)
{
    // A group adds two levels, its object and its "it" array, in 19 bytes of text. 100000 groups
    // make about 1.9 MB, far below the 32 MiB size bound, so such a file can be refused for its
    // depth but not for its size.
    const QByteArray nested = QByteArray(R"({"ty":"gr","it":[)").repeated(levels)
        + rectangleGroup(QRect(0, 0, 10, 10), Qt::green) + QByteArray("]}").repeated(levels);
    return animationDocument(QSize(40, 20), shapeLayer(1, nested));
}

// An 8 x 4 canvas showing on its left the 4 x 4 image name of the folder, relative to
// the file, and on its right a green square.
QByteArray imageDocument(const QString &folder, const QString &name = QStringLiteral("dot.png"))
{
    // Folder and name are filled in by one arg() call, so a "%2" inside the folder would stay as
    // it is. Both go into the JSON unescaped, which means a quote or backslash in them would break
    // the document.
    const QByteArray image =
        QString::fromLatin1(R"({"id":"dot","w":4,"h":4,"u":"%1","p":"%2"})").arg(folder, name).toUtf8();
    // The layer finds its image by the id "dot", and the still transform puts the image's top-left
    // corner at the canvas origin. It covers x 0 to 4 and the square x 4 to 8, so a test can tell
    // a missing image from an animation that is not drawn at all.
    const QByteArray layer = QByteArray(R"({"ty":2,"ind":1,"refId":"dot","ip":0,"op":30,"st":0,)") + StillTransform + '}';
    const QByteArray square = shapeLayer(2, rectangleGroup(QRect(4, 0, 4, 4), Qt::green));
    QByteArray document = animationDocument(QSize(8, 4), layer + ',' + square);
    return document.replace(R"("assets":[])", QByteArray(R"("assets":[)" + image + "]"));
}

// A layer showing the precomposition id.
QByteArray precompositionLayer(const QByteArray &id)
{
    return R"({"ddd":0,"ind":1,"ty":0,"refId":")" + id + R"(","w":40,"h":20,"ip":0,"op":30,"st":0,)"
        + StillTransform + '}';
}

// The precomposition id holding layers.
QByteArray precomposition(const QByteArray &id, const QByteArray &layers)
{
    return R"({"id":")" + id + R"(","layers":[)" + layers + "]}";
}

// The corner animation with its layers inside the precomposition "p0" of assets.
QByteArray precompositionDocument(const QList<QByteArray> &assets)
{
    // The document's single layer shows "p0", so assets must define that id for anything to
    // appear. The other assets are reached through references between them.
    QByteArray document = animationDocument(QSize(40, 20), precompositionLayer("p0"));
    return document.replace(R"("assets":[])", QByteArray(R"("assets":[)" + assets.join(',') + ']'));
}

// The same two layers as cornerDocument() has for a 40 x 20 canvas, but without the document
// around them, so that a precomposition can hold them.
QByteArray cornerLayers()
{
    return shapeLayer(1, rectangleGroup(QRect(0, 0, 10, 10), Qt::green)) + ','
        + shapeLayer(2, rectangleGroup(QRect(0, 0, 40, 20), Qt::red));
}

// Precompositions "p0" to "p<levels - 1>", each showing the next uses times, the last
// the corner animation.
QByteArray nestedPrecompositions(int levels, int uses = 1)
{
    // The loop makes the links and the line after it the end of the chain. With three levels, "p0"
    // shows "p1", "p1" shows "p2" and "p2" holds the corner layers. With one level the loop does
    // not run and "p0" holds them itself, so levels must be at least 1.
    QList<QByteArray> assets;
    for (int level = 0; level + 1 < levels; ++level) {
        const QByteArray next = precompositionLayer("p" + QByteArray::number(level + 1));
        // All uses of the next level are the same layer text repeated. With uses of 2 the text
        // grows by two layers a level, while the number of copies once expanded doubles.
        assets.append(precomposition("p" + QByteArray::number(level), QList<QByteArray>(uses, next).join(',')));
    }
    assets.append(precomposition("p" + QByteArray::number(levels - 1), cornerLayers()));
    return precompositionDocument(assets);
}

// An existing file is overwritten, which sharesProvidersOfTheTenLatestFiles() uses to recolour an
// image that was already read. A failed save marks the test as failed but returns from this helper
// alone, so the caller runs on.
void writeImage(const QString &path, const QColor &colour)
{
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(colour);
    QVERIFY(dot.save(path));
}

// In the folder, images named "dot.png" that are no image to read whole: in "device/"
// one that leads to /dev/zero, in "fifo/" a FIFO (and "data:dot" beside it, another),
// in "large/" a file over 32 MiB.
void prepareHostileImages(const QTemporaryDir &files)
{
    // The folders come first because neither the link nor the FIFOs can be created in a folder
    // that does not exist.
    const QDir folder(files.path());
    for (const char *name : {"device", "fifo", "large"})
        QVERIFY(folder.mkpath(QLatin1String(name)));
    // QFile::link() takes the target first and the name of the new link second. The name looks
    // like an ordinary PNG; what is behind it shows only when the link is followed.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), files.filePath(QStringLiteral("device/dot.png"))));
    // Nothing in the tests opens these for writing, so a plain blocking open for reading would
    // wait without end and hang the test. Reaching the end of the row is therefore part of the
    // check.
    for (const char *name : {"fifo/dot.png", "fifo/data:dot"})
        QVERIFY(mkfifo(QFile::encodeName(files.filePath(QLatin1String(name))).constData(), 0600) == 0);
    // One byte more than 32 MiB, 33554433 in all, so the bound itself is tested and not just some
    // very large file.
    QVERIFY(writeFile(files.filePath(QStringLiteral("large/dot.png")), QByteArray(32 * 1024 * 1024 + 1, 'x')));
}

} // namespace

// Every position the element reports, in order.
class PositionRecorder : public QObject
{
    Q_OBJECT

public:
    // positionChanged() carries no value, so a QSignalSpy would give only the number of changes.
    // The slot runs directly while the signal is being emitted and reads the property then, which
    // keeps the intermediate positions too. Build the recorder after setting up the element, or
    // changes made by the setup are recorded as well.
    explicit PositionRecorder(QObject *animation)
        : m_animation(animation)
    {
        connect(animation, SIGNAL(positionChanged()), this, SLOT(record()));
    }

    const QList<qint64> &positions() const { return m_positions; }

private Q_SLOTS:
    void record() { m_positions.append(m_animation->property("position").toLongLong()); }

private:
    // Not owned. It is read only while the animation itself is emitting, so it is never used once
    // the animation is gone.
    QObject *m_animation;
    QList<qint64> m_positions;
};

// How many frames the element handed to its window: the window's synchronisations at
// which the element had asked to be drawn again. A render for any other reason, such as
// another window on the same X server uncovering this one, hands over nothing and is not
// counted.
class HandedFrames : public QObject
{
    Q_OBJECT

public:
    // The item must already be in a window, since the connection is made to that window once. It
    // must also outlive this object, because the lambda keeps a bare pointer to it.
    explicit HandedFrames(QQuickItem *item)
    {
        connect(
            item->window(), &QQuickWindow::beforeSynchronizing, this,
            [this, item] {
                // QQuickItem::update() sets the Content bit and the synchronisation clears it, so
                // it has to be read before that starts. The direct connection runs this on the
                // synchronising thread, where a threaded render loop holds the GUI thread still
                // and the item's private state can be read.
                if (QQuickItemPrivate::get(item)->dirtyAttributes & QQuickItemPrivate::Content)
                    ++m_count;
            },
            Qt::DirectConnection);
    }

    int count() const { return m_count; }

private:
    // A render loop with a thread of its own synchronises there.
    std::atomic_int m_count = 0;
};

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the slot of the same name without that ending; initTestCase() runs once and init()
// before each row. Tests build their own Scene, so what they have in common is the folder m_files
// and what initTestCase() put in it.
class TestLottieAnimation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void loadsAFile();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void acceptsNestingWithinTheBound_data();
    void acceptsNestingWithinTheBound();
    void reportsWhatTheRendererSkips_data();
    void reportsWhatTheRendererSkips();
    void loadsAgainAfterTheSourceWasCleared();
    void playsPausesAndStops();
    void countsLoops_data();
    void countsLoops();
    void playsEndlessly();
    void markersLimitThePlayedRange_data();
    void markersLimitThePlayedRange();
    void drawsTheFrameForTheFillMode_data();
    void drawsTheFrameForTheFillMode();
    void drawsTheFrameAtThePosition();
    void keepsThePlaybackRateAboveATenth_data();
    void keepsThePlaybackRateAboveATenth();
    void rendersOnlyForANewFrame();
    void ticksOnlyWhileShown_data();
    void ticksOnlyWhileShown();
    void drawsImagesBesideTheFile_data();
    void drawsImagesBesideTheFile();
    void sharesProvidersOfTheTenLatestFiles_data();
    void sharesProvidersOfTheTenLatestFiles();
    void playsInReverse();
    void ticksAtTheFrameRate_data();
    void ticksAtTheFrameRate();

private:
    // Lives as long as the test object and is removed with it. Names such as bad.json and
    // nested.json are written anew for successive rows, so a row must write its content before it
    // loads the file.
    QTemporaryDir m_files;
};

// Prepares what several tests read later. The graphics API has to be chosen before the first
// window is created, which is why it comes first and why no Scene is built here.
void TestLottieAnimation::initTestCase()
{
    // The software scene graph is enough for what the element does; the hardware one
    // with its render threads is tst_lottiewindows'.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QVERIFY(m_files.isValid());
    QVERIFY(!fixtureBytes().isEmpty());
    QVERIFY(writeFile(m_files.filePath(QStringLiteral("portrait.json")), cornerDocument(QSize(20, 40))));
    QVERIFY(writeFile(m_files.filePath(QStringLiteral("square.json")), cornerDocument(QSize(40, 40))));
    // The comparison below guards the text replacement: if the fixture spelled its rate
    // differently, sixty.json would still be a 30 frames a second file and the tick tests would
    // fail for a misleading reason.
    const QByteArray sixty = fixtureBytes().replace(R"("fr": 30)", R"("fr": 60)");
    QVERIFY(sixty != fixtureBytes());
    QVERIFY(writeFile(m_files.filePath(QStringLiteral("sixty.json")), sixty));
    QVERIFY(mkfifo(QFile::encodeName(m_files.filePath(QStringLiteral("fifo.json"))).constData(), 0600) == 0);
}

// Qt Test forgets these patterns when a test function ends, so they are set again before the next.
// The pattern fits both "lottie: " and "lottie error: " but not the element's own "can't load
// lottie from:". A message announced with ignoreMessage() is taken out first and does not count as
// a failure.
void TestLottieAnimation::init()
{
    // The logger speaks only where a test expects it to.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("lottie( error)?: ")));
}

// The status is compared straight after setProperty() with no turn of the event loop, so loading
// has to finish inside the property write. The spies are created before it, because both status
// changes happen during that one call.
void TestLottieAnimation::loadsAFile()
{
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    QSignalSpy statusChanges(animation, SIGNAL(statusChanged()));
    QSignalSpy sourceChanges(animation, SIGNAL(sourceChanged()));

    animation->setProperty("source", Halves);

    QCOMPARE(animation->property("status").toInt(), int(Ready));
    QCOMPARE(statusChanges.size(), 2); // Loading, then Ready
    QCOMPARE(sourceChanges.size(), 1);
    QCOMPARE(animation->property("source").toUrl(), Halves);
    QCOMPARE(animation->property("duration").toLongLong(), 1000);
    QCOMPARE(animation->property("frameRate").toDouble(), 30.0);
    QCOMPARE(animation->property("implicitWidth").toDouble(), 40.0);
    QCOMPARE(animation->property("implicitHeight").toDouble(), 20.0);
    QCOMPARE(animation->property("position").toLongLong(), 0);
    qint64 half = -1;
    // The last argument is what marker() returns for a name it does not know. "half" lies at 500
    // ms, the middle of the one-second animation. Since that value is still in the variable for
    // the second call, reading -1 afterwards proves the call did write its result.
    QVERIFY(QMetaObject::invokeMethod(animation, "marker", Q_RETURN_ARG(qint64, half), Q_ARG(QString, "half"),
                                      Q_ARG(qint64, -1)));
    QCOMPARE(half, 500);
    QVERIFY(QMetaObject::invokeMethod(animation, "marker", Q_RETURN_ARG(qint64, half), Q_ARG(QString, "none"),
                                      Q_ARG(qint64, -1)));
    QCOMPARE(half, -1);
}

void TestLottieAnimation::refusesBadFiles_data()
{
    QTest::addColumn<QString>("url");
    // Written to the url's file first when not null.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");
    // What the logger says about a file that was read, when it says anything.
    QTest::addColumn<QString>("reason");

    // The rows share this one file. Its content is written by the test function, not here, because
    // all rows are built before the first one runs.
    const QString file = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("bad.json"))).toString();
    const QString unreadable = QStringLiteral("can't load lottie from:");
    const QString unparsable = QStringLiteral("can't parse lottie animation");
    QByteArray noRate = fixtureBytes();
    noRate.replace("\"fr\": 30", "\"fr\": 0");
    // The replaced text runs on into the next line up to "w", which picks out the "op" standing
    // right before the canvas width and leaves any other "op": 30 in the file alone.
    QByteArray noFrames = fixtureBytes();
    noFrames.replace("\"op\": 30,\n \"w\"", "\"op\": 0,\n \"w\"");

    const QString outOfRange = QStringLiteral("[FAIL] lottie error: frame rate, length or canvas out of range");
    const QString tooDeep = QStringLiteral("[FAIL] lottie error: nested deeper than 256 levels :");
    QTest::newRow("web address") << "https://example.invalid/halves.json" << QByteArray()
                                 << "can't load non-local lottie file:" << QString();
    QTest::newRow("missing file") << QUrl::fromLocalFile(m_files.filePath(QStringLiteral("none.json"))).toString()
                                  << QByteArray() << unreadable << QString();
    // QByteArray("") is empty but not null, so an empty file is written. QByteArray(), as in the
    // row above, would write nothing.
    QTest::newRow("empty file") << file << QByteArray("") << unreadable << QString();
    // One byte over the bound. The expected message is the one for reading, not parsing, so the
    // size has to be refused before the text is looked at.
    QTest::newRow("larger than 32 MiB") << file << QByteArray(32 * 1024 * 1024 + 1, ' ') << unreadable << QString();
    QTest::newRow("cut off") << file << fixtureBytes().left(300) << unparsable
                             << "[FAIL] lottie error: unterminated object :";
    QTest::newRow("not an animation") << file << QByteArray("{\"hello\": 1}") << unparsable
                                      << "[FAIL] lottie error: not an animation : {}";
    QTest::newRow("no frame rate") << file << noRate << unparsable << outOfRange;
    QTest::newRow("no frames") << file << noFrames << unparsable << outOfRange;
    // 256 arrays inside the root object, one level more than the row "at the bound" in
    // acceptsNestingWithinTheBound_data().
    QTest::newRow("nested too deep") << file << nestedDocument(257) << unparsable << tooDeep;
    QTest::newRow("groups nested megabytes deep") << file << deeplyGroupedDocument(100000) << unparsable << tooDeep;
    // A device and a FIFO report no size: one never ends, the other waits for a writer.
    QTest::newRow("a device") << "file:///dev/zero" << QByteArray() << unreadable << QString();
    QTest::newRow("a FIFO") << QUrl::fromLocalFile(m_files.filePath(QStringLiteral("fifo.json"))).toString()
                            << QByteArray() << unreadable << QString();

    const QByteArray toP0 = precompositionLayer("p0");
    // Both loops are reported at "p0": it shows itself in the first row, and in the second it is
    // reached again by way of "p1".
    const QString containsItself = QStringLiteral(R"([FAIL] lottie error: precomposition contains itself : {"id":"p0"})");
    QTest::newRow("a precomposition showing itself")
        << file << precompositionDocument({precomposition("p0", toP0)}) << unparsable << containsItself;
    QTest::newRow("precompositions showing each other")
        << file << precompositionDocument({precomposition("p0", precompositionLayer("p1")), precomposition("p1", toP0)})
        << unparsable << containsItself;
    // Levels "p0" to "p63" make up the 64 that are allowed, so "p64" is the first one too deep and
    // the one the message names, although thousands more follow.
    QTest::newRow("precompositions nested thousands deep")
        << file << nestedPrecompositions(5000) << unparsable
        << R"([FAIL] lottie error: precompositions nested deeper than 64 levels : {"id":"p64"})";
    // 24 levels stay well under the depth bound of 64, but doubling at 23 of them asks for 2^23 =
    // 8388608 copies of the last one from a small file. Only a count of expanded layers stops
    // that.
    QTest::newRow("precompositions each showing the next twice")
        << file << nestedPrecompositions(24, 2) << unparsable
        << "[FAIL] lottie error: more than 20000 layers with precompositions expanded :";
    // What a parser that keeps one of repeated members, or whole strings, sees is not
    // what the renderer builds: here it would miss the precomposition that shows itself.
    const QString ambiguous = QStringLiteral("[FAIL] lottie error: repeated member or NUL character :");
    // An empty list of assets is added once at the front and once at the end. Whether a parser
    // keeps the first or the last of two equal members, one of the two documents hides the real
    // assets from it.
    for (const QByteArray &repeated : {QByteArray(R"("assets":[],)"), QByteArray(R"(,"assets":[])")}) {
        QByteArray document = precompositionDocument({precomposition("p0", toP0)});
        // The comma shows where the text belongs: a leading one continues the object before its
        // closing brace, a trailing one goes right after the opening brace.
        if (repeated.startsWith(','))
            document.insert(document.lastIndexOf('}'), repeated);
        else
            document.insert(1, repeated);
        QTest::addRow("repeated member %s", repeated.constData()) << file << document << unparsable << ambiguous;
    }
    QTest::newRow("a NUL in a reference")
        << file << precompositionDocument({precomposition("p0", precompositionLayer("p0\\u0000x"))}) << unparsable
        << ambiguous;
    QTest::newRow("text after the document") << file << fixtureBytes() + "{}" << unparsable
                                             << "[FAIL] lottie error: garbage at the end of the document :";
}

// A refused file must leave the element in Error with no duration, yet still usable. Announced
// messages are also demanded: Qt Test fails a row in which one of them never arrives.
void TestLottieAnimation::refusesBadFiles()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(QString, reason);
    // Null means the url names something that is not to be written, such as a device, a missing
    // file or the FIFO.
    if (!content.isNull())
        QVERIFY(writeFile(QUrl(url).toLocalFile(), content));

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    // The messages hold brackets and braces, so they are escaped before being used as patterns. A
    // pattern may match anywhere in the message, which lets the row leave out whatever follows,
    // such as a path.
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    animation->setProperty("source", QUrl(url));

    QCOMPARE(animation->property("status").toInt(), int(Error));
    QCOMPARE(animation->property("duration").toLongLong(), 0);
    // Playing without an animation is allowed and shows nothing.
    invoke(animation, "start");
    QTRY_VERIFY(scene.window()->isExposed());
    QVERIFY(isNear(scene.pixel(QPoint(40, 40)), Qt::white));
}

void TestLottieAnimation::acceptsNestingWithinTheBound_data()
{
    QTest::addColumn<QByteArray>("content");

    QByteArray bracketsInText = cornerDocument(QSize(40, 20));
    // The name starts with an escaped quote followed by 600 opening brackets. A depth check that
    // took that quote for the end of the string, or ignored strings altogether, would count far
    // past 256 and refuse a valid file.
    bracketsInText.insert(1, "\"nm\":\"\\\"" + QByteArray(300, '[') + QByteArray(300, '{') + "\",");
    // 255 arrays inside the root object, exactly 256 levels.
    QTest::newRow("at the bound") << nestedDocument(256);
    QTest::newRow("brackets inside a name") << bracketsInText;
    QTest::newRow("precompositions at the bound") << nestedPrecompositions(64);
    // "p0" shows "p1" twice side by side. Meeting the same precomposition again is a loop only
    // when it is still open further up, so this has to load.
    QTest::newRow("a precomposition shown twice") << nestedPrecompositions(2, 2);
    QTest::newRow("an escaped member name") << nestedPrecompositions(1).replace(R"("refId")", R"("ref\u0049d")");
}

// No message is announced here, so besides a wrong status a warning from the logger also fails the
// row, through init().
void TestLottieAnimation::acceptsNestingWithinTheBound()
{
    QFETCH(QByteArray, content);
    const QString path = m_files.filePath(QStringLiteral("nested.json"));
    QVERIFY(writeFile(path, content));

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", QUrl::fromLocalFile(path));
    QCOMPARE(animation->property("status").toInt(), int(Ready));
}

void TestLottieAnimation::reportsWhatTheRendererSkips_data()
{
    QTest::addColumn<QByteArray>("layer");
    QTest::addColumn<QString>("warning");

    const QByteArray shapes = shapeLayer(3, rectangleGroup(QRect(0, 0, 4, 4), Qt::blue));
    // Works on a copy of the layer and puts the members right after its opening brace, with the
    // comma that the next member needs.
    const auto named = [&shapes](const QByteArray &members) { return QByteArray(shapes).insert(1, members + ','); };
    // The shapes inside give their types as strings, so "ty":4 occurs once and only the layer's
    // own type changes. The warning lists ind, nm and ty in that order although nm comes first in
    // the text.
    QTest::newRow("text layer") << named(R"("nm":"title")").replace(R"("ty":4)", R"("ty":5,"t":{"d":{"k":[]}})")
                                << R"(text layers are not drawn : {"ind":3,"nm":"title","ty":5})";
    QTest::newRow("effects") << named(R"("nm":"blurred","ef":[{"ty":29,"nm":"blur"}])")
                             << R"(layer effects are not drawn : {"ind":3,"nm":"blurred","ty":4})";
    QTest::newRow("layer styles") << named(R"("nm":"shadowed","sy":[{"ty":1}])")
                                  << R"(layer styles are not drawn : {"ind":3,"nm":"shadowed","ty":4})";
    // The replaced text occurs three times: in the layer's transform, in the rectangle and in the
    // group's transform. Only one message is announced for the row, so the layer must be reported
    // once however many expressions it holds.
    QTest::newRow("expression") << named(R"("nm":"spinning")").replace(R"("r":{"a":0,"k":0})",
                                                                       R"("r":{"a":0,"k":0,"x":"time * 90"})")
                                << R"(expressions are not evaluated : {"ind":3,"nm":"spinning","ty":4})";
}

void TestLottieAnimation::reportsWhatTheRendererSkips()
{
    QFETCH(QByteArray, layer);
    QFETCH(QString, warning);
    QByteArray document = cornerDocument(QSize(40, 20));
    // The last "]}" closes the list of layers and the document, so the new layer becomes the third
    // one, below the square and the canvas.
    document.insert(document.lastIndexOf("]}"), ',' + layer);
    const QString path = m_files.filePath(QStringLiteral("skipping.json"));
    QVERIFY(writeFile(path, document));

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    // Given as plain text, not as a pattern, the message has to match from beginning to end.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("[FAIL] lottie: " + warning));
    animation->setProperty("source", QUrl::fromLocalFile(path));
    QCOMPARE(animation->property("status").toInt(), int(Ready));
}

void TestLottieAnimation::loadsAgainAfterTheSourceWasCleared()
{
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);
    QCOMPARE(animation->property("status").toInt(), int(Ready));

    // An empty url has to bring the element back to Null and leave nothing behind that keeps the
    // same address from loading a second time.
    animation->setProperty("source", QUrl());
    QCOMPARE(animation->property("status").toInt(), int(Null));

    animation->setProperty("source", Halves);
    QCOMPARE(animation->property("status").toInt(), int(Ready));
}

// Follows one element through its three states. A paused element still counts as running, so
// "running" tells stopped from not stopped, while playbackState tells playing from paused.
void TestLottieAnimation::playsPausesAndStops()
{
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);

    invoke(animation, "start");
    QCOMPARE(animation->property("playbackState").toInt(), int(PlayingState));
    QCOMPARE(animation->property("running").toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(animation->property("position").toLongLong() > 0, 10000);

    invoke(animation, "pause");
    QCOMPARE(animation->property("playbackState").toInt(), int(PausedState));
    QCOMPARE(animation->property("running").toBool(), true);

    invoke(animation, "stop");
    QCOMPARE(animation->property("playbackState").toInt(), int(StoppedState));
    QCOMPARE(animation->property("running").toBool(), false);
    // Stopping leaves the position where it was. Setting autoRewind on the stopped element then
    // takes it back at once, without another start or stop.
    QVERIFY(animation->property("position").toLongLong() > 0);

    animation->setProperty("autoRewind", true);
    QCOMPARE(animation->property("position").toLongLong(), 0);
}

// The loops property counts down as passes end, and loopFinished() carries the count including the
// pass that just ended. Three loops report 3, 2 and 1 and leave 1 behind. Zero still plays one
// pass and reports 1, but the property stays 0.
void TestLottieAnimation::countsLoops_data()
{
    QTest::addColumn<int>("loops");
    QTest::addColumn<QList<int>>("passes");
    QTest::addColumn<int>("loopsLeft");

    QTest::newRow("none") << 0 << QList<int>{1} << 0;
    QTest::newRow("one") << 1 << QList<int>{1} << 1;
    QTest::newRow("three") << 3 << QList<int>{3, 2, 1} << 1;
}

void TestLottieAnimation::countsLoops()
{
    QFETCH(int, loops);
    QFETCH(QList<int>, passes);
    QFETCH(int, loopsLeft);

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);
    animation->setProperty("loops", loops);
    // Four times the speed makes a pass last 250 ms, so even three of them take under a second.
    animation->setProperty("playbackRate", 4.0);
    QSignalSpy finished(animation, SIGNAL(finished()));
    QSignalSpy loopFinished(animation, SIGNAL(loopFinished(int)));

    invoke(animation, "start");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);

    QList<int> seen;
    for (const QList<QVariant> &arguments : loopFinished)
        seen.append(arguments.at(0).toInt());
    QCOMPARE(seen, passes);
    QCOMPARE(animation->property("loops").toInt(), loopsLeft);
    QCOMPARE(animation->property("playbackState").toInt(), int(StoppedState));
    QCOMPARE(animation->property("running").toBool(), false);
    QCOMPARE(animation->property("position").toLongLong(), 1000);

    // Playing on from the end of the last pass ends at once; starting plays from the beginning.
    invoke(animation, "play");
    // The element stays at 1000 after finishing. play() goes on from there and finishes a second
    // time, while start() has moved the position to 0 by the time it returns.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
    QCOMPARE(animation->property("position").toLongLong(), 1000);
    invoke(animation, "start");
    QCOMPARE(animation->property("position").toLongLong(), 0);
}

// Loops is left unset, so this also checks that an element repeats without end unless told
// otherwise, reporting -1 for each pass. Waiting for two passes shows that it begins again more
// than once.
void TestLottieAnimation::playsEndlessly()
{
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);
    animation->setProperty("playbackRate", 4.0);
    QSignalSpy finished(animation, SIGNAL(finished()));
    QSignalSpy loopFinished(animation, SIGNAL(loopFinished(int)));

    invoke(animation, "start");
    QTRY_VERIFY_WITH_TIMEOUT(loopFinished.size() >= 2, 30000);
    for (const QList<QVariant> &arguments : loopFinished)
        QCOMPARE(arguments.at(0).toInt(), -1);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(animation->property("playbackState").toInt(), int(PlayingState));
}

void TestLottieAnimation::markersLimitThePlayedRange_data()
{
    QTest::addColumn<QVariant>("startMarker");
    QTest::addColumn<QVariant>("endMarker");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");

    QTest::newRow("named start") << QVariant("half") << QVariant() << qint64(500) << qint64(1000);
    QTest::newRow("named end") << QVariant() << QVariant("half") << qint64(0) << qint64(500);
    // Numbers are taken as milliseconds and cut to whole ones: 750.9 ends the range at 750.
    // Rounding would give 751 and fail the upper limit.
    QTest::newRow("milliseconds") << QVariant(250) << QVariant(750.9) << qint64(250) << qint64(750);
    // A name the file does not have limits nothing, so the whole animation is played.
    QTest::newRow("unknown name") << QVariant("nowhere") << QVariant() << qint64(0) << qint64(1000);
}

void TestLottieAnimation::markersLimitThePlayedRange()
{
    QFETCH(QVariant, startMarker);
    QFETCH(QVariant, endMarker);
    QFETCH(qint64, first);
    QFETCH(qint64, last);

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);
    animation->setProperty("startMarker", startMarker);
    animation->setProperty("endMarker", endMarker);
    animation->setProperty("loops", 1);
    animation->setProperty("playbackRate", 2.0);
    // Created after the markers are set, so that positions from before the range was in force do
    // not count against it.
    PositionRecorder recorder(animation);
    QSignalSpy finished(animation, SIGNAL(finished()));

    invoke(animation, "start");
    QCOMPARE(animation->property("position").toLongLong(), first);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);

    const QList<qint64> &positions = recorder.positions();
    // At least two changes are asked for, so an element that jumped straight to its end would not
    // pass.
    QVERIFY2(positions.size() >= 2, "the position never moved inside the range");
    for (qint64 position : positions)
        QVERIFY2(position >= first && position <= last, qPrintable(QString::number(position)));
    QCOMPARE(positions.last(), last);
}

// Modes 0, 1 and 2 are stretch, fit and crop. The points are chosen so that a wrong scale or
// offset changes the colour found there, with white standing for places the element leaves
// undrawn.
void TestLottieAnimation::drawsTheFrameForTheFillMode_data()
{
    QTest::addColumn<QUrl>("source");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    // Each canvas is red with a green 10 x 10 square in its top-left corner.
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    const QColor white(Qt::white);
    // In the 80 x 80 element the 40 x 20 canvas is stretched to 80 x 80, fitted into
    // 80 x 40 with 20 px above and below, or cropped to 160 x 80 with 40 px cut at each side.
    QTest::newRow("landscape, stretch, corner square") << Halves << 0 << QPoint(10, 30) << green;
    // Stretching doubles the width and makes the height four times as large, so the square covers
    // 20 x 40 px and this point is well outside it.
    QTest::newRow("landscape, stretch, canvas") << Halves << 0 << QPoint(60, 70) << red;
    QTest::newRow("landscape, fit, above") << Halves << 1 << QPoint(10, 10) << white;
    // Scaled by 2 and moved down by 20, the square covers x 0 to 20 and y 20 to 40.
    QTest::newRow("landscape, fit, corner square") << Halves << 1 << QPoint(10, 30) << green;
    QTest::newRow("landscape, fit, canvas") << Halves << 1 << QPoint(60, 50) << red;
    QTest::newRow("landscape, fit, below") << Halves << 1 << QPoint(60, 70) << white;
    // Scaled by 4 and moved left by 40, the square lies between x -40 and 0, entirely outside the
    // element, so its corner shows the canvas.
    QTest::newRow("landscape, crop, square cut away") << Halves << 2 << QPoint(10, 10) << red;
    QTest::newRow("landscape, crop, canvas") << Halves << 2 << QPoint(60, 70) << red;
    // The element is 80 px wide, so x = 100 is window background; the element must not draw beyond
    // its edge.
    QTest::newRow("beside the element") << Halves << 1 << QPoint(100, 40) << white;
    // The 20 x 40 canvas is stretched to 80 x 80, fitted into 40 x 80 with 20 px left and
    // right, or cropped to 80 x 160 with 40 px cut above and below.
    const QUrl portrait = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("portrait.json")));
    QTest::newRow("portrait, stretch, corner square") << portrait << 0 << QPoint(30, 10) << green;
    QTest::newRow("portrait, stretch, canvas") << portrait << 0 << QPoint(60, 60) << red;
    QTest::newRow("portrait, fit, left") << portrait << 1 << QPoint(10, 40) << white;
    // Scaled by 2 and moved right by 20, the square covers x 20 to 40 and y 0 to 20.
    QTest::newRow("portrait, fit, corner square") << portrait << 1 << QPoint(30, 10) << green;
    QTest::newRow("portrait, fit, canvas") << portrait << 1 << QPoint(50, 60) << red;
    QTest::newRow("portrait, fit, right") << portrait << 1 << QPoint(70, 40) << white;
    // Scaled by 4 and moved up by 40, the square ends at y = 0 and is cut away.
    QTest::newRow("portrait, crop, square cut away") << portrait << 2 << QPoint(10, 10) << red;
    QTest::newRow("portrait, crop, canvas") << portrait << 2 << QPoint(70, 70) << red;
    // The 40 x 40 canvas fills the element alike in every mode.
    const QUrl square = QUrl::fromLocalFile(m_files.filePath(QStringLiteral("square.json")));
    for (int fillMode : {0, 1, 2}) {
        QTest::addRow("square, mode %d, corner square", fillMode) << square << fillMode << QPoint(10, 10) << green;
        QTest::addRow("square, mode %d, canvas", fillMode) << square << fillMode << QPoint(60, 60) << red;
    }
}

void TestLottieAnimation::drawsTheFrameForTheFillMode()
{
    QFETCH(QUrl, source);
    QFETCH(int, fillMode);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("fillMode", fillMode);
    animation->setProperty("source", source);
    QCOMPARE(animation->property("status").toInt(), int(Ready));

    // The status is ready before anything is drawn, so the pixel is read repeatedly until the
    // frame has arrived. On failure the message names the colour found last.
    QTRY_VERIFY2_WITH_TIMEOUT(isNear(scene.pixel(point), colour), qPrintable(scene.pixel(point).name()), 10000);
}

void TestLottieAnimation::drawsTheFrameAtThePosition()
{
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);
    const QPoint canvas(60, 50);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(canvas), Qt::red), 10000);

    // The element was never started, so the new frame must come from the seek alone. 750 ms lies
    // in the second half, where the canvas is blue instead of red.
    QVERIFY(QMetaObject::invokeMethod(animation, "seek", Q_ARG(qint64, 750)));
    QCOMPARE(animation->property("position").toLongLong(), 750);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(canvas), Qt::blue), 10000);

    // Changing only the fill mode redraws the same frame.
    animation->setProperty("fillMode", 0);
    // When the canvas is fitted, y = 10 is in the 20 px band above it. Once stretched, the same
    // point shows the canvas, still blue because the position has not moved.
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(QPoint(60, 10)), Qt::blue), 10000);
}

// Finite rates are held between 0.1 and 100, so 0.05 and -2 both become 0.1 and 1e300 becomes 100.
// The infinities are not treated as very large or very small numbers: like NaN, they give 1.
void TestLottieAnimation::keepsThePlaybackRateAboveATenth_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("stored");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("below a tenth") << 0.05 << 0.1;
    QTest::newRow("negative") << -2.0 << 0.1;
    QTest::newRow("twice") << 2.0 << 2.0;
    // A rate that is no number stopped the clock while the element kept playing.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    QTest::newRow("infinity") << infinity << 1.0;
    QTest::newRow("minus infinity") << -infinity << 1.0;
    QTest::newRow("huge") << 1e300 << 100.0;
    QTest::newRow("the largest") << 100.0 << 100.0;
}

void TestLottieAnimation::keepsThePlaybackRateAboveATenth()
{
    QFETCH(double, rate);
    QFETCH(double, stored);

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("playbackRate", rate);
    QCOMPARE(animation->property("playbackRate").toDouble(), stored);
}

void TestLottieAnimation::rendersOnlyForANewFrame()
{
    // Two frames a second, ticked thirty times a second.
    const QString path = m_files.filePath(QStringLiteral("slow.json"));
    QByteArray slow = fixtureBytes();
    // Two frames at two a second keep the length at 1000 ms. The border between the halves moves
    // from frame 15 to frame 1, so red is shown up to 500 ms and blue after it.
    slow.replace(R"("fr": 30)", R"("fr": 2)").replace(R"("op": 30)", R"("op": 2)");
    slow.replace(R"("op": 15)", R"("op": 1)").replace(R"("ip": 15)", R"("ip": 1)");
    QVERIFY(writeFile(path, slow));
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", QUrl::fromLocalFile(path));
    QCOMPARE(animation->property("duration").toLongLong(), 1000);
    animation->setProperty("loops", 1);
    // The first frame has to be on screen before counting begins. Otherwise its own hand-over
    // would be counted along with the second frame's.
    QVERIFY(QTest::qWaitForWindowExposed(scene.window()));
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(QPoint(60, 50)), Qt::red), 10000);
    PositionRecorder recorder(animation);
    // From here on frame 0 is already shown, so starting at position 0 needs no new drawing, and
    // the change to frame 1 at 500 ms is the one hand-over expected.
    HandedFrames frames(qobject_cast<QQuickItem *>(animation));
    QSignalSpy finished(animation, SIGNAL(finished()));

    invoke(animation, "start");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);

    // The position follows every tick; the window is handed the second frame alone.
    QVERIFY2(recorder.positions().size() >= 10, qPrintable(QString::number(recorder.positions().size())));
    QCOMPARE(frames.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(QPoint(60, 50)), Qt::blue), 10000);
}

void TestLottieAnimation::ticksOnlyWhileShown_data()
{
    QTest::addColumn<QString>("hiding");

    QTest::newRow("the window hidden") << "window";
    QTest::newRow("the element hidden") << "element";
    QTest::newRow("its parent hidden") << "parent";
    QTest::newRow("taken out of the window") << "scene";
}

void TestLottieAnimation::ticksOnlyWhileShown()
{
    QFETCH(QString, hiding);

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    auto *element = qobject_cast<QQuickItem *>(animation);
    QVERIFY(element);
    QQuickItem *content = scene.window()->contentItem();
    // Hides or shows the element in the row's way. The last branch, for "scene", removes it from
    // the window by clearing its visual parent; putting it back gives it the window's content item
    // as parent again.
    const std::function<void(bool)> show = [&](bool shown) {
        if (hiding == QLatin1String("window"))
            scene.window()->setVisible(shown);
        else if (hiding == QLatin1String("element"))
            element->setVisible(shown);
        else if (hiding == QLatin1String("parent"))
            content->setVisible(shown);
        else
            element->setParentItem(shown ? content : nullptr);
    };
    // Ten seconds a pass, so the time hidden never reaches the end.
    animation->setProperty("source", Halves);
    // The lowest rate there is: half a second of real time moves the position by 50 ms.
    animation->setProperty("playbackRate", 0.1);
    // The tick is found as a QTimer among the element's children. A second timer in the element
    // could be found instead, and this test and ticksAtTheFrameRate() would then watch the wrong
    // one.
    const auto *tick = animation->findChild<QTimer *>();
    QVERIFY(tick);
    invoke(animation, "start");
    QTRY_VERIFY_WITH_TIMEOUT(tick->isActive() && animation->property("position").toLongLong() > 0, 10000);

    show(false);
    QTRY_VERIFY(!tick->isActive());
    // Created only after the tick has stopped, so changes on the way to hiding are not counted.
    QSignalSpy moves(animation, SIGNAL(positionChanged()));
    const qint64 hiddenAt = animation->property("position").toLongLong();
    QElapsedTimer hidden;
    hidden.start();
    // Nothing moves while hidden, for as long as a second would take it 50 ms on.
    QTRY_VERIFY(hidden.elapsed() >= 500);
    QVERIFY(!tick->isActive());
    QCOMPARE(moves.size(), 0);
    QCOMPARE(animation->property("playbackState").toInt(), int(PlayingState));

    // Shown again, it is where the time that passed has taken it.
    show(true);
    QTRY_VERIFY_WITH_TIMEOUT(tick->isActive(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!moves.isEmpty(), 10000);
    const qint64 shownAt = animation->property("position").toLongLong();
    // The clock went on while nothing was ticking: at least 500 ms hidden at a tenth of the speed
    // is 50 ms or more.
    QVERIFY2(shownAt >= hiddenAt + 50, qPrintable(QStringLiteral("%1 -> %2").arg(hiddenAt).arg(shownAt)));
}

// An image that can't be used is no error of the animation: the test expects Ready in all rows,
// and white where the image would have been.
void TestLottieAnimation::drawsImagesBesideTheFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QColor>("colour");

    const QString dot = QStringLiteral("dot.png");
    QTest::newRow("beside the file") << QString() << dot << QString() << QColor(Qt::blue);
    QTest::newRow("in a folder") << "images/" << dot << QString() << QColor(Qt::blue);
    QTest::newRow("missing") << "elsewhere/" << dot << "can't open file:" << QColor(Qt::white);
    QTest::newRow("web address") << "https://example.invalid/" << dot << "can't load non-local resource:"
                                 << QColor(Qt::white);
    // Prepared by the test: "device/dot.png" leads to /dev/zero, "fifo/dot.png" and
    // "fifo/data:dot" are FIFOs and "large/dot.png" is larger than 32 MiB.
    QTest::newRow("a device") << "device/" << dot << "can't open file:" << QColor(Qt::white);
    QTest::newRow("a FIFO") << "fifo/" << dot << "can't open file:" << QColor(Qt::white);
    QTest::newRow("larger than 32 MiB") << "large/" << dot << "can't read file:" << QColor(Qt::white);
    // Images the renderer would read itself, from a folder named " " in the working
    // folder, then the asset's folder and name.
    QTest::newRow("no name, the folder naming a FIFO") << "/../fifo/dot.png" << QString() << QString()
                                                       << QColor(Qt::white);
    QTest::newRow("an inline image not marked as one, named like a FIFO")
        << "/../fifo/" << "data:dot" << QString() << QColor(Qt::white);
}

void TestLottieAnimation::drawsImagesBesideTheFile()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, warning);
    QFETCH(QColor, colour);

    // Blue images beside the file and in a folder of it, which the file refers to by name.
    QTemporaryDir files;
    QVERIFY(files.isValid());
    QVERIFY(QDir(files.path()).mkpath(QStringLiteral("images")));
    writeImage(files.filePath(QStringLiteral("dot.png")), Qt::blue);
    writeImage(files.filePath(QStringLiteral("images/dot.png")), Qt::blue);
    prepareHostileImages(files);
    // The system follows " /.." only when the folder " " exists. Without it the two rows that rely
    // on such a path would fail to open anything and pass for the wrong reason.
    QVERIFY(QDir(files.path()).mkpath(QStringLiteral(" ")));
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(files.path()));
    // A failing check returns from the function early, so the working folder is restored by a
    // guard. Declared after the temporary folder, it runs before that folder is deleted.
    const auto restoreWorkingFolder = qScopeGuard([&workingFolder] { QDir::setCurrent(workingFolder); });
    const QString path = files.filePath(QStringLiteral("dot.json"));
    QVERIFY(writeFile(path, imageDocument(folder, name)));

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    // Stretched to 80 x 80, the 8 x 4 canvas shows the image at x 0 to 40 and the square at x 40
    // to 80, which is where the points (20, 40) and (60, 40) come from.
    animation->setProperty("fillMode", 0);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    animation->setProperty("source", QUrl::fromLocalFile(path));
    QCOMPARE(animation->property("status").toInt(), int(Ready));
    QTRY_VERIFY2_WITH_TIMEOUT(isNear(scene.pixel(QPoint(20, 40)), colour),
                              qPrintable(scene.pixel(QPoint(20, 40)).name()), 10000);
    // The shapes beside the image survive its embedding.
    QVERIFY2(isNear(scene.pixel(QPoint(60, 40)), Qt::green), qPrintable(scene.pixel(QPoint(60, 40)).name()));
}

void TestLottieAnimation::sharesProvidersOfTheTenLatestFiles_data()
{
    QTest::addColumn<int>("otherFiles");
    QTest::addColumn<QColor>("colour");

    // A provider reads each image once: while the first file's provider is kept, the
    // element shows the image as it was when first read.
    QTest::newRow("nine other files: shared") << 9 << QColor(Qt::blue);
    QTest::newRow("ten other files: pushed out") << 10 << QColor(Qt::red);
}

void TestLottieAnimation::sharesProvidersOfTheTenLatestFiles()
{
    QFETCH(int, otherFiles);
    QFETCH(QColor, colour);
    QTemporaryDir files;
    QVERIFY(files.isValid());
    writeImage(files.filePath(QStringLiteral("dot.png")), Qt::blue);
    // The files differ in name but all show the same dot.png, so the colour tells which provider
    // an element uses.
    const auto fileUrl = [&files](int index) {
        const QString path = files.filePath(QStringLiteral("dot%1.json").arg(index));
        // An address that names no file fails the checks of what it shows.
        return writeFile(path, imageDocument(QString())) ? QUrl::fromLocalFile(path) : QUrl();
    };
    const QUrl first = fileUrl(0);

    // Kept until the test ends. In the row with ten other files, the first provider is no longer
    // shared even though this element still shows it.
    Scene playing;
    QVERIFY(playing.animation());
    playing.animation()->setProperty("fillMode", 0);
    playing.animation()->setProperty("source", first);
    // Waiting for blue makes sure the image has been read before it is recoloured below.
    QTRY_VERIFY_WITH_TIMEOUT(isNear(playing.pixel(QPoint(20, 40)), Qt::blue), 10000);
    Scene others;
    QVERIFY(others.animation());
    // One element loads the others in turn, so being pushed out depends on how many files were
    // loaded, not on how many elements are alive.
    for (int index = 1; index <= otherFiles; ++index) {
        others.animation()->setProperty("source", fileUrl(index));
        QCOMPARE(others.animation()->property("status").toInt(), int(Ready));
    }
    writeImage(files.filePath(QStringLiteral("dot.png")), Qt::red);

    Scene again;
    QVERIFY(again.animation());
    again.animation()->setProperty("fillMode", 0);
    again.animation()->setProperty("source", first);
    QTRY_VERIFY2_WITH_TIMEOUT(isNear(again.pixel(QPoint(20, 40)), colour), qPrintable(again.pixel(QPoint(20, 40)).name()),
                              10000);
}

void TestLottieAnimation::playsInReverse()
{
    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    animation->setProperty("source", Halves);
    animation->setProperty("playbackDirection", -1);
    animation->setProperty("loops", 1);
    animation->setProperty("playbackRate", 2.0);
    // Turning the direction on a stopped element moves it to the end at once, where a reverse pass
    // begins.
    QCOMPARE(animation->property("position").toLongLong(), 1000);
    PositionRecorder recorder(animation);
    QSignalSpy finished(animation, SIGNAL(finished()));

    invoke(animation, "start");
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);

    const QList<qint64> &positions = recorder.positions();
    QVERIFY2(positions.size() >= 3, "the position never moved");
    // Sorted when read backwards means never rising when read forwards. Equal neighbours are
    // allowed.
    QVERIFY2(std::is_sorted(positions.rbegin(), positions.rend()), "the position went forward");
    QCOMPARE(positions.last(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(isNear(scene.pixel(QPoint(60, 50)), Qt::red), 10000);
}

// The interval is 1000 divided by the rate, cut to whole milliseconds: 1000 / 30 gives 33, 1000 /
// 60 gives 16 and 1000 / 7 gives 142. It does not go below 5, so 240, which would give 4, gets 5.
// A rate of zero means the file's own.
void TestLottieAnimation::ticksAtTheFrameRate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<double>("shownRate");
    QTest::addColumn<int>("interval");

    const QString thirty; // the fixture, at 30 frames a second
    const QString sixty = QStringLiteral("sixty.json");
    QTest::newRow("the file's rate") << thirty << 30.0 << 30.0 << 33;
    QTest::newRow("sixty") << thirty << 60.0 << 60.0 << 16;
    QTest::newRow("seven") << thirty << 7.0 << 7.0 << 142;
    QTest::newRow("240: the shortest tick") << thirty << 240.0 << 240.0 << 5;
    QTest::newRow("1000: no shorter") << thirty << 1000.0 << 1000.0 << 5;
    QTest::newRow("zero: the file's rate") << thirty << 0.0 << 30.0 << 33;
    // The file's rate is read already, so the request changes no value, but the tick
    // must leave the rate it had before the file.
    QTest::newRow("a sixty file's own rate") << sixty << 60.0 << 60.0 << 16;
    QTest::newRow("zero: a sixty file's rate") << sixty << 0.0 << 60.0 << 16;
    QTest::newRow("thirty for a sixty file") << sixty << 30.0 << 30.0 << 33;
}

void TestLottieAnimation::ticksAtTheFrameRate()
{
    QFETCH(QString, file);
    QFETCH(double, frameRate);
    QFETCH(double, shownRate);
    QFETCH(int, interval);

    Scene scene;
    QObject *animation = scene.animation();
    QVERIFY(animation);
    // The source is set first, so the requested rate meets one already read from the file. That
    // order is what the rows about the sixty file depend on.
    animation->setProperty("source", file.isEmpty() ? Halves : QUrl::fromLocalFile(m_files.filePath(file)));
    animation->setProperty("frameRate", frameRate);
    QCOMPARE(animation->property("frameRate").toDouble(), shownRate);
    const auto *tick = animation->findChild<QTimer *>();
    QVERIFY(tick);
    // The timer's setting is compared, not measured time, so a busy machine can't make this fail.
    QCOMPARE(tick->interval(), interval);
}

// The classes with Q_OBJECT are defined in this source and not in a header, so their generated
// code has to be included after them.
QTEST_MAIN(TestLottieAnimation)
#include "tst_lottieanimation.moc"
