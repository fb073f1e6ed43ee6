/*
 * Tests the classes behind the context's QML services directly: script calls posted to a dispatch
 * queue, the toast queue, intent delivery and the clipboard. init() gives each test a new queue,
 * empty settings and an empty clipboard, and the tests create the toast queue or clipboard object
 * they need as a local. Deferred calls and toasts advance only while events are processed, which
 * the QTRY macros do, so those tests either wait for a later marker task or for a number of
 * signals. Intents and clipboard writes are checked right after the call.
 */
#include "IsolatedHome.h"
#include "MovrelClipboard.h"
#include "MovrelIntents.h"
#include "MovrelScriptCall.h"
#include "MovrelToastQueue.h"
#include "XDispatch.h"
#include "XQml.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The services the application context offers to QML: deferred script calls, toasts,
// intents and the clipboard, each seen from a real QML engine.
class tst_ContextServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void uniqueCallReplacesThePendingOne();
    void callOfADestroyedContextNeverRuns();
    void onlyFunctionsArePosted_data();
    void onlyFunctionsArePosted();

    void toastsShowOneAtATime();
    void toastsOffOnlyClearTheDisplay();
    void cancelledToastDoesNotStickTheDisplay();

    void intentBubblesUntilHandled();
    void intentWithoutHandledIsRefused();

    void ownWritesAreAnnouncedOnce();
    void othersContentIsAnnouncedEveryTime();
    void clipboardImagesFromFiles();
    void clipboardPictureIsSavedAsPng();
    void setImageCropsTransparentBorder_data();
    void setImageCropsTransparentBorder();
    void setImageRefusesRemoteUrls();

private:
    std::unique_ptr<QObject> create(const QByteArray &qml);
    QString writeFile(const QString &name);

    QQmlEngine m_engine;
    // Shared with the toast queue under test, so a test can remove tasks behind its back with
    // removeAll().
    QSharedPointer<XDispatch> m_queue;
    QTemporaryDir m_dir;
};

void tst_ContextServices::init()
{
    m_queue = QSharedPointer<XDispatch>::create(XDispatch::main());
    // Toasts stay off until a test stores the "toast" setting.
    QSettings().clear();
    // Done before a test connects its spy, so this change is not counted among the signals it
    // expects.
    QGuiApplication::clipboard()->clear();
}

std::unique_ptr<QObject> tst_ContextServices::create(const QByteArray &qml)
{
    // The caller owns the created object, and a failed document gives a null pointer that tests
    // have to check before use.
    std::unique_ptr<QObject> object(XQml::createObjectFromQml(&m_engine, QString::fromUtf8(qml)));
    if (!object)
        qWarning("document failed: %s", qml.constData());
    return object;
}

// The content is not a real picture whatever the name says, so tests using these files can rely on
// name and existence only. The path is returned even if the file could not be written.
QString tst_ContextServices::writeFile(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    return path;
}

void tst_ContextServices::uniqueCallReplacesThePendingOne()
{
    const auto item = create("import QtQml\nQtObject {}");
    QVERIFY(item);
    const QJSValue calls = m_engine.newArray();
    // A factory: each call binds the array and one word and returns a new function to post. The
    // array is shared, so the C++ side sees what the functions pushed.
    const QJSValue push = m_engine.evaluate("(function(calls, word) { return function() { calls.push(word) } })");
    // The replacement key is the context object together with the name; the name and the delay are
    // the same for each post here.
    const auto post = [&](QObject *context, const char *word) {
        m_queue->postUniqueLater(context, "debounce", 20, MovrelScriptCall::make(push.call({calls, word})));
    };
    bool settled = false;

    post(item.get(), "first");
    post(item.get(), "second");
    post(nullptr, "without context"); // another owner: a task of its own
    // Due at 40, after the debounced calls at 20, so once it has run a call that is still absent
    // was really replaced.
    m_queue->postLater(nullptr, "settled", 40, [&settled] { settled = true; });

    QTRY_VERIFY(settled);
    QStringList words;
    for (int i = 0; i < calls.property("length").toInt(); ++i)
        words.append(calls.property(i).toString());
    // The two surviving tasks have different owners, and their relative order is not part of the
    // expectation.
    words.sort();
    QCOMPARE(words, (QStringList{"second", "without context"}));
}

