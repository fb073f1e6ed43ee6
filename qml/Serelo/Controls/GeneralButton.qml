import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Theme 1.0

// The interface's button: a rounded face with a text or an image, each coloured or
// chosen by the button's state (disabled, pressed, hovered, checked, else enabled).
AbstractButton {
    id: control

    property real radius: 15
    // A frame around the face, shown by hosts that want one.
    property alias border: frame
    property StateColor borderColor: StateColor {
        enabled: Theme.generalButtonNorColor
        hovered: Theme.generalButtonHoverColor
        disabled: Theme.generalButtonDisableColor
    }
    property StateColor color: StateColor {
        enabled: Theme.generalButtonNorColor
        hovered: Theme.generalButtonHoverColor
        disabled: Theme.generalButtonDisableColor
    }
    property int textSize: 18
    property bool textBold: true
    property StateColor textColor: StateColor {
        enabled: Theme.neutralColorVariant000
    }
    // Images by state; without it, `source` is shown in every state.
    property StateSource stateSource: null
    property url source: ""
    readonly property alias imageStatus: image.status
    property bool imageAsynchronous: false
    property real imageWidth: width
    property real imageHeight: height
    property bool toolTipVisible: hovered && toolTipText !== ""
    property string toolTipText
    // The text's width on one line, whatever width the host gives the button.
    readonly property real labelContentWidth: label.implicitWidth

    hoverEnabled: true
    activeFocusOnTab: false
    onClicked: forceActiveFocus()

    background: Rectangle {
        objectName: "face"
        radius: control.radius
        color: control.color.pick(control)

        Rectangle {
            id: frame

            anchors.fill: parent
            visible: false
            radius: control.radius
            color: "transparent"
            border.width: 2
            border.color: control.borderColor.pick(control)
        }

        Image {
            id: image

            objectName: "image"
            anchors.centerIn: parent
            width: control.imageWidth
            height: control.imageHeight
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width, height)
            asynchronous: control.imageAsynchronous
            source: control.stateSource ? control.stateSource.pick(control) : control.source
        }
    }

    contentItem: GeneralLabel {
        id: label

        text: control.text
        color: control.textColor.pick(control)
        font.pixelSize: control.textSize
        font.bold: control.textBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    GeneralToolTip {
        visible: control.toolTipVisible
        text: control.toolTipText
    }
}
