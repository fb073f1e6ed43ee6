import QtQuick
import QtQuick.Controls
import Serelo.Theme 1.0

CheckBox {
    id: control

    font.pixelSize: 15
    spacing: 10
    leftPadding: 0
    hoverEnabled: true

    indicator: Rectangle {
        objectName: "indicator"
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 30
        implicitHeight: 30
        radius: 10
        color: !control.enabled ? Theme.checkButtonDisableColor
                                : control.hovered ? Theme.checkButtonHoverColor : Theme.checkButtonColor

        Image {
            objectName: "checkMark"
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            visible: control.checked
            source: control.enabled ? "qrc:/image/svg/icon_colormode_check.svg"
                                    : "qrc:/image/svg/icon_colormode_check_dis.svg"
        }
    }

    contentItem: GeneralLabel {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        color: Theme.primaryColorVariant650
        font.pixelSize: control.font.pixelSize
        lineHeight: 16
        lineHeightMode: Text.FixedHeight
        verticalAlignment: Text.AlignVCenter
    }
}
