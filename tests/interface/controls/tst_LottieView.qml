import QtQuick
import QtTest
import PellixLottie 2.0
import SystemContext 1.0
import Serelo.Controls 1.0
import SereluxTest 1.0

// An animation of the interface plays on and on, stretched over its item, from the
// theme's and language's variant of its file.
TestCase {
    id: test

    name: "LottieView"
    width: 200
    height: 200
    // Test cases are hidden items unless told otherwise; these show what they test.
    visible: true
    when: windowShown

    Component {
        id: view

        LottieView {
            width: 120
            height: 60
        }
    }

    function test_playsTheFileItIsGiven() {
        const file = Qt.resolvedUrl("../../lottie/data/halves.json")
        const animation = createTemporaryObject(view, test, { originSource: file })
        compare(animation.source, SystemContext.urlSelect(file))
        compare(animation.loops, LottieAnimation.Infinite)
        compare(animation.fillMode, LottieAnimation.Stretch)
        verify(animation.running)
        tryCompare(animation, "status", LottieAnimation.Ready)
        compare(animation.playbackState, LottieAnimation.PlayingState)
        Screenshots.requestFrame(animation)
        waitForRendering(animation)
        grabImage(animation).save(Screenshots.path("LottieView"))
    }

    function test_sourceSetDirectlyWins() {
        const file = Qt.resolvedUrl("../../lottie/data/halves.json")
        const animation = createTemporaryObject(view, test, { originSource: "qrc:/no/such.json", source: file })
        compare(animation.source, file)
        tryCompare(animation, "status", LottieAnimation.Ready)
    }
}
