import QtQuick
import SereloDataCollection 1.0
import SereloReportControl 1.0
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import "ReportFigures.js" as ReportFigures

// The overview of today's usage: one card per detail page. The sensor cards show only
// for a monitor with the sensor, and the stability cards only with a week of data.
ReportPage {
    id: page

    readonly property var monitor: SystemContext.currentMonitorModel
    readonly property bool lightSensor: monitor !== null && monitor.lightEnable
    readonly property bool distanceSensor: monitor !== null && monitor.distanceEnable
    // Asked again whenever the week's counts change, which is when a day may have been added.
    readonly property bool weekOfData: {
        SereloReportControl.lowLightArrary
        SereloReportControl.distanceArrary
        return SereloReportControl.overDaysData(6)
    }

    // The seven-day sums are asked again whenever the week's counts change.
    readonly property string lightComment: {
        SereloReportControl.lowLightArrary
        return Context.sensorComments(Config.AttachArea.AmbientLightPage,
                                      SereloReportControl.getLowLightPastDaysTotalTimes(6))
    }
    readonly property string distanceComment: {
        SereloReportControl.distanceArrary
        return Context.sensorComments(Config.AttachArea.ScreenDistancePage,
                                      SereloReportControl.getDistanceReminderPastDaysTotalTimes(6))
    }

    function open(attachArea, event) {
        Context.attachAreaIndex = attachArea
        SereloDataCollection.sereloReport(event)
    }

    title: qsTr("Serelo Report")
    backPage: Config.AttachArea.SettingsPage

    InfoButton {
        objectName: "screenTimeCard"
        height: 85
        titleText: qsTr("Screen Time")
        showTotalTime: true
        totalSeconds: SereloReportControl.todayScreenTime
        timeTextVisable: true
        dateValue: SereloReportControl.updateTime
        onClicked: page.open(Config.AttachArea.ScreenTimePage, SereloDataCollection.SCREENTIME_CLICK)
    }
    InfoButton {
        objectName: "blueLightCard"
        height: 85
        titleText: qsTr("Blue Light Protection")
        infoText: ReportFigures.lowBlueLightPercentage(SereloReportControl.todayLowBlueLightTime,
                                                       SereloReportControl.todayScreenTime)
        timeTextVisable: true
        dateValue: SereloReportControl.updateTime
        onClicked: page.open(Config.AttachArea.BlueLightProtectionPage, SereloDataCollection.BLUELIGHTPROCTION_CLICK)
    }
    InfoButton {
        objectName: "breaksCard"
        height: 85
        visible: page.distanceSensor
        titleText: qsTr("Achievement Rate of Breaks")
        infoText: SereloReportControl.todayBreakTimeAchievementRate + "%"
        timeTextVisable: true
        dateValue: SereloReportControl.updateTime
        onClicked: page.open(Config.AttachArea.AchievementBreaksPage,
                             SereloDataCollection.ACHIEVEMENTRATOFBREAKS_CLICK)
    }
    InfoButton {
        objectName: "ambientLightCard"
        height: 85
        visible: page.lightSensor && page.weekOfData
        titleText: qsTr("Stability of Ambient Light")
        infoText: page.lightComment
        onClicked: page.open(Config.AttachArea.AmbientLightPage, SereloDataCollection.STABILITYOFAMBIENTLIGHT_CLICK)
    }
    InfoButton {
        objectName: "screenDistanceCard"
        height: 85
        visible: page.distanceSensor && page.weekOfData
        titleText: qsTr("Stability of Screen Distance")
        infoText: page.distanceComment
        onClicked: page.open(Config.AttachArea.ScreenDistancePage,
                             SereloDataCollection.STABILITYOFSCREENDISTANCE_CLICK)
    }
}
