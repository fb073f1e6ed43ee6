import QtQuick
import Serelo.Theme 1.0

// A report card comparing this period with the last: a title, a comment and a bar for
// each period, the longer period filling the card's width.
Rectangle {
    id: card

    property string titleText
    property string messageText
    property real thisTotalValue: 0
    property string thisTimeText
    property real lastTotalValue: 0
    property string lastTimeText
    property int showTitle: ReportTimeBar.Time

    readonly property real longest: Math.max(thisTotalValue, lastTotalValue)

    // Bars share the full width by their values; with nothing in either period there
    // is no bar to draw.
    function barWidth(value) {
        return longest > 0 ? 420 * value / longest : 0
    }

    implicitWidth: 460
    implicitHeight: 188
    radius: 9
    color: Theme.sereloTimeBarInfoBackgroundColor

    Column {
        x: 20
        y: 10
        width: 420
        spacing: 4

        GeneralLabel {
            width: parent.width
            text: card.titleText
            color: Theme.sereloTimeBarInfoTitleColor
            font.pixelSize: 14
            font.bold: true
        }
        GeneralLabel {
            width: parent.width
            height: 53
            text: card.messageText
            color: Theme.sereloTimeBarInfoMessageColor
            font.pixelSize: 12
            elide: Text.ElideRight
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.sereloTimeBarInfoDividerColor
        }
        ReportTimeBar {
            id: thisPeriod

            objectName: "thisPeriod"
            currentTitle: card.showTitle
            totalValue: card.thisTotalValue
            labelText: card.thisTimeText
            // Off the bar, the label takes the bar's colour to read on the card.
            labelColor: thisPeriod.labelInBar ? Theme.thisTimeBarLabelColor : Theme.thisTimeBarColor
            backgroundColor: Theme.thisTimeBarColor
            backgroundWidth: card.barWidth(card.thisTotalValue)
        }
        ReportTimeBar {
            objectName: "lastPeriod"
            currentTitle: card.showTitle
            totalValue: card.lastTotalValue
            labelText: card.lastTimeText
            labelColor: Theme.lastTimeBarLabelColor
            backgroundColor: Theme.lastTimeBarColor
            backgroundWidth: card.barWidth(card.lastTotalValue)
        }
    }
}
