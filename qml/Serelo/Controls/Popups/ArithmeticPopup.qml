import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// Asks for the product of the quiz before the timer may stop. A wrong answer holds the
// field for a second and then clears it; a right one, given here or anywhere else,
// closes the dialog, and so does the start of the break.
TwoButtonPopup {
    id: popup

    property string text
    property string submitText

    function submitAnswer() {
        // Empty text converts to 0, which is never an answer.
        const value = Number(answer.text)
        const correct = SereloQuiz.verifyAnswer(value)
        SereloDataCollection.sereloControl(SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, correct ? "correct" : "wrong",
                                           "mainwindow", SystemContext.currentSereloMode)
        if (correct) {
            SereloQuiz.submit(value)
            close()
            return
        }
        answer.state = "incorrect"
        SystemContext.postUniqueLater(popup, "clearInputText", 1000, () => answer.reset())
    }

    autoClose: false
    buttonStyle: "central"
    centralButtonWidth: 94
    centralButtonText: submitText
    centralButtonEnable: answer.enabled
    closePolicy: Popup.NoAutoClose
    onAboutToShow: answer.state = "ready"
    onCentralButtonClicked: submitAnswer()

    Connections {
        function onSubmitted(result) {
            if (result)
                popup.close()
        }

        target: SereloQuiz
    }

    Connections {
        function onCountDownCompleted(status) {
            if (status === "fiveSecCountdown")
                popup.close()
        }

        target: SereloController
    }

    Column {
        y: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        GeneralLabel {
            objectName: "message"
            width: 200
            height: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: popup.text
            color: Theme.neutralColorVariant600
            font.pixelSize: 16
            lineHeight: 20
            lineHeightMode: Text.FixedHeight
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        GeneralLabel {
            objectName: "question"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("%1 x %2 = ?").arg(SereloQuiz.operandLeft).arg(SereloQuiz.operandRight)
            color: Theme.primaryColorVariant750
            font.pixelSize: 18
            font.bold: true
        }

        QuizAnswerField {
            id: answer

            anchors.horizontalCenter: parent.horizontalCenter
            onAccepted: popup.submitAnswer()
        }
    }
}
