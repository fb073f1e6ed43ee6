import QtQuick
import Serelo.Controls 1.0

// The dialogs' main button: filled, with a white text. Hidden while it has no text.
GeneralButton {
    height: 36
    radius: 18
    textSize: 15
    visible: text !== ""
}
