import QtQuick
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// The paused countdown over the whole screen: the time left and the button that
// resumes it.
Item {
    id: view

    signal close

    function resume() {
        SereloDataCollection.sereloControl(SereloDataCollection.TIMER_RESUME, "", "fullscreen", String(SystemContext.currentSereloMode));
        SereloController.startSerelo();
        close();
    }

    DesignCanvas {
        id: canvas

        Image {
            objectName: "pauseImage"
            x: canvas.landscape ? 380 : (canvas.width - width) / 2
            y: canvas.landscape ? 390 : 470
            width: 300
            height: 300
            sourceSize: Qt.size(width, height)
            visible: Context.isAnimation
            source: "qrc:/image/svg/pause_ip.svg"
        }

        Column {
            objectName: "textColumn"
            x: canvas.landscape && Context.isAnimation ? 740 : (canvas.width - width) / 2
            y: canvas.landscape ? 390 : 810
            spacing: 40

            GeneralLabel {
                anchors.horizontalCenter: canvas.landscape && Context.isAnimation ? undefined : parent.horizontalCenter
                width: canvas.landscape ? 800 : 940
                height: 110
                text: qsTr("Timer is paused.")
                color: Theme.neutralColorVariant000
                font.pixelSize: 80
                // One line in every language: a longer one is drawn smaller.
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 40
                horizontalAlignment: canvas.landscape && Context.isAnimation ? Text.AlignLeft : Text.AlignHCenter
            }

            Row {
                anchors.horizontalCenter: canvas.landscape && Context.isAnimation ? undefined : parent.horizontalCenter
                height: 150
                spacing: 48

                GeneralLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 458
                    text: SereloController.displayCountDownTime
                    color: Theme.neutralColorVariant000
                    font.pixelSize: 150
                    wrapMode: Text.NoWrap
                }

                GeneralButton {
                    objectName: "resumeButton"
                    width: 150
                    height: 150
                    color: StateColor {
                        enabled: "transparent"
                    }
                    stateSource: StateSource {
                        source: "qrc:/image/svg/btn_play_nor.svg"
                        sourcePressed: "qrc:/image/svg/btn_pause_nor.svg"
                    }
                    onClicked: view.resume()
                }
            }
        }
    }
}
