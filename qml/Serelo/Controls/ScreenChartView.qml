import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// The report cards' bar chart: one bar per column against a value axis, either in
// screen-time form (hours, with average and goal lines and hover times) or in count
// form.
Rectangle {
    id: chart

    // Top of the value axis: the goal when no value passes it, else a little above
    // the largest value (the next axis step for hours). Without a goal and without a
    // value the axis still has a height, so an empty week draws an empty chart of 0 to 2.
    property real yMaxValue: {
        const largest = Math.max(goalValue, ...values)
        if (largest === goalValue && goalValue > 0)
            return goalValue
        if (!isShowScreenTime)
            return largest + 2
        return axisSteps.find(step => step > largest) ?? 24
    }
    property real goalValue: 0
    property var values: []
    property int hightLightDate: 0
    property bool isShowScreenTime: false
    property var xlabels: ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]

    //: Unit after the hours of a chart axis, e.g. "6h"; one or two letters
    readonly property string unit: isShowScreenTime ? qsTr("h") : ""
    readonly property var axisSteps: [2, 6, 10, 14, 18, 24]
    readonly property int axisLabelCount: isShowScreenTime ? 3 : 2
    readonly property real topMargin: 7
    readonly property real leftMargin: 44.6
    readonly property real sheetWidth: width - leftMargin
    readonly property real sheetHeight: height - 26.5
    readonly property real sheetBottom: topMargin + sheetHeight
    readonly property real valueHeight: sheetHeight / yMaxValue
    readonly property real columnWidth: sheetWidth / xlabels.length
    // The value axis' labels from the bottom up: "0", then equal steps up to the top.
    readonly property var axisLabels: {
        const labels = ["0"]
        for (let k = 1; k < axisLabelCount; ++k)
            labels.push(k * yMaxValue / (axisLabelCount - 1) + unit)
        return labels
    }
    // The mean of the days with a value; days without one do not pull it down.
    readonly property real average: {
        const counted = values.filter(value => value !== 0)
        return counted.length === 0 ? 0 : counted.reduce((sum, value) => sum + value, 0) / counted.length
    }
    // Each bar's place, for drawing and for its hover area.
    readonly property var bars: values.map((value, index) => ({
        value: value,
        x: index * columnWidth + 0.315 * columnWidth + leftMargin,
        y: sheetBottom - value * valueHeight,
        width: 0.37 * columnWidth,
        height: value * valueHeight
    }))

    function yOf(value) {
        return sheetBottom - value * valueHeight
    }

    // "2 hr 45 min" for 2.75 hours; counted in whole seconds so that a fraction such as
    // 0.05 h does not fall short of its 3 minutes.
    function hoverText(hours) {
        const minutes = Math.floor(Math.round(hours * 3600) / 60)
        return Math.floor(minutes / 60) + qsTr(" hr ") + minutes % 60 + qsTr(" min")
    }

    function horizontalLine(context, y, dashed) {
        context.setLineDash(dashed ? [3, 2] : [])
        context.beginPath()
        context.moveTo(leftMargin, y)
        context.lineTo(width, y)
        context.stroke()
    }

    implicitWidth: 380
    implicitHeight: 134
    color: Theme.chartViewBackgroundColor

    onBarsChanged: canvas.requestPaint()
    onAverageChanged: canvas.requestPaint()
    onGoalValueChanged: canvas.requestPaint()
    onIsShowScreenTimeChanged: canvas.requestPaint()
    onXlabelsChanged: canvas.requestPaint()
    onHightLightDateChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = 1

            context.strokeStyle = Theme.chartViewLineColor
            for (const fraction of [0, 0.5, 1])
                chart.horizontalLine(context, chart.topMargin + fraction * chart.sheetHeight, fraction === 0.5)
            context.setLineDash([3, 2])
            for (let column = 0; column <= chart.xlabels.length; ++column) {
                const x = column * chart.columnWidth + chart.leftMargin
                context.beginPath()
                context.moveTo(x, chart.topMargin)
                context.lineTo(x, chart.height)
                context.stroke()
            }

            chart.bars.forEach((bar, index) => {
                if (bar.height <= 0)
                    return
                context.fillStyle = index === chart.hightLightDate ? Theme.chartViewHighlightBarColor
                                                                   : Theme.chartViewPassBarColor
                context.beginPath()
                context.roundedRect(bar.x, bar.y, bar.width, bar.height, 3, 3)
                context.fill()
            })

            context.font = "12px \"" + Config.sereluxFont + "\""
            context.fillStyle = Theme.chartViewTextColor
            context.textAlign = "left"
            chart.xlabels.forEach((label, column) => {
                context.fillText(Context.printScreenChartViewName(label),
                                 column * chart.columnWidth + 0.315 * chart.columnWidth + chart.leftMargin + 2,
                                 chart.sheetBottom + 15)
            })
            context.textAlign = "right"
            const step = chart.sheetHeight / (chart.axisLabelCount - 1)
            chart.axisLabels.forEach((text, k) => {
                context.fillText(text, chart.leftMargin - 4.6, chart.sheetHeight - k * step - 3.5 + 15)
            })

            if (!chart.isShowScreenTime)
                return
            if (chart.average > 0) {
                context.strokeStyle = Theme.chartViewAvgerLineColor
                chart.horizontalLine(context, chart.yOf(chart.average), true)
            }
            context.strokeStyle = Theme.chartViewGoalLineColor
            chart.horizontalLine(context, chart.yOf(chart.goalValue), false)
        }
    }

    Repeater {
        model: chart.bars

        MouseArea {
            id: hoverArea

            required property var modelData
            required property int index

            objectName: "barHover" + index
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            hoverEnabled: true

            GeneralToolTip {
                objectName: "barToolTip"
                visible: chart.isShowScreenTime && hoverArea.containsMouse
                text: chart.hoverText(hoverArea.modelData.value)
            }
        }
    }
}
