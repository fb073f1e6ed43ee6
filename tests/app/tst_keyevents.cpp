// System-wide key listening on a desktop that offers no key tap: nothing starts, every
// attempt is logged and tried again, and no key ever reaches the handler or the signal.
#include "SrPlatform.h"
#include "SrPlatformNotifications.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

class TestKeyEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listeningNeverStarts_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("logged");

        QTest::newRow("normal keys") << int(SrPlatform::KEY_CATEGORY_NORMAL) << true;
        QTest::newRow("system keys") << int(SrPlatform::KEY_CATEGORY_SYSTEM) << true;
        QTest::newRow("unknown category") << 2 << false;
    }

    void listeningNeverStarts()
    {
        QFETCH(int, category);
        QFETCH(bool, logged);
        const auto keyCategory = SrPlatform::KeyCategory(category);
        QSignalSpy keys(SrPlatform::notifications(), &SrPlatformNotifications::activeKeyEvent);
        bool handlerCalled = false;
        SrPlatform::registerKeyEventHandler([&handlerCalled](const QKeyEvent &) {
            handlerCalled = true;
            return true;
        });

        // Each attempt tries again and says so.
        const QRegularExpression noTap(QStringLiteral("no system-wide key event tap"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (logged)
                QTest::ignoreMessage(QtWarningMsg, noTap);
            SrPlatform::listenKeyEvents(keyCategory);
            QVERIFY(!SrPlatform::isKeyEventListened(keyCategory));
        }
        SrPlatform::unlistenKeyEvents(keyCategory);
        QVERIFY(!SrPlatform::isKeyEventListened(keyCategory));

        QCoreApplication::processEvents();
        QVERIFY(!handlerCalled);
        QVERIFY(keys.isEmpty());
        SrPlatform::registerKeyEventHandler({});
    }
};

QTEST_GUILESS_MAIN(TestKeyEvents)
#include "tst_keyevents.moc"
