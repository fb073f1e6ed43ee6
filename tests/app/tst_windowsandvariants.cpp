/*
 * Checks where windows are placed and reopened, and which variant of a resource is chosen for a
 * theme and language. The window tests run on two screens set up before the application starts,
 * and compare geometry and state on windows made for each row. The language is state shared by the
 * whole program and kept in the settings, so each test that depends on it sets it first. The
 * program has its own main() because the home folder, the screens and the locale must be in place
 * before the application object exists.
 */
#include "GuiThreadTestLog.h"
#include "IsolatedHome.h"
#include "OffscreenScreens.h"
#include "SimulatedDisplays.h"
#include "SrDockReopen.h"
#include "SrMonitorModel.h"
#include "SrResourceVariants.h"
#include "SrWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

using SereluxTest::SimulatedDisplays;

namespace {

// Gives null for an unknown name. QWindow takes a null screen as the primary one, so a misspelt
// name in a row would not fail at that point.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace

class WindowsAndVariantsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resetWindowCentresOnMonitorScreen_data();
    void resetWindowCentresOnMonitorScreen();
    void resetWindowWithoutMonitorOrScreen();
    void dockReopen_data();
    void dockReopen();
    void urlSelect_data();
    void urlSelect();
    void appLanguage_data();
    void appLanguage();
};

