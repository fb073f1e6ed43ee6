import QtQuick
import QtQuick.Controls

// The dialogs' number chooser: 20 px arrows above and below the value, which wraps at
// both ends. The host gives the shown value as the content.
SpinBox {
    id: control

    hoverEnabled: true
    padding: 0
    topPadding: up.indicator.height
    bottomPadding: down.indicator.height
    background: null
    editable: false
    // Qt 6.4 reaches for the indicators as soon as wrap is set, while they are still
    // being made, and leaves them half made; so it is set once they are complete.
    Component.onCompleted: wrap = true

    up.indicator: Image {
        x: (control.width - width) / 2
        width: 20
        height: 20
        rotation: 180
        sourceSize: Qt.size(width, height)
        source: control.up.hovered ? "qrc:/image/svg/btn_arrow_timmer_hover.svg" : "qrc:/image/svg/btn_arrow_timmer_nor.svg"
    }

    down.indicator: Image {
        x: (control.width - width) / 2
        y: control.height - height
        width: 20
        height: 20
        sourceSize: Qt.size(width, height)
        source: control.down.hovered ? "qrc:/image/svg/btn_arrow_timmer_hover.svg" : "qrc:/image/svg/btn_arrow_timmer_nor.svg"
    }
}
