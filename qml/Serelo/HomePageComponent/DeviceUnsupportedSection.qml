import QtQuick
import QtQuick.Controls
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0
import SereloDataCollection 1.0
import SystemContext 1.0

// In place of the quick settings for a monitor the program cannot drive: a banner for
// the maker's own monitors that, under the pointer, plays a short tour of what they
// offer, and leads to the maker's page about them.
AbstractButton {
    id: section

    // The maker's page about its monitors for eye comfort; each installation's
    // environment file names it.
    readonly property string solutionsPage: SystemContext.env("web.serelosolutions", "")

    width: 280
    height: 212
    hoverEnabled: true
    onHoveredChanged: {
        if (hovered) {
            tour.start();
            captionSequence.restart();
        } else {
            tour.stop();
            captionSequence.stop();
        }
    }
    onClicked: {
        SereloDataCollection.monitorFunction(SereloDataCollection.CHECKOUT_SERELOSOLUTIONS);
        if (solutionsPage !== "")
            Qt.openUrlExternally(solutionsPage);
    }

    background: Rectangle {
        radius: 20
        color: Theme.primaryColorVariant500
    }

    contentItem: Item {
        Image {
            objectName: "banner"
            anchors.centerIn: parent
            width: 260
            height: 192
            visible: !section.hovered
            sourceSize: Qt.size(width, height)
            source: "qrc:/image/png/serelo_banner.png"
        }

        LottieView {
            id: tour

            objectName: "tour"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 200
            height: 140
            visible: section.hovered
            loops: 1
            running: false
            originSource: "qrc:/image/lottie/nonsupport_device.json"
        }

        GeneralLabel {
            id: caption

            objectName: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: tour.bottom
            anchors.topMargin: 10
            width: 250
            height: 18
            visible: section.hovered
            text: qsTr("Lumidapt")
            color: Theme.neutralColorVariant000
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
    }

    // One pass per hover: each feature's name stays a while and hands over to the next
    // by fading out and in.
    SequentialAnimation {
        id: captionSequence

        PropertyAction {
            target: caption
            property: "text"
            value: qsTr("Lumidapt")
        }
        PropertyAction {
            target: caption
            property: "opacity"
            value: 1
        }
        PauseAnimation {
            duration: 7000
        }
        CaptionFade {
            target: caption
            to: 0
        }
        PropertyAction {
            target: caption
            property: "text"
            value: qsTr("Low Blue Light")
        }
        CaptionFade {
            target: caption
            to: 1
        }
        PauseAnimation {
            duration: 6000
        }
        CaptionFade {
            target: caption
            to: 0
        }
        PropertyAction {
            target: caption
            property: "text"
            value: qsTr("Color weakness mode")
        }
        CaptionFade {
            target: caption
            to: 1
        }
        PauseAnimation {
            duration: 6000
        }
        CaptionFade {
            target: caption
            to: 0
        }
        PropertyAction {
            target: caption
            property: "text"
            value: qsTr("Lumidapt")
        }
        CaptionFade {
            target: caption
            to: 1
        }
    }
}
