#pragma once

#include "IsolatedHome.h"
#include "Screenshots.h"
#include "SimulatedMonitors.h"
#include "TestDesktop.h"
#include "TestClock.h"
#include "TestProgram.h"
#include "UpdateService.h"

#include <QList>
#include <QObject>
#include <QQmlError>
#include <QVariantMap>

class QQmlEngine;

// The set-up of the interface's Qt Quick Test suites: a program as the user gets it,
// minus the outside world. A temporary home, simulated monitors (profiles from
// SERELUX_SIMULATED_MONITORS, "sensors,othermaker" unless set), no reachable sound
// server, the program's QML registrations and engine set-up, the stored theme as file
// selector (SERELUX_TEST_THEME, when set, is stored as the theme first), a connected
// network on which only the tests' own servers answer, and the controllable clock. The
// application context, the usage report and the usage-event collection are recording
// doubles. Every QML warning fails the test that caused it.
//
// Create it before the application object: the home and the environment must be in
// place when Qt starts.
class InterfaceTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit InterfaceTestSetup(const QString &screenshotFolder);

    // Warnings that came while no test function ran (loading or tearing down a test
    // document); they fail the run.
    const QList<QQmlError> &strayWarnings() const { return m_strayWarnings; }

public Q_SLOTS:
    // Called by Qt Quick Test once the application object exists.
    void applicationAvailable();
    // Called by Qt Quick Test for the engine of each test document.
    void qmlEngineAvailable(QQmlEngine *engine);
    // Called by Qt Quick Test after the last document, while the application lives.
    void cleanupTestCase();

private:
    void failOn(const QList<QQmlError> &warnings);

    SereluxTest::IsolatedHome m_home;
    QVariantMap m_launchOptions;
    TestClock m_clock;
    SimulatedMonitors m_monitors;
    Screenshots m_screenshots;
    TestDesktop m_desktop;
    TestProgram m_program;
    UpdateService m_updateService;
    QList<QQmlError> m_strayWarnings;
};
