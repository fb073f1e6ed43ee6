import QtQuick
import QtTest

// Lays every interface image out at its shown size on the light and the dark theme's
// background and saves the sheet (rendered at the device-pixel ratio the script sets).
Item {
    id: root

    readonly property string imageRoot: sheetImageRoot
    readonly property var svgNames: sheetSvgNames.split(",")
    readonly property var pngNames: sheetPngNames.split(",")
    property string outputFile: sheetOutput

    width: 1200
    height: sheet.height

    Rectangle {
        id: sheet

        width: parent.width
        height: column.height + 40
        color: "#f8fffc"

        Column {
            id: column

            x: 20
            y: 20
            spacing: 16

            Repeater {
                model: [{ "bg": "#e4faf1", "fg": "#556f5e" }, { "bg": "#08131b", "fg": "#91bbe1" }]

                delegate: Rectangle {
                    required property var modelData

                    width: 1160
                    height: flow.height + 24
                    radius: 10
                    color: modelData.bg

                    Flow {
                        id: flow

                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 10

                        Repeater {
                            model: root.svgNames.map(n => "svg/" + n).concat(root.pngNames.map(n => "png/" + n))

                            delegate: Column {
                                required property string modelData

                                width: Math.max(img.width, 86)
                                spacing: 2

                                Image {
                                    id: img

                                    anchors.horizontalCenter: parent.horizontalCenter
                                    source: root.imageRoot + modelData
                                    // PNGs are written at twice their shown size.
                                    width: modelData.startsWith("png/") ? implicitWidth / 2 : implicitWidth
                                    height: modelData.startsWith("png/") ? implicitHeight / 2 : implicitHeight
                                    smooth: true
                                }

                                Text {
                                    width: parent.width
                                    text: modelData.replace(/^(svg|png)\//, "")
                                    font.pixelSize: 8
                                    color: "#888888"
                                    horizontalAlignment: Text.AlignHCenter
                                    elide: Text.ElideMiddle
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "ContactSheet"
        when: windowShown

        function test_sheet() {
            wait(500);
            grabImage(sheet).save(root.outputFile);
        }
    }
}
