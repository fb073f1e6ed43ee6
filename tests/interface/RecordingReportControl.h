#pragma once

#include "SereloDataCollection.h"
#include "SereloReportControl.h"
#include "SystemContext.h"

// The usage report with its winding-down calls made visible to the tests, reached by
// the documents through the registered singleton as the data collection's double is.
// The report's part of quitting is only reported: the one report of the test program
// must keep recording for the documents that run after.
class RecordingReportControl final : public SereloReportControl
{
    Q_OBJECT

public:
    RecordingReportControl()
        : SereloReportControl(SystemContext::getInstance(), nullptr,
                              [](int action, const QString &name, const QString &parameter) {
                                  SereloDataCollection::instance()->sereloReport(action, name, parameter);
                              })
    {
    }

    Q_INVOKABLE void updateBlueLightTime()
    {
        Q_EMIT updateBlueLightTimeCalled();
        SereloReportControl::updateBlueLightTime();
    }

    Q_INVOKABLE void sendSereloReport(bool changeday = false)
    {
        Q_EMIT sendSereloReportCalled();
        SereloReportControl::sendSereloReport(changeday);
    }

    Q_INVOKABLE void readyToQuit() { Q_EMIT readyToQuitCalled(); }

Q_SIGNALS:
    void updateBlueLightTimeCalled();
    void sendSereloReportCalled();
    void readyToQuitCalled();
};
