import QtQuick
import PellixLottie 2.0
import SystemContext 1.0

// An endlessly playing animation of the resources, in the variant for the user's
// theme and language when there is one. Setting `source` directly skips that choice.
LottieAnimation {
    property url originSource

    loops: LottieAnimation.Infinite
    running: true
    fillMode: LottieAnimation.Stretch
    source: SystemContext.urlSelect(originSource)
}
