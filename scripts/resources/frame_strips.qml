import QtQuick
import QtTest
import PellixLottie 2.0

// One row per animation: eight frames from its start to its end, played through the
// program's own Lottie element, on the background the animation is shown on.
Item {
    id: root

    readonly property string lottieRoot: stripLottieRoot
    readonly property var files: stripFiles.split(",")
    readonly property int framesPerRow: 8

    width: 1400
    height: column.height

    Rectangle {
        id: sheet

        width: root.width
        height: column.height
        color: "#f8fffc"

        Column {
            id: column

            padding: 16
            spacing: 12

            Repeater {
                model: root.files

                delegate: Rectangle {
                    id: row

                    required property string modelData
                    readonly property bool dark: modelData.startsWith("+Dark/")
                    readonly property bool lockScreen: modelData.startsWith("screenlock") || modelData.startsWith("nonsupport")
                    readonly property real cell: Math.min(160, (root.width - 60) / root.framesPerRow - 8)

                    width: root.width - 32
                    height: cell + 26
                    radius: 8
                    color: dark ? "#08131b" : lockScreen ? "#8ecdda" : "#e4faf1"

                    Text {
                        x: 8
                        y: 4
                        text: row.modelData
                        font.pixelSize: 11
                        color: row.dark ? "#91bbe1" : "#125c43"
                    }

                    Row {
                        x: 8
                        y: 20
                        spacing: 8

                        Repeater {
                            model: root.framesPerRow

                            delegate: Item {
                                required property int index

                                width: row.cell
                                height: row.cell

                                Rectangle {
                                    anchors.fill: lottie
                                    color: "transparent"
                                    border.color: "#3324ba87"
                                }

                                LottieAnimation {
                                    id: lottie

                                    readonly property real aspect: implicitWidth > 0 ? implicitHeight / implicitWidth : 1

                                    anchors.centerIn: parent
                                    width: aspect <= 1 ? parent.width : parent.height / aspect
                                    height: aspect <= 1 ? parent.width * aspect : parent.height
                                    running: false
                                    source: root.lottieRoot + row.modelData
                                    onStatusChanged: {
                                        if (status === LottieAnimation.Ready)
                                            seek(Math.min(duration - 1, index * duration / (root.framesPerRow - 1)));
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "FrameStrips"
        when: windowShown

        function test_strips() {
            wait(1500);
            grabImage(sheet).save(stripOutput);
        }
    }
}
