import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Theme 1.0

// A licence or privacy text as the consent pages show it: read-only rich text, or a short
// note of what the program collects when the shipped text could not be read.
TextArea {
    property string contents
    // A bold line after the text, in the colour the theme gives it; none when empty.
    property string closingLine
    readonly property string body: contents !== "" ? contents
                                                   : qsTr("Corvane hopes to bring you the best user experience. Therefore, this software will collect specific data and transfer it to understand ")

    readOnly: true
    wrapMode: Text.WordWrap
    textFormat: Text.AutoText
    topPadding: 20
    leftPadding: 10
    rightPadding: 10
    background: null
    color: Theme.primaryColorVariant650
    font.family: Config.sereluxFont
    font.pixelSize: 14
    // Joined, not filled in with arg(): the text may hold "%1" of its own.
    text: closingLine === "" ? body
                             : body + "<br><b><font color=\"" + Theme.disclaimerFinalLabelColor + "\">" + closingLine + "</font></b>"
}
