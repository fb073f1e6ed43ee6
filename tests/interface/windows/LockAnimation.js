.pragma library
.import PellixLottie 2.0 as Pellix

// The lock's animation plays on the real clock, not the test clock: a picture taken at
// once shows the character before it has grown in. Waits for its first frames when it
// plays at all.
function waitForFirstFrames(test, lockContent, animationsOn) {
    const animation = test.findChild(lockContent, "beginningAnimation")
    if (!animation || !animation.visible || !animationsOn)
        return
    test.tryCompare(animation, "status", Pellix.LottieAnimation.Ready)
    test.wait(800)
}
