import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// One day as a strip of 24 hours: hours away from the screen filled, breaks marked on
// their hour's left edge.
Rectangle {
    id: chart

    // The hourly statuses of the usage report.
    enum BreakTime {
        Off = 0,
        On = 1,
        Break = 2
    }

    property var detectBreakTime: Array(24).fill(BreakChartView.Off)

    readonly property real bottomMargin: 19.5
    readonly property real sheetHeight: height - 21.5
    readonly property real sheetTop: height - bottomMargin - sheetHeight
    readonly property real sheetBottom: height - bottomMargin
    readonly property real cellWidth: width / 24
    // Hours that carry a label; their grid line runs on down to the labels.
    readonly property var labels: ({ 0: "12:00", 6: "6:00", 12: "12:00", 18: "6:00" })

    function dashedLine(context, x, bottom) {
        context.beginPath()
        context.moveTo(x, sheetTop)
        context.lineTo(x, bottom)
        context.stroke()
    }

    implicitWidth: 418
    implicitHeight: 67
    color: Theme.chartViewBackgroundColor

    onDetectBreakTimeChanged: canvas.requestPaint()

    Canvas {
        id: canvas

        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            context.lineWidth = 1
            context.font = "12px \"" + Config.sereluxFont + "\""
            context.textBaseline = "top"

            for (let hour = 0; hour < 24; ++hour) {
                const left = hour * chart.cellWidth
                const status = chart.detectBreakTime[hour]
                if (status === BreakChartView.Off) {
                    context.fillStyle = Theme.chartViewBarColor
                    context.fillRect(left, chart.sheetTop, chart.cellWidth, chart.sheetHeight)
                }

                context.strokeStyle = Theme.chartViewLineColor
                context.setLineDash([])
                context.beginPath()
                context.moveTo(left, chart.sheetTop)
                context.lineTo(left + chart.cellWidth, chart.sheetTop)
                context.moveTo(left, chart.sheetBottom)
                context.lineTo(left + chart.cellWidth, chart.sheetBottom)
                context.stroke()

                const label = chart.labels[hour]
                context.setLineDash([3, 2])
                chart.dashedLine(context, left, label === undefined ? chart.sheetBottom : chart.height - 5)

                // The first hour's mark is cut in half by the strip's edge.
                if (status === BreakChartView.Break) {
                    context.fillStyle = Theme.chartViewHighlightBarColor
                    const markWidth = hour === 0 ? 2.5 : 5
                    context.fillRect(hour === 0 ? 0 : left - markWidth / 2, chart.sheetTop, markWidth, chart.sheetHeight)
                }

                if (label !== undefined) {
                    context.fillStyle = Theme.chartViewTextColor
                    context.fillText(label, left + 2, chart.sheetBottom + 1)
                }
            }
            context.strokeStyle = Theme.chartViewLineColor
            context.setLineDash([3, 2])
            chart.dashedLine(context, chart.width - 0.5, chart.sheetBottom)
        }
    }
}
