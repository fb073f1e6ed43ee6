import QtQuick
import QtQuick.Templates as T

// A thin bar that shows only while the view scrolls and there is more to see.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Vertical ? width / height : height / width

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 6 : 2
        implicitHeight: control.interactive ? 6 : 2
        radius: Math.min(width, height) / 2
        color: control.pressed ? control.palette.dark : control.palette.mid
        opacity: 0

        states: State {
            name: "active"
            when: control.active && control.size < 1.0
            PropertyChanges {
                control.contentItem.opacity: 0.75
            }
        }

        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation {
                    duration: 450
                }
                NumberAnimation {
                    target: control.contentItem
                    property: "opacity"
                    duration: 200
                    to: 0
                }
            }
        }
    }
}