void tst_ContextServices::callOfADestroyedContextNeverRuns()
{
    auto item = create("import QtQml\nQtObject {}");
    QVERIFY(item);
    const QJSValue calls = m_engine.newArray();
    const QJSValue mark = m_engine.evaluate("(function(calls) { return function() { calls.push(1) } })").call({calls});
    bool settled = false;

    // Posted while the item lives and destroyed before any event is processed, so the call falls
    // due at 10 for a context that is gone. The marker at 30 proves that this moment has passed.
    m_queue->postLater(item.get(), "gone", 10, MovrelScriptCall::make(mark));
    m_queue->postLater(nullptr, "settled", 30, [&settled] { settled = true; });
    item.reset();

    QTRY_VERIFY(settled);
    QCOMPARE(calls.property("length").toInt(), 0);
}

// Undefined and null are turned down silently, like an omitted callback; other values that are not
// functions also leave a warning that shows the value.
void tst_ContextServices::onlyFunctionsArePosted_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("undefined") << "undefined" << "";
    QTest::newRow("null") << "null" << "";
    QTest::newRow("number") << "42" << "[FAIL] can not dispatch: QVariant(int, 42)";
    QTest::newRow("text") << "'go'" << "[FAIL] can not dispatch: QVariant(QString, \"go\")";
}

void tst_ContextServices::onlyFunctionsArePosted()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A refused value gives an empty callable, which tests as false.
    QVERIFY(!MovrelScriptCall::make(m_engine.evaluate(script)));
}

void tst_ContextServices::toastsShowOneAtATime()
{
    QSettings().setValue("toast", true);
    MovrelToastQueue toasts(m_queue);
    QSignalSpy shown(&toasts, &MovrelToastQueue::toast);

    toasts.show("a", 30);
    toasts.show("b", 30);
    // The first toast is shown within show() itself, while the second is held back until the first
    // has had its 30.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), "a");
    QVERIFY(toasts.isShowing());

    // The third signal comes when nothing is left to show, after "b" has ended.
    QTRY_COMPARE(shown.size(), 3);
    QCOMPARE(shown.at(1).at(0).toString(), "b");
    QCOMPARE(shown.at(2).at(0).toString(), ""); // the display comes down
    QVERIFY(!toasts.isShowing());
}

void tst_ContextServices::toastsOffOnlyClearTheDisplay()
{
    MovrelToastQueue toasts(m_queue);
    QSignalSpy shown(&toasts, &MovrelToastQueue::toast);

    // With the setting absent the text is dropped, and the one signal sent merely clears the
    // display.
    toasts.show("a", 10);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toString(), "");

    QSettings().setValue("toast", true); // nothing was kept for later
    // Had "a" been kept, this check would show it now that toasts are on; it clears the display
    // again instead.
    toasts.check();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).at(0).toString(), "");
}

void tst_ContextServices::cancelledToastDoesNotStickTheDisplay()
{
    QSettings().setValue("toast", true);
    MovrelToastQueue toasts(m_queue);
    QSignalSpy shown(&toasts, &MovrelToastQueue::toast);

    toasts.show("long", 3600000);
    toasts.show("next", 3600000);
    // The task that would end "long" and bring up "next" is removed here, so without recover() the
    // second toast would never get its turn.
    m_queue->removeAll(); // the end of "long" is gone
    toasts.recover();

    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).at(0).toString(), "next");
    // The same again with nothing waiting: recover() now takes the display down.
    m_queue->removeAll();
    toasts.recover();
    QCOMPARE(shown.at(2).at(0).toString(), "");
    QVERIFY(!toasts.isShowing());
}

void tst_ContextServices::intentBubblesUntilHandled()
{
    // The target has no intent signal, so delivery climbs to "parent". The intent starts with
    // handled at -1, a value that no handler here writes.
    const auto root = create(R"(
        import QtQuick
        Item {
            property bool asked: false
            signal intent(var intent)
            onIntent: asked = true
            Item {
                objectName: "parent"
                signal intent(var intent)
                onIntent: (intent) => intent.handled = 2
                Item { objectName: "target" }
            }
            Item {
                objectName: "lonely"
                signal intent(var intent)
                onIntent: (intent) => intent.handled = true
            }
            QtObject { objectName: "intent"; property int handled: -1 }
        })");
    QVERIFY(root);
    auto *intent = root->findChild<QObject *>("intent");
    auto *target = root->findChild<QObject *>("target");

    QCOMPARE(MovrelIntents::deliver(intent, target), 2);
    // The climb stops at the first item that sets a result, so the root was not asked.
    QVERIFY(!root->property("asked").toBool());
    // The handler writes true, which the int property stores as 1.
    QCOMPARE(MovrelIntents::deliver(intent, root->findChild<QObject *>("lonely")), 1);

    // Nobody above the intent itself handles it: the root is asked and leaves it at 0.
    QCOMPARE(MovrelIntents::deliver(intent, nullptr), 0);
    QVERIFY(root->property("asked").toBool());
    // The previous delivery left 1 here and the root's handler does not touch the property, so 0
    // shows that deliver() resets it before asking anyone.
    QCOMPARE(intent->property("handled").toInt(), 0);
}