void WindowsAndVariantsTest::initTestCase()
{
    GuiThreadTestLog::install();
    // The rows below name DP-1 and DP-2; with another set of screens their coordinates would mean
    // nothing.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

// The expected positions are half of what the window leaves free. On DP-1, 1920 by 1080, a 320 by
// 200 window lands at (1920 - 320) / 2 = 800 and (1080 - 200) / 2 = 440.
void WindowsAndVariantsTest::resetWindowCentresOnMonitorScreen_data()
{
    QTest::addColumn<QString>("windowScreen");
    QTest::addColumn<QRect>("windowGeometry");
    QTest::addColumn<QString>("monitorScreen");
    QTest::addColumn<QRect>("placed");

    QTest::newRow("moved to the monitor") << "DP-2" << QRect(2000, 100, 320, 200) << "DP-1"
                                          << QRect(800, 440, 320, 200);
    QTest::newRow("already on the monitor") << "DP-1" << QRect(10, 10, 320, 200) << "DP-1"
                                            << QRect(800, 440, 320, 200);
    // DP-2 starts at x = 1920 and is 2560 by 1440: (2560 - 321) / 2 = 1119.5 and (1440 - 201) / 2
    // = 619.5 both lose their half, and the screen's own offset is added to x.
    QTest::newRow("odd margins truncate") << "DP-1" << QRect(0, 0, 321, 201) << "DP-2"
                                          << QRect(1920 + 1119, 619, 321, 201);
}

void WindowsAndVariantsTest::resetWindowCentresOnMonitorScreen()
{
    QFETCH(QString, windowScreen);
    QFETCH(QRect, windowGeometry);
    QFETCH(QString, monitorScreen);
    QFETCH(QRect, placed);

    SimulatedDisplays displays;
    SrMonitorModel model(nullptr, displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX")));
    model.setScreen(screenNamed(monitorScreen));
    QWindow window(screenNamed(windowScreen));
    window.setGeometry(windowGeometry);

    SrWindowPlacement::resetWindow(&window, &model);

    // The geometry alone would not show that the window was also handed over to the monitor's
    // screen.
    QCOMPARE(window.screen(), screenNamed(monitorScreen));
    QCOMPARE(window.geometry(), placed);
}

void WindowsAndVariantsTest::resetWindowWithoutMonitorOrScreen()
{
    const QRect start(10, 10, 320, 200);
    QWindow window(screenNamed(QStringLiteral("DP-1")));
    window.setGeometry(start);

    // ignoreMessage() has to come before the call that warns, and the test fails if the announced
    // message does not arrive. With window and monitor both null, the missing window is the one
    // reported.
    QTest::ignoreMessage(QtWarningMsg, "[UI] no main window to reset.");
    SrWindowPlacement::resetWindow(nullptr, nullptr);
    QTest::ignoreMessage(QtWarningMsg, "[UI] no monitor is connected to the system.");
    SrWindowPlacement::resetWindow(&window, nullptr);

    SimulatedDisplays displays;
    SrMonitorModel screenless(nullptr, displays.plug(QStringLiteral("sensors"), QStringLiteral("E27SX")));
    // A monitor that is known but has no screen: the window stays where it is. The comparison at
    // the end covers this call and the one without a monitor.
    screenless.setScreen(nullptr);
    SrWindowPlacement::resetWindow(&window, &screenless);

    QCOMPARE(window.geometry(), start);
}

void WindowsAndVariantsTest::dockReopen_data()
{
    QTest::addColumn<QList<Qt::ApplicationState>>("states");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<Qt::WindowState>("shownAs");

    using States = QList<Qt::ApplicationState>;
    const QRect inside(100, 100, 320, 200);
    // Covers x from 1800 to 2119 and so crosses the border between the screens at 1920. Such a
    // window is shown but not maximized.
    const QRect across(1800, 100, 320, 200);
    QTest::newRow("switched to from another program")
        << States{Qt::ApplicationInactive, Qt::ApplicationActive} << inside << Qt::WindowNoState;
    QTest::newRow("launcher icon clicked while active")
        << States{Qt::ApplicationActive, Qt::ApplicationActive} << inside << Qt::WindowMaximized;
    QTest::newRow("window across two screens")
        << States{Qt::ApplicationActive, Qt::ApplicationActive} << across << Qt::WindowNoState;
}

void WindowsAndVariantsTest::dockReopen()
{
    QFETCH(QList<Qt::ApplicationState>, states);
    QFETCH(QRect, geometry);
    QFETCH(Qt::WindowState, shownAs);

    QWindow window(screenNamed(QStringLiteral("DP-1")));
    window.setGeometry(geometry);
    // One object for all events of a row, since the outcome depends on the state before: active
    // after inactive is an ordinary switch, active after active is a click on the launcher icon.
    SrDockReopen reopen;
    for (Qt::ApplicationState state : states) {
        QApplicationStateChangeEvent event(state);
        reopen.handle(&event, &window);
    }

    // The window is not shown by the test, so being visible means that the handler showed it. For
    // the row that stays hidden, shownAs is not compared.
    const bool reopened = states.size() > 1 && states.at(0) == Qt::ApplicationActive;
    QCOMPARE(window.isVisible(), reopened);
    if (reopened)
        QCOMPARE(window.windowState(), shownAs);
}

// A variant lies in a theme folder with a language folder inside it, as in "+Dark/+de". A relative
// address becomes a qrc one only when a variant is found; otherwise it comes back exactly as
// given.
void WindowsAndVariantsTest::urlSelect_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QUrl>("selected");

    const QUrl eula(QStringLiteral("qrc:/variants/eula/eula.html"));
    QTest::newRow("theme and language") << "de" << "Dark" << eula
                                        << QUrl(QStringLiteral("qrc:/variants/eula/+Dark/+de/eula.html"));
    QTest::newRow("relative") << "de" << "Dark" << QUrl(QStringLiteral("variants/eula/eula.html"))
                              << QUrl(QStringLiteral("qrc:/variants/eula/+Dark/+de/eula.html"));
    QTest::newRow("no variant for the theme") << "de" << "Light" << eula << eula;
    QTest::newRow("no variant folders") << "de" << "Dark" << QUrl(QStringLiteral("qrc:/variants/lottie/eyerest.json"))
                                        << QUrl(QStringLiteral("qrc:/variants/lottie/eyerest.json"));
    // The plain file is drawn for the light theme: a language without texts of its own
    // still gets the dark theme's.
    QTest::newRow("theme without the language") << "ja" << "Dark" << eula
                                                << QUrl(QStringLiteral("qrc:/variants/eula/+Dark/eula.html"));
    QTest::newRow("relative without variant") << "ja" << "Light" << QUrl(QStringLiteral("variants/eula/eula.html"))
                                              << QUrl(QStringLiteral("variants/eula/eula.html"));
    // For the system language fr_FR the folder "+fr_FR" is preferred, and "+fr" serves where the
    // full name has none, as in the light theme's row.
    QTest::newRow("system language, full name first")
        << "devicelanguage" << "Dark" << eula << QUrl(QStringLiteral("qrc:/variants/eula/+Dark/+fr_FR/eula.html"));
    QTest::newRow("system language, plain language")
        << "devicelanguage" << "Light" << eula << QUrl(QStringLiteral("qrc:/variants/eula/+Light/+fr/eula.html"));
    QTest::newRow("not a file") << "de" << "Dark" << QUrl(QStringLiteral("https://example.com/eula.html"))
                                << QUrl(QStringLiteral("https://example.com/eula.html"));
}

void WindowsAndVariantsTest::urlSelect()
{
    QFETCH(QString, language);
    QFETCH(QString, theme);
    QFETCH(QUrl, url);
    QFETCH(QUrl, selected);

    // urlSelect() is given only the theme and takes the language from here, so without this call a
    // row would run with the language of the row before.
    SrResourceVariants::setAppLanguage(language);
    QCOMPARE(SrResourceVariants::urlSelect(url, theme), selected);
}

void WindowsAndVariantsTest::appLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("stored");

    QTest::newRow("a language") << "de" << true;
    QTest::newRow("the system's") << "devicelanguage" << false;
    // The word is compared with its case, so this spelling is stored like any language.
    QTest::newRow("not the system's word") << "DeviceLanguage" << true;
}

void WindowsAndVariantsTest::appLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, stored);

    // Puts a stored value in place first: choosing the system's language must then remove the key,
    // not merely leave it unwritten.
    SrResourceVariants::setAppLanguage(QStringLiteral("ja"));
    SrResourceVariants::setAppLanguage(language);

    QCOMPARE(QSettings().contains(QStringLiteral("language")), stored);
    // The system's word is read back even though no key is stored for it.
    QCOMPARE(SrResourceVariants::appLanguage(), language);
}

int main(int argc, char **argv)
{
    // Both are made before the application and, as locals, destroyed after it.
    SereluxTest::IsolatedHome home;
    SereluxTest::OffscreenScreens screens;
    // The system language that the "devicelanguage" rows follow.
    qputenv("LC_ALL", "fr_FR");
    QGuiApplication app(argc, argv);
    // QSettings without arguments finds its store by these two names, so they are set before any
    // test runs.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_windowsandvariants"));
    WindowsAndVariantsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowsandvariants.moc"
