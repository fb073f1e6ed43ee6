import QtQuick
import Serelo.Theme 1.0

// One period of a report comparison: its total as a headline, and a bar as long as
// the host measures it.
Item {
    id: bar

    enum ShowTitle {
        Time = 0,
        Frequency = 1,
        Percentage = 2
    }

    property string labelText
    property color labelColor
    property real totalValue: 0
    property color backgroundColor: Theme.primaryColorVariant500
    property real backgroundWidth: 420
    property int currentTitle: ReportTimeBar.Time

    implicitWidth: 420
    implicitHeight: headline.height + track.height

    Item {
        id: headline

        width: parent.width
        height: 28

        ReportTimeLabel {
            objectName: "timeHeadline"
            anchors.bottom: parent.bottom
            visible: bar.currentTitle === ReportTimeBar.Time
            seconds: bar.totalValue
        }
        ReportFrequencyLabel {
            objectName: "frequencyHeadline"
            anchors.bottom: parent.bottom
            visible: bar.currentTitle === ReportTimeBar.Frequency
            times: bar.totalValue
        }
        GeneralLabel {
            objectName: "percentageHeadline"
            anchors.bottom: parent.bottom
            visible: bar.currentTitle === ReportTimeBar.Percentage
            text: bar.totalValue + "%"
            color: Theme.reportTimeLabelNumberColor
            font.pixelSize: 20
            font.bold: true
        }
    }

    Rectangle {
        id: track

        objectName: "track"
        anchors.top: headline.bottom
        width: bar.backgroundWidth
        height: 14
        radius: 3
        color: bar.backgroundColor

        GeneralLabel {
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            text: bar.labelText
            color: bar.labelColor
            font.pixelSize: 10
            wrapMode: Text.NoWrap
        }
    }
}
