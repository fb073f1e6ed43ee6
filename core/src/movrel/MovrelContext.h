#pragma once

#include "MovrelGlobal.h"
#include "XNetworkContext.h"
#include "XPlatform.h"

#include <QDateTime>
#include <QDir>
#include <QColor>
#include <QElapsedTimer>
#include <QJSValue>
#include <QMap>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <atomic>

class MovrelClipboard;
class MovrelToastQueue;
class QKeyEvent;
class QQmlEngine;
class QQmlFileSelector;
class QQuickWindow;
class XDispatch;

// The application's context between QML and the rest of the system: a queue on the GUI
// thread for everything it defers, the tracking of keyboard modifiers, mouse position and
// user activity (debounced through unique delayed tasks), an idle cursor that hides itself
// on request, the QML file selectors, and the platform and network state for QML.
//
// One context per process is reached through instance(); an application picks its class
// by installing a factory first. Other context objects may exist beside it, each with its
// own queue, event filter and signals.
class MOVREL_EXPORT MovrelContext : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QQuickWindow>)
    Q_PROPERTY(QUrl applicationFolder READ applicationFolder CONSTANT)
    Q_PROPERTY(QUrl applicationResourceFolder READ applicationResourceFolder CONSTANT)
    Q_PROPERTY(QQuickWindow *window READ window NOTIFY windowChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    Q_PROPERTY(QString uiLanguage READ uiLanguage CONSTANT)
    Q_PROPERTY(bool isDesktopPlatform READ isDesktopPlatform CONSTANT)
    Q_PROPERTY(bool isDebugBuild READ isDebugBuild CONSTANT)
    Q_PROPERTY(bool isQt6 READ isQt6 CONSTANT)
    Q_PROPERTY(Qt::KeyboardModifiers keyboardModifiers READ keyboardModifiers NOTIFY keyboardModifiersChanged)
    Q_PROPERTY(QPointF mousePosition READ mousePosition NOTIFY mousePositionChanged)
    Q_PROPERTY(bool autoStartEnabled READ isAutoStartEnabled WRITE setAutoStartEnabled NOTIFY isAutoStartEnabledChanged)
    Q_PROPERTY(bool autoRecoverEnabled READ isAutoRecoverEnabled WRITE setAutoRecoverEnabled
                   NOTIFY isAutoRecoverEnabledChanged)
    Q_PROPERTY(QString preferredScreen READ preferredScreen WRITE setPreferredScreen NOTIFY preferredScreenChanged)
    Q_PROPERTY(QString deviceModel READ deviceModel CONSTANT)
    Q_PROPERTY(QString deviceManufacturer READ deviceManufacturer CONSTANT)
    Q_PROPERTY(QString deviceIdentifier READ deviceIdentifier CONSTANT)
    Q_PROPERTY(NetworkStatus networkStatus READ networkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(bool isNetworkAccessible READ isNetworkAccessible NOTIFY isNetworkAccessibleChanged)
    Q_PROPERTY(QStringList screens READ screens NOTIFY screensChanged)
    Q_PROPERTY(bool hasClipboardContent READ hasClipboardContent NOTIFY clipboardChanged)
    Q_PROPERTY(bool hasClipboardText READ hasClipboardText NOTIFY clipboardChanged)
    Q_PROPERTY(bool hasClipboardImages READ hasClipboardImages NOTIFY clipboardChanged)

public:
    // The numbers of XPlatform::Feature; the desktop (0) is asked through isDesktopPlatform.
    enum PlatformFeature {
        PlatformAutoStartupApp = XPlatform::PlatformAutoStartupApp,
        PlatformQueryHardwareUsage = XPlatform::PlatformQueryHardwareUsage,
        PlatformQueryHardwareStatus = XPlatform::PlatformQueryHardwareStatus,
        PlatformControlHardwareStatus = XPlatform::PlatformControlHardwareStatus,
        PlatformControlOrientation = XPlatform::PlatformControlOrientation,
        PlatformControlAutoRecover = XPlatform::PlatformControlAutoRecover,
        PlatformExternalStorage = XPlatform::PlatformExternalStorage,
        PlatformPersistentStorage = XPlatform::PlatformPersistentStorage,
        PlatformSelfUpdateApp = XPlatform::PlatformSelfUpdateApp,
        PlatformSelfRestartApp = XPlatform::PlatformSelfRestartApp,
        PlatformKeyInput = XPlatform::PlatformKeyInput,
        PlatformPhysicalKeyboard = XPlatform::PlatformPhysicalKeyboard,
        PlatformVirtualKeyboard = XPlatform::PlatformVirtualKeyboard,
        PlatformTouchInput = XPlatform::PlatformTouchInput,
        PlatformMultiTouchInput = XPlatform::PlatformMultiTouchInput,
        PlatformGuidedAccess = XPlatform::PlatformGuidedAccess,
        PlatformUserLanguage = XPlatform::PlatformUserLanguage,
        PlatformDualScreen = XPlatform::PlatformDualScreen,
        PlatformExternalFilesDirs = XPlatform::PlatformExternalFilesDirs,
        PlatformAndroidEdla = XPlatform::PlatformAndroidEdla,
    };
    Q_ENUM(PlatformFeature)

    enum NetworkStatus {
        StatusUnknown = XNetworkContext::StatusUnknown,
        StatusNotAccessible = XNetworkContext::StatusNotAccessible,
        StatusAccessible = XNetworkContext::StatusAccessible,
    };
    Q_ENUM(NetworkStatus)

    using Factory = MovrelContext *(*)();

    // Long work on the GUI thread: while one exists, input is not tracked and pending
    // input notifications are dropped, and the work may keep the application responsive
    // by calling process() now and then. Nests; works on the singleton.
    class MOVREL_EXPORT Responder
    {
    public:
        explicit Responder(bool enable);
        ~Responder();
        Responder(const Responder &) = delete;
        Responder &operator=(const Responder &) = delete;

        void process();

    private:
        bool m_savedResponsive;
        bool m_savedTracking;
    };

    explicit MovrelContext(QObject *parent = nullptr);
    ~MovrelContext() override;

    // The process's context, made on first use by the factory (a plain context without one).
    static MovrelContext *instance();
    // Only matters before the first instance().
    static void setFactory(Factory factory);

    void setEngine(QQmlEngine *engine);
    void applyQmlFeatures();
    QQuickWindow *window() const;
    void setWindow(QQuickWindow *window);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void setKeyboardModifiers(Qt::KeyboardModifiers modifiers);
    void setMousePosition(const QPointF &position);
    Qt::KeyboardModifiers keyboardModifiers() const { return m_keyboardModifiers; }
    QPointF mousePosition() const { return m_mousePosition; }

    // May be called from any thread.
    void setAutoHideCursorEnabled(bool enabled);
    void showCursor();
    void hideCursor();

    QUrl applicationFolder() const;
    QUrl applicationResourceFolder() const;
    QString version() const;
    QString versionNumber() const;
    QString uiLanguage() const;
    bool isDesktopPlatform() const;
    bool isDebugBuild() const { return false; }
    bool isQt6() const { return true; }
    bool isAutoStartEnabled() const;
    void setAutoStartEnabled(bool enabled);
    bool isAutoRecoverEnabled() const;
    void setAutoRecoverEnabled(bool enabled);
    QString preferredScreen() const;
    void setPreferredScreen(const QString &name);
    QString deviceModel() const;
    QString deviceManufacturer() const;
    QString deviceIdentifier() const;
    NetworkStatus networkStatus() const;
    bool isNetworkAccessible() const;
    QStringList screens() const;

    Q_INVOKABLE bool isSupported(PlatformFeature feature) const;
    Q_INVOKABLE QString networkName(const QString &localAddress = QString()) const;
    Q_INVOKABLE QStringList networkAddresses() const;
    Q_INVOKABLE void requestActivate(QQuickWindow *window);
    Q_INVOKABLE void enterFullScreen(QQuickWindow *window);
    Q_INVOKABLE void exitFullScreen(QQuickWindow *window, int visibility = QWindow::Windowed);
    Q_INVOKABLE bool requestOrientation(const QString &screenName, int orientation);
    Q_INVOKABLE QList<QUrl> mountedVolumes() const;

    // Settings of the application's default store; stored text comes back in the type of
    // the default (see MovrelValues::stored). Callable from any thread.
    Q_INVOKABLE QVariant setting(const QString &key, const QVariant &def = QVariant()) const;
    Q_INVOKABLE void setSetting(const QString &key, const QVariant &value);
    Q_INVOKABLE bool hasSetting(const QString &key) const;
    Q_INVOKABLE void removeSetting(const QString &key);
    Q_INVOKABLE void clearSettings();

    // Variables of the environment documents, converted like settings.
    Q_INVOKABLE QVariant env(const QString &key, const QVariant &def = QVariant()) const;
    Q_INVOKABLE QVariant envSetting(const QString &key, const QVariant &def = QVariant()) const;
    Q_INVOKABLE QVariant envChoice(const QString &key, const QString &select, const QVariant &def = QVariant()) const;
    Q_INVOKABLE QVariant envDeviceChoice(const QString &key, const QVariant &def = QVariant()) const;
    Q_INVOKABLE QVariant envDeviceSetting(const QString &key, const QVariant &def = QVariant()) const;
    // In memory only; the environment documents are not written.
    Q_INVOKABLE void setEnv(const QString &key, const QVariant &value);

    Q_INVOKABLE QStringList uiLanguages(const QString &locale = QString()) const;
    Q_INVOKABLE QString localeFontName(const QString &font);

    // Deferred calls of QML functions on the context's queue. A call whose context object
    // is destroyed first never runs; tags are scoped by context object.
    Q_INVOKABLE void post(QObject *context, const QJSValue &func);
    Q_INVOKABLE void post(QObject *context, const QString &tag, const QJSValue &func);
    Q_INVOKABLE void postLater(QObject *context, qint64 ms, const QJSValue &func);
    Q_INVOKABLE void postLater(QObject *context, const QString &tag, qint64 ms, const QJSValue &func);
    Q_INVOKABLE void postUnique(QObject *context, const QString &tag, const QJSValue &func);
    Q_INVOKABLE void postUniqueLater(QObject *context, const QString &tag, qint64 ms, const QJSValue &func);
    Q_INVOKABLE bool postContains(QObject *context, const QString &tag) const;
    Q_INVOKABLE void postCancel(QObject *context);
    Q_INVOKABLE void postCancel(QObject *context, const QString &tag);
    Q_INVOKABLE void postCancelAll();

    // Starts a new copy of the program and ends this one through the event loop.
    Q_INVOKABLE static void restartApplication();

    // Toasts are shown only while the setting "toast" is true.
    Q_INVOKABLE void showToast(const QString &message, qint64 duration = 2000);
    void checkToast();

    // Offers the intent to the target and its ancestors; the value that handled it, or 0.
    Q_INVOKABLE int startIntent(QObject *intent, QObject *target = nullptr);
    // Skips every intent started within the next ms milliseconds.
    void blockIntent(qint64 ms);

    // URL parts
    Q_INVOKABLE QString urlPath(const QUrl &url) const;
    Q_INVOKABLE QString urlParentPath(const QUrl &url) const;
    Q_INVOKABLE QString urlParentName(const QUrl &url) const;
    Q_INVOKABLE QString urlFileName(const QUrl &url, bool withSuffix = true) const;
    Q_INVOKABLE QString urlFileSuffix(const QUrl &url) const;
    Q_INVOKABLE QString urlScheme(const QUrl &url) const;
    Q_INVOKABLE QVariantMap urlParse(const QUrl &url) const;
    Q_INVOKABLE QVariantMap urlQuery(const QUrl &url) const;
    Q_INVOKABLE QString urlToLocalFile(const QUrl &url, bool withNativeSeparator = false) const;
    Q_INVOKABLE QUrl urlFromLocalFile(const QString &path) const;
    Q_INVOKABLE QUrl urlFromUserInput(const QString &input) const;
    Q_INVOKABLE QUrl urlResolved(const QUrl &url, const QString &relativePath) const;
    Q_INVOKABLE QUrl urlFolder(const QUrl &url, bool isDir = false) const;
    Q_INVOKABLE QUrl urlFolderResolved(const QUrl &folderUrl, const QString &relativePath) const;
    Q_INVOKABLE QUrl urlAdjusted(const QUrl &url, bool removeQuery = true, bool removeFragment = true) const;
    Q_INVOKABLE QUrl urlSelect(const QUrl &url) const;
    Q_INVOKABLE QString urlVolumeName(const QUrl &url) const;
    Q_INVOKABLE QString urlMimeType(const QUrl &url) const;

    // Files ("qrc" or local-file URLs) and folders (local-file URLs)
    Q_INVOKABLE bool urlFileExists(const QUrl &url) const;
    Q_INVOKABLE qint64 urlFileSize(const QUrl &url) const;
    Q_INVOKABLE bool urlFileCopy(const QUrl &oldUrl, const QUrl &newUrl);
    Q_INVOKABLE bool urlFileRename(const QUrl &oldUrl, const QUrl &newUrl);
    Q_INVOKABLE bool urlFileDelete(const QUrl &url);
    Q_INVOKABLE QString urlFileContent(const QUrl &url) const;
    Q_INVOKABLE QStringList listDirs(const QUrl &parentPath, const QStringList &nameFilters) const;
    Q_INVOKABLE QStringList listFiles(const QUrl &parentPath, const QStringList &nameFilters) const;
    Q_INVOKABLE QUrl lastModifiedFile(const QUrl &parentPath, const QStringList &nameFilters) const;
    Q_INVOKABLE QStringList listExternalFilesDirs() const;

    // Values and helpers
    Q_INVOKABLE QVariant asColor(const QVariant &v) const;
    Q_INVOKABLE QVariant asPoint(const QVariant &v) const;
    Q_INVOKABLE QVariant asSize(const QVariant &v) const;
    Q_INVOKABLE QVariant asRect(const QVariant &v) const;
    Q_INVOKABLE QVariant asValue(const QVariant &v) const;
    Q_INVOKABLE double colorBlackness(const QColor &color) const;
    Q_INVOKABLE QString colorHex(const QColor &color) const;
    Q_INVOKABLE QColor colorBlend(const QColor &fg, const QColor &bg, double f, double a = 1.0) const;
    Q_INVOKABLE QColor colorBlend(const QColor &color, double a) const;
    Q_INVOKABLE qint64 parseDuration(const QString &text) const;
    Q_INVOKABLE QString formatDuration(qint64 duration, int step_ms = 1000, bool fixedFormat = true) const;
    Q_INVOKABLE QString makeUniqueName(bool universal = true) const;
    Q_INVOKABLE QString makeUuid() const;
    Q_INVOKABLE QObject *findObject(QObject *parent, const QString &name, bool deep = true) const;
    Q_INVOKABLE QQmlComponent *createComponent(const QString &qmlName, QObject *parent = nullptr) const;
    Q_INVOKABLE bool hasQmlProperty(QObject *obj, const QString &path) const;
    Q_INVOKABLE QVariant qmlProperty(QObject *obj, const QString &path) const;
    Q_INVOKABLE bool setQmlProperty(QObject *obj, const QString &path, const QJSValue &value) const;

    // The system clipboard; everything written carries a new marker, so each write is
    // announced once.
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setClipboardText(const QString &text);
    Q_INVOKABLE QList<QUrl> clipboardImages(const QUrl &tempFolder = QUrl()) const;
    Q_INVOKABLE void setClipboardImages(const QList<QUrl> &imageUrls);
    Q_INVOKABLE bool setClipboardImage(const QVariant &imageOrUrl, const QUrl &tempFolder = QUrl());
    Q_INVOKABLE void clearClipboard();
    bool hasClipboardText() const;
    bool hasClipboardImages() const;
    bool hasClipboardContent() const;
    bool processClipboardImages(const QUrl &tempFolder, QList<QUrl> *out) const;

    // Wipes the data folder on a pool thread; dataCleared or dataClearFailed follow there.
    Q_INVOKABLE void clearData();
    // Has the platform dump the log and moves the archive to folder/name.zip.
    void exportAppLog(const QString &name, const QString &folder);

Q_SIGNALS:
    void networkStatusChanged();
    void isNetworkAccessibleChanged();
    void volumeMounted(QUrl url);
    void volumeUnmounted(QUrl url);
    void deviceConnectivityChanged(QString deviceType);
    void systemTimeChanged();
    void windowChanged();
    void keyboardModifiersChanged();
    void mousePositionChanged();
    void userInteration();
    void isAutoStartEnabledChanged();
    void isAutoRecoverEnabledChanged();
    void preferredScreenChanged();
    void screensChanged();
    void clipboardChanged();
    // An empty text takes the toast display down.
    void toast(QString toast);
    void aboutToClearData();
    void dataCleared();
    void dataClearFailed();
    void aboutToClearSettings();
    void settingsCleared();
    void intentBlocked(QObject *intent);

protected:
    // The context's queue on the GUI thread; subclasses post their GUI-thread tasks to it.
    const QSharedPointer<XDispatch> &dispatch() const { return m_dispatch; }
    QQmlEngine *engine() const;
    // The selector of the last applyQmlFeatures(); it belongs to the engine.
    QQmlFileSelector *fileSelector() const;

    // True consumes the Back key.
    virtual bool onBackKeyEvent(QKeyEvent *event);
    // Appends QML file-selector words; earlier words win.
    virtual void onQmlFeatures(QStringList &words);
    // The folder for the clipboard's picture files.
    virtual QDir tempDir() const;
    // True refuses the intent.
    virtual bool onBlockIntent(QObject *intent, QObject *target) const;

private:
    void connectNotifications();
    void reportActivity();
    void postScript(QObject *context, const QString &tag, qint64 ms, bool unique, const QJSValue &func);

    QSharedPointer<XDispatch> m_dispatch;
    QPointer<QQmlEngine> m_engine;
    XNetworkContext *const m_network;
    QPointer<QQuickWindow> m_window;
    QPointer<QQmlFileSelector> m_fileSelector;
    QElapsedTimer m_activityClock;
    QTimer m_cursorTimer;
    QPointF m_mousePosition;
    Qt::KeyboardModifiers m_keyboardModifiers;
    bool m_trackingEnabled = true;
    bool m_activityArmed = true;
    std::atomic_bool m_autoHideCursor{false};
    bool m_cursorHidden = false;
    QDateTime m_intentBlockedUntil;
    QMap<QString, QString> m_localeFonts;
    MovrelToastQueue *const m_toasts;
    MovrelClipboard *const m_clipboard;
};
