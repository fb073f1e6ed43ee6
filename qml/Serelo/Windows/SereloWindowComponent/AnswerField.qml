import QtQuick
import Serelo.Common 1.0
import Serelo.Theme 1.0

// The quiz's answer: up to three digits. A wrong answer shows in the warning colour and
// blocks typing until the view clears the field.
Rectangle {
    id: field

    property alias text: input.text
    property alias input: input

    signal accepted

    width: 130
    height: 60
    radius: 5
    color: Theme.neutralColorVariant000
    state: "ready"
    states: [
        State {
            name: "ready"
        },
        State {
            name: "incorrect"

            PropertyChanges {
                target: input
                color: Theme.answerIncorrectColor
                enabled: false
            }
        }
    ]

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.family: Config.sereluxFont
        font.pixelSize: 40
        color: Theme.primaryColorVariant500
        selectionColor: Theme.primaryColorVariant500
        // One to three digits, so that Enter takes every answer from 4 to 144; an
        // input mask would hold back Enter until all three places were filled.
        maximumLength: 3
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]{1,3}/
        }
        onAccepted: field.accepted()
        cursorDelegate: Rectangle {
            width: 2
            color: input.color
            visible: input.activeFocus

            SequentialAnimation on opacity  {
                running: input.activeFocus
                loops: Animation.Infinite

                PropertyAction {
                    value: 0
                }
                PauseAnimation {
                    duration: 500
                }
                PropertyAction {
                    value: 1
                }
                PauseAnimation {
                    duration: 500
                }
            }
        }
    }
}
