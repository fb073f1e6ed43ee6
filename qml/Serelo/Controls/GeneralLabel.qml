import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0

// Every text of the interface, in the family of the user's language.
Label {
    color: "#778b83"
    font.family: Config.sereluxFont
    font.pixelSize: 16
    wrapMode: Text.WordWrap
}