void tst_ContextServices::intentWithoutHandledIsRefused()
{
    // Serves both as an intent lacking the property and as a target whose handler would leave a
    // trace in handledBy if it were asked.
    const auto root = create("import QtQuick\nItem { signal intent(var intent); onIntent: handledBy = 1; property int handledBy }");
    QVERIFY(root);
    // A read-only property is as good as none, because a handler could not write its result into
    // it.
    const auto readOnly = create("import QtQml\nQtObject { readonly property int handled: 0 }");
    QVERIFY(readOnly);

    QTest::ignoreMessage(QtWarningMsg, "[SKIP] skip intent: intent does not have 'handled' property");
    QCOMPARE(MovrelIntents::deliver(root.get(), root.get()), 0);
    QTest::ignoreMessage(QtWarningMsg, "[SKIP] skip intent: intent does not have 'handled' property");
    QCOMPARE(MovrelIntents::deliver(readOnly.get(), root.get()), 0);
    QCOMPARE(root->property("handledBy").toInt(), 0);
}

void tst_ContextServices::ownWritesAreAnnouncedOnce()
{
    // The folder is given as a function, so the clipboard can ask for it when it needs one.
    MovrelClipboard clipboard([this] { return QDir(m_dir.path()); });
    QSignalSpy changed(&clipboard, &MovrelClipboard::changed);

    clipboard.setText("hello");
    QCOMPARE(changed.size(), 1);
    Q_EMIT QGuiApplication::clipboard()->dataChanged(); // the platform reports it again
    QCOMPARE(changed.size(), 1);
    QCOMPARE(clipboard.text(), "hello");
    QVERIFY(clipboard.hasText());
    QVERIFY(clipboard.hasContent());
    // Copied out, because the next write replaces the mime data. The later comparison shows that a
    // second write of the same text carries a new marker, which sets it apart from a repeated
    // report.
    const QByteArray marker = QGuiApplication::clipboard()->mimeData()->data(MovrelClipboard::MarkerMimeType);
    QCOMPARE(marker.size(), 36);

    clipboard.setText("hello"); // the same text is a new write
    QCOMPARE(changed.size(), 2);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->data(MovrelClipboard::MarkerMimeType) != marker);

    // Writing an empty text is announced like other writes but leaves nothing on the clipboard.
    clipboard.setText("");
    QCOMPARE(changed.size(), 3);
    QVERIFY(!clipboard.hasContent());
}

void tst_ContextServices::othersContentIsAnnouncedEveryTime()
{
    MovrelClipboard clipboard([this] { return QDir(m_dir.path()); });
    QSignalSpy changed(&clipboard, &MovrelClipboard::changed);

    QGuiApplication::clipboard()->setText("from elsewhere");
    Q_EMIT QGuiApplication::clipboard()->dataChanged();
    // Content without the marker cannot be recognised as a repeat, so the change and the second
    // report count one each.
    QCOMPARE(changed.size(), 2);

    // A marked write followed by unmarked content and the marked one again: all new.
    clipboard.setText("mine");
    QGuiApplication::clipboard()->setText("theirs");
    QCOMPARE(changed.size(), 4);
}

void tst_ContextServices::clipboardImagesFromFiles()
{
    MovrelClipboard clipboard([this] { return QDir(m_dir.path()); });
    const QUrl png = QUrl::fromLocalFile(writeFile("picture.png"));
    const QUrl text = QUrl::fromLocalFile(writeFile("notes.txt"));
    const QUrl upper = QUrl::fromLocalFile(writeFile("LOUD.PNG"));
    const QUrl missing = QUrl::fromLocalFile(m_dir.filePath("missing.png"));

    // Each entry fails for its own reason: the wrong type, a suffix in capitals, and a file that
    // does not exist. With none left there are no images.
    clipboard.setImages({text, upper, missing});
    QVERIFY(!clipboard.hasImages());
    QCOMPARE(clipboard.images(QUrl()), QList<QUrl>());

    clipboard.setImages({text, png, upper});
    QVERIFY(clipboard.hasImages());
    // The same unsuitable entries are filtered out one by one and do not spoil the valid picture
    // beside them.
    QCOMPARE(clipboard.images(QUrl()), QList<QUrl>{png});
}

