import QtQuick
import PellixLottie 2.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0
import "../JavaScript/ScreenGeometry.js" as ScreenGeometry

// The forced break, the lock and the stop-timer lock: a band of colour rises over the
// screen, then the message, the break's progress and the way out, a multiplication to
// solve. Its state ("cancelTimer", "tenMinBreak", "monitorLock") is the window's.
FocusScope {
    id: view

    property url animationBeginningSource
    property url animationLoopSource
    property color backgroundColor
    // The band has covered the screen and the content shows.
    property bool contentShown: false
    // A break or a lock offers "Unlock" first; the stop-timer lock asks at once.
    property bool unlockPressed: false
    readonly property string buttonState: state === "cancelTimer" || unlockPressed ? "submit" : "unlock"
    readonly property int screenHeight: ScreenGeometry.of(ScreenGeometry.screenOf(SystemContext.currentMonitorModel)).height

    signal close
    signal requestFocus

    function stopAnimation() {
        for (const animation of [beginning, loop]) {
            if (animation.playbackState !== LottieAnimation.StoppedState)
                animation.stop();
        }
    }

    function reveal() {
        contentShown = true;
        requestFocus();
    }

    // Seconds of the break left and in all, as the usage record has them.
    function breakTimeText() {
        return Math.round(SereloController.breakRemainingTime / 1000) + " / " + Math.round(SereloController.breakTotalTime / 1000);
    }

    function unlock() {
        SereloDataCollection.sereloControl(SereloDataCollection.FORCEBREAK_UNBLOCK, "", "", "", breakTimeText());
        unlockPressed = true;
        requestFocus();
        answer.input.forceActiveFocus();
    }

    function submitAnswer() {
        // A numeric conversion, so an empty field is 0 and wrong.
        const value = Number(answer.text);
        const mode = String(SystemContext.currentSereloMode);
        if (SereloQuiz.verifyAnswer(value)) {
            SereloDataCollection.sereloControl(SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, "correct", "fullscreen", mode);
            SereloQuiz.submit(value);
            close();
            return;
        }
        SereloDataCollection.sereloControl(SereloDataCollection.TIMER_STOP_SUBMIT_ANSWER, "wrong", "fullscreen", mode);
        answer.state = "incorrect";
        SystemContext.postUniqueLater(view, "clearInputText", 1000, () => view.clearAnswer());
    }

    function clearAnswer() {
        answer.text = "";
        answer.state = "ready";
        answer.input.forceActiveFocus();
    }

    Rectangle {
        id: band

        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: view.backgroundColor

        NumberAnimation on height  {
            to: view.screenHeight + 1
            duration: 1000
            easing.type: Easing.InOutQuad
            onFinished: view.reveal()
        }
    }

    // The break's progress: a bar along the top that shrinks as the break runs out.
    Rectangle {
        objectName: "breakBar"
        anchors.top: parent.top
        anchors.right: parent.right
        visible: view.contentShown && view.state === "tenMinBreak"
        width: view.width * SereloController.breakRemainingTime / SereloController.breakTotalTime
        height: 36
        color: Theme.primaryColorVariant500

        GeneralLabel {
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            width: 62
            text: SereloController.displayCountDownTime
            color: Theme.neutralColorVariant000
            font.pixelSize: 20
            wrapMode: Text.NoWrap
        }
    }

    DesignCanvas {
        id: canvas

        visible: view.contentShown

        Item {
            objectName: "animationArea"
            x: canvas.landscape ? 100 : (canvas.width - width) / 2
            y: canvas.landscape ? 315 : 282
            width: 450
            height: 450
            visible: Context.isAnimation

            LottieView {
                id: beginning

                property bool done: false

                objectName: "beginningAnimation"

                anchors.fill: parent
                source: view.animationBeginningSource
                loops: 1
                running: view.contentShown && Context.isAnimation
                visible: !done
                onFinished: done = Context.isAnimation
            }

            LottieView {
                id: loop

                anchors.fill: parent
                source: view.animationLoopSource
                visible: beginning.done
                running: visible
            }
        }

        Column {
            objectName: "textColumn"
            x: canvas.landscape ? (Context.isAnimation ? 610 : 355) : (canvas.width - width) / 2
            y: canvas.landscape ? (view.buttonState === "submit" ? 386 : 466) : 762
            width: canvas.landscape ? 1210 : 800
            spacing: 30

            GeneralLabel {
                width: parent.width
                // The scripts whose lines are taller get the height they need.
                height: Math.max(canvas.landscape ? 82 : 164, implicitHeight)
                text: qsTr("Your eyes deserve a well-timed rest.")
                color: Theme.neutralColorVariant000
                font.pixelSize: 60
                horizontalAlignment: canvas.landscape ? Text.AlignLeft : Text.AlignHCenter
            }

            GeneralLabel {
                visible: view.buttonState === "submit"
                width: parent.width
                text: qsTr("To unlock, please enter the correct answer")
                color: Theme.neutralColorVariant000
                font.pixelSize: 30
                horizontalAlignment: canvas.landscape ? Text.AlignLeft : Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: canvas.landscape ? undefined : parent.horizontalCenter
                visible: view.buttonState === "submit"
                spacing: 30

                GeneralLabel {
                    objectName: "question"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%1 x %2 =").arg(SereloQuiz.operandLeft).arg(SereloQuiz.operandRight)
                    color: Theme.neutralColorVariant000
                    font.pixelSize: 40
                    wrapMode: Text.NoWrap
                }

                AnswerField {
                    id: answer

                    objectName: "answerField"
                    enabled: view.buttonState === "submit"
                    input.focus: true
                    onAccepted: view.submitAnswer()
                }
            }

            GeneralButton {
                objectName: "unlockButton"
                anchors.horizontalCenter: canvas.landscape ? undefined : parent.horizontalCenter
                // Wider where the language's word is longer.
                width: Math.max(94, labelContentWidth + 2 * radius)
                height: 36
                radius: 18
                textSize: 15
                text: view.buttonState === "submit" ? qsTr("Submit") : qsTr("Unlock")
                onClicked: view.buttonState === "submit" ? view.submitAnswer() : view.unlock()
            }
        }
    }
}
