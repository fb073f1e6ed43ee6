import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The dialogs' secondary button: a frame and a text in the primary colour. Hidden
// while it has no text.
GeneralButton {
    height: 36
    radius: 18
    textSize: 15
    visible: text !== ""
    border.visible: true
    color: StateColor {
        enabled: "transparent"
    }
    borderColor: StateColor {
        enabled: Theme.primaryColorVariant500
        hovered: Theme.primaryColorVariant600
        disabled: Theme.primaryColorVariant500Opacity20
    }
    textColor: StateColor {
        enabled: Theme.primaryColorVariant500
        hovered: Theme.primaryColorVariant600
        disabled: Theme.primaryColorVariant500Opacity20
    }
}
