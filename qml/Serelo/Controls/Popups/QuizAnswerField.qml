import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// Where the user types the answer of the multiplication: one to three digits, and Enter
// submits. A validator keeps other text out; an input mask would also hold back Enter
// on Qt 6.4 while the field is not full. After a wrong answer the field shows the
// answer in the error colour and takes no input until it is reset.
Rectangle {
    id: field

    property alias text: input.text

    signal accepted

    function reset() {
        input.clear()
        state = "ready"
        input.forceActiveFocus()
    }

    width: 100
    height: 56
    radius: 10
    color: Theme.neutralColorVariant000
    enabled: state === "ready"
    state: "ready"

    TextInput {
        id: input

        objectName: "answer"
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        color: field.state === "incorrect" ? Theme.answerIncorrectColor : Theme.neutralColorVariant1000
        font.family: Config.sereluxFont
        font.pixelSize: 30
        font.bold: true
        maximumLength: 3
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]{1,3}/
        }
        onAccepted: field.accepted()

        cursorDelegate: Rectangle {
            id: cursor

            property bool lit: true

            width: 3
            color: input.color
            visible: input.activeFocus && lit

            Timer {
                interval: 500
                repeat: true
                running: input.activeFocus
                onRunningChanged: cursor.lit = true
                onTriggered: cursor.lit = !cursor.lit
            }
        }
    }

    states: [
        State {
            name: "ready"
        },
        State {
            name: "incorrect"
        }
    ]
}
