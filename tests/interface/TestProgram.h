#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>

class QQmlEngine;
class QQuickWindow;

// The program around the document under test, the singleton "TestProgram" of the module
// "SereluxTest" 1.0: it counts the requests to quit (Qt.quit()) and hands a window to the
// application context as the main window, over which dialogs open by default. A test
// that hands over its window takes it back (null) before the window goes.
class TestProgram : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int quitRequests READ quitRequests NOTIFY quitRequestsChanged)
    Q_PROPERTY(QList<QUrl> openedUrls READ openedUrls NOTIFY openedUrlsChanged)

public:
    void watch(QQmlEngine *engine);

    int quitRequests() const { return m_quitRequests; }
    // Web pages the program asked the desktop to open; none reaches a browser.
    QList<QUrl> openedUrls() const { return m_openedUrls; }

    Q_INVOKABLE void useAsMainWindow(QQuickWindow *window);

    // The value of `key` as a settings object made now reads it from the user's
    // settings file, after the program's own settings were written out.
    Q_INVOKABLE QVariant storedSetting(const QString &key) const;
    // The program's entry in the user's autostart folder (in the temporary home).
    Q_INVOKABLE bool hasAutostartEntry() const;
    // Gives the environment variable `key` the value the program's shipped environment
    // document holds; the test program otherwise runs without that document.
    Q_INVOKABLE void useShippedEnvironmentValue(const QString &key);

public Q_SLOTS:
    // The desktop's handler of web addresses while the tests run.
    void openUrl(const QUrl &url);

Q_SIGNALS:
    void quitRequestsChanged();
    void openedUrlsChanged();

private:
    int m_quitRequests = 0;
    QList<QUrl> m_openedUrls;
};
