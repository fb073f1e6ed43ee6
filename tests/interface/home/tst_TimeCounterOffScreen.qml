import QtQuick
import QtTest
import Serelo
import Serelo.Common
import SereluxTest
import SystemContext

// The countdown on the home screen while its window is off the screen: hidden in the
// tray or minimised, the window's digits stand still as the timer runs, and they show
// the time again as soon as the window returns.
TestCase {
    id: testCase

    name: "TimeCounterOffScreen"
    when: windowShown

    HomeWorld {
        id: world

        testCase: testCase
    }

    Component {
        id: windowComponent

        Window {
            property alias section: section

            width: 320
            height: 168

            TimeCounterSection {
                id: section

                anchors.fill: parent
            }
        }
    }

    SignalSpy {
        id: digitChanges

        signalName: "textChanged"
    }

    SignalSpy {
        id: valueChanges

        signalName: "valueChanged"
    }

    function init() {
        SereloController.cancelSerelo();
        SystemContext.currentSereloMode = SystemContext.BreakReminder;
        SystemContext.countDownLoopCount = 0;
        SystemContext.startCountDownTime = 1800000;
        SereloController.countDownTime = 1800000;
        world.clear();
    }

    function cleanup() {
        digitChanges.target = null;
        valueChanges.target = null;
        SereloController.cancelSerelo();
    }

    // The spin box's digits: minutes, the colon and seconds.
    function digits(spinBox) {
        const row = spinBox.contentItem;
        return row.children[0].text + row.children[1].text + row.children[2].text;
    }

    function test_digitsWaitForTheWindow_data() {
        return [{
                "tag": "hidden",
                "minimised": false
            }, {
                "tag": "minimised",
                "minimised": true
            }];
    }

    function test_digitsWaitForTheWindow(data) {
        const window = createTemporaryObject(windowComponent, testCase);
        window.show();
        tryVerify(() => window.visibility === Window.Windowed);
        const spinBox = findChild(window.section, "spinBox");
        verify(spinBox);
        SereloController.startSerelo();
        TestClock.advance(1000, 1000);
        compare(digits(spinBox), "29:59");
        compare(spinBox.value, 1799000);

        if (data.minimised)
            window.showMinimized();
        else
            window.hide();
        tryVerify(() => window.visibility === (data.minimised ? Window.Minimized : Window.Hidden));
        digitChanges.target = spinBox.contentItem.children[2];
        digitChanges.clear();
        valueChanges.target = spinBox;
        valueChanges.clear();
        TestClock.advance(5000, 1000);
        compare(SereloController.displayCountDownTime, "29:54");
        compare(digitChanges.count, 0);
        compare(valueChanges.count, 0);

        window.showNormal();
        tryVerify(() => window.visibility === Window.Windowed);
        compare(digits(spinBox), "29:54");
        compare(spinBox.value, 1794000);
        TestClock.advance(1000, 1000);
        compare(digits(spinBox), "29:53");
    }
}
