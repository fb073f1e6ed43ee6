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
    // Whether the label lies on the bar; beside it, it stands on the card and needs a
    // colour that reads there.
    readonly property bool labelInBar: label.fitsInBar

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
    }

    // The period's name sits in its bar; past the end of a bar too short to hold it, so
    // that it stays on the card and readable, and elided only where the card ends.
    GeneralLabel {
        id: label

        readonly property real inset: 5
        readonly property bool fitsInBar: implicitWidth + 2 * inset <= track.width

        objectName: "label"
        x: fitsInBar ? inset : track.width + inset
        width: Math.max(0, Math.min(implicitWidth, bar.width - x))
        anchors.verticalCenter: track.verticalCenter
        text: bar.labelText
        color: bar.labelColor
        font.pixelSize: 10
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
}