void tst_ContextServices::clipboardPictureIsSavedAsPng()
{
    // This folder does not exist yet; it appears when a picture is first saved.
    MovrelClipboard clipboard([this] { return QDir(m_dir.filePath("temp")); });
    QImage picture(8, 6, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Puts pixels on the clipboard and no file, so images() has to write one before it can return
    // a URL.
    QGuiApplication::clipboard()->setImage(picture);
    const QDir files(m_dir.filePath("temp/clipboard"));

    QVERIFY(clipboard.hasImages());
    QVERIFY(!files.exists()); // asking writes nothing

    const QList<QUrl> urls = clipboard.images(QUrl());
    QCOMPARE(urls.size(), 1);
    QCOMPARE(QFileInfo(urls.first().toLocalFile()).absolutePath(), files.absolutePath());
    QCOMPARE(QImage(urls.first().toLocalFile()).size(), picture.size());

    const QTemporaryDir chosen;
    // A folder passed by the caller takes precedence over the one from the constructor, and the
    // "clipboard" subfolder is used there too.
    const QList<QUrl> elsewhere = clipboard.images(QUrl::fromLocalFile(chosen.path()));
    QCOMPARE(elsewhere.size(), 1);
    QVERIFY(elsewhere.first().toLocalFile().startsWith(chosen.path() + "/clipboard/"));
}

void tst_ContextServices::setImageCropsTransparentBorder_data()
{
    QTest::addColumn<QRect>("visible");
    QTest::addColumn<QSize>("stored");

    // The blue area covers columns 2 to 5 and rows 3 to 7 of the 10 by 10 picture, so cropping
    // leaves 4 by 5.
    QTest::newRow("transparent border") << QRect(2, 3, 4, 5) << QSize(4, 5);
    QTest::newRow("opaque") << QRect(0, 0, 10, 10) << QSize(10, 10);
    // The null rectangle paints nothing. With no visible pixel to crop to, the picture keeps its
    // full size and does not shrink to nothing.
    QTest::newRow("fully transparent") << QRect() << QSize(10, 10);
}

void tst_ContextServices::setImageCropsTransparentBorder()
{
    QFETCH(QRect, visible);
    QFETCH(QSize, stored);
    MovrelClipboard clipboard([this] { return QDir(m_dir.path()); });
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of the statement, so painting is finished
    // before the picture is handed on.
    QPainter(&picture).fillRect(visible, Qt::blue);

    QVERIFY(clipboard.setImage(picture, QUrl()));

    const QList<QUrl> urls = QGuiApplication::clipboard()->mimeData()->urls();
    QCOMPARE(urls.size(), 1);
    QCOMPARE(QImage(urls.first().toLocalFile()).size(), stored);
    // The stored file is handed back as it is, not saved a second time.
    QCOMPARE(clipboard.images(QUrl()), urls);
}

void tst_ContextServices::setImageRefusesRemoteUrls()
{
    MovrelClipboard clipboard([this] { return QDir(m_dir.path()); });
    clipboard.setText("kept");

    // Only the start of the message is matched, as it is logged; the rest varies with the value.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[FAIL\\] can not set clipbaord image data to:"));
    QVERIFY(!clipboard.setImage(QUrl("https://example.com/a.png"), QUrl()));
    // A refused URL leaves the earlier content in place.
    QCOMPARE(clipboard.text(), "kept");

    const QUrl png = QUrl::fromLocalFile(writeFile("local.png"));
    QVERIFY(clipboard.setImage(png, QUrl()));
    // A local file is put on the clipboard under its own URL, without a copy in the temporary
    // folder.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{png});

    QVERIFY(clipboard.setImage(QVariant(42), QUrl())); // neither: the clipboard is emptied
    QVERIFY(!clipboard.hasContent());
}

int main(int argc, char **argv)
{
    SereluxTest::IsolatedHome home;
    QGuiApplication app(argc, argv);
    // The default QSettings takes its location from these two names, so they are set before init()
    // first uses it.
    QCoreApplication::setOrganizationName(QStringLiteral("SereluxTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_contextservices"));
    tst_ContextServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contextservices.moc"
