#pragma once

#include "MovrelGlobal.h"
#include "XNetworkContext.h"
#include "XPlatform.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <atomic>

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

private:
    void connectNotifications();
    void reportActivity();

    QSharedPointer<XDispatch> m_dispatch;
    QPointer<QQmlEngine> m_engine;
    XNetworkContext *m_network;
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
};
