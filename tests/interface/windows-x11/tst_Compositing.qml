import QtQuick
import QtTest
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext
import "../windows"
import "../windows/ProgramWindows.js" as ProgramWindows

// The translucent windows on an X server with a plain window manager, as the whole
// screen shows them: without a compositing manager nothing of them may turn the desktop
// black, and the desktop around them stays as it is; with one they keep their alpha, and
// the distance reminder dims the screen.
TestCase {
    id: testCase

    readonly property color desktopColour: "#5a8f3c"
    property var mainWindow: null

    name: "Compositing"
    when: windowShown

    function initTestCase() {
        verify(TestDesktop.startWindowManager(), "openbox manages the screen");
    }

    function init() {
        desktop.useMonitor(0);
        SereloController.cancelSerelo();
        wallpaper.show();
        wallpaper.raise();
        try {
            tryVerify(() => TestDesktop.inspectScreen(Qt.rect(0, 0, 0, 0), testCase.desktopColour, []).outside === 0, 5000, "the desktop fills the screen");
        } finally {
            TestDesktop.saveScreen(Screenshots.path("Compositing-desktop"));
        }
        TestProgram.useAsMainWindow(wallpaper);
    }

    function cleanup() {
        FloatingWindow.close();
        SelectWindow.close();
        ProgramWindows.dismiss(testCase, [ReminderWindow]);
        if (mainWindow) {
            mainWindow.destroy();
            mainWindow = null;
        }
        TestProgram.useAsMainWindow(null);
        SereloController.cancelSerelo();
    }

    function cleanupTestCase() {
        TestDesktop.stopCompositor();
    }

    function useCompositor(on) {
        if (on === TestDesktop.compositing)
            return;
        if (on)
            verify(TestDesktop.startCompositor(), "the compositing manager starts");
        else
            TestDesktop.stopCompositor();
        tryCompare(TestDesktop, "compositing", on, 10000, "the program sees the compositing manager come or go");
    }

    function shotName(window, name, compositor) {
        return Screenshots.path("Compositing-" + window + "-" + name + "-" + (compositor ? "composited" : "plain") + "-" + SystemContext.currentTheme);
    }

    // The screen once the window shows its content there; the X server shows a frame a
    // moment after it is drawn.
    function screenWhen(window, box, points, file, shown) {
        let seen;
        Screenshots.requestFrame(window.contentItem);
        // The picture is of the last look, whether it showed what was awaited or not.
        try {
            tryVerify(() => {
                    seen = TestDesktop.inspectScreen(typeof box === "function" ? box() : box, testCase.desktopColour, points);
                    return shown(seen);
                }, 10000, "the window shows on the screen as it should");
        } finally {
            TestDesktop.saveScreen(file);
        }
        return seen;
    }

    // The desktop's colour under black at 30 %.
    function dimmed(colour) {
        const c = Qt.color(colour);
        return Qt.rgba(c.r * 0.7, c.g * 0.7, c.b * 0.7, 1);
    }

    function near(colourName, expected) {
        const c = Qt.color(colourName);
        const tolerance = 2 / 255;
        return Math.abs(c.r - expected.r) <= tolerance && Math.abs(c.g - expected.g) <= tolerance && Math.abs(c.b - expected.b) <= tolerance;
    }

    function withAndWithoutCompositor(rows) {
        const table = [];
        for (const compositor of [false, true]) {
            for (const row of rows)
                table.push(Object.assign({}, row, {
                            "tag": row.tag + (compositor ? " composited" : " plain"),
                            "compositor": compositor
                        }));
        }
        return table;
    }

    function test_reminderCoversOnlyItsBox_data() {
        return withAndWithoutCompositor(["fiveMinReminder", "oneMinReminder", "fiveSecCountdown", "breakReminder", "distanceReminder", "lowLightReminder", "openDistanceReminder", "openLowLightReminder", "openLD"].map(state => ({
                        "tag": state,
                        "state": state
                    })));
    }

    function test_reminderCoversOnlyItsBox(data) {
        useCompositor(data.compositor);
        ReminderWindow.open(data.state);
        // In full view: risen and faded in.
        TestClock.advance(1500, 50);
        const content = findChild(ReminderWindow.contentItem, "reminderContent");
        // Whole pixels around a box that may lie at half a pixel, once the window has its
        // size and the box its place.
        const box = () => {
            const corner = content.mapToGlobal(0, 0);
            return Qt.rect(Math.floor(corner.x) - 1, Math.floor(corner.y) - 1, Math.ceil(content.width) + 2, Math.ceil(content.height) + 2);
        };
        const dims = data.compositor && data.state === "distanceReminder";
        // Around the reminder the desktop as it is, or dimmed as a whole.
        const seen = screenWhen(ReminderWindow, box, [], shotName("ReminderWindow", data.state, data.compositor), seen => seen.inside > 0 && (dims ? near(seen.outsideColour, dimmed(desktopColour)) : seen.outside === 0));
        compare(seen.black, 0, "no black pixel around the reminder");
        compare(TestDesktop.hasMask(ReminderWindow), !data.compositor, "cut to its box only without compositing");
    }

    function test_badgeKeepsItsRoundedOutline_data() {
        return withAndWithoutCompositor([{
                    "tag": "at rest",
                    "hovered": false
                }, {
                    "tag": "with its close button",
                    "hovered": true
                }]);
    }

    function test_badgeKeepsItsRoundedOutline(data) {
        useCompositor(data.compositor);
        SystemContext.floatingWindowEnable = true;
        FloatingWindow.isShowWindow = true;
        SystemContext.startCountDownTime = 1800000;
        SereloController.countDownTime = 1800000;
        SereloController.startSerelo();
        FloatingWindow.open();
        tryVerify(() => FloatingWindow.visible);
        const x = FloatingWindow.x;
        const y = FloatingWindow.y;
        if (data.hovered)
            verify(TestDesktop.xdotool(["mousemove", x + 50, y + 30]));
        else
            verify(TestDesktop.xdotool(["mousemove", 10, 10]));
        const button = findChild(FloatingWindow.contentItem, "closeButton");
        tryCompare(button, "visible", data.hovered);
        // The corners of the window lie outside the rounded face; the top right also
        // outside the close button.
        const corners = [Qt.point(x, y + 48), Qt.point(x + 99, y + 48), Qt.point(x + 99, y)];
        if (!data.hovered)
            corners.push(Qt.point(x, y));
        const box = Qt.rect(x, y, 100, 49);
        const seen = screenWhen(FloatingWindow, box, corners, shotName("FloatingWindow", data.hovered ? "hovered" : "rest", data.compositor), seen => seen.inside > 0 && seen.samples.every(sample => sample === testCase.desktopColour.toString()));
        compare(seen.outside, 0);
        compare(seen.black, 0);
        compare(TestDesktop.hasMask(FloatingWindow), !data.compositor);
    }

    function test_selectFrameIsOnlyItsBorder_data() {
        return withAndWithoutCompositor([{
                    "tag": "first monitor"
                }]);
    }

    function test_selectFrameIsOnlyItsBorder(data) {
        useCompositor(data.compositor);
        SelectWindow.open(0);
        // Inside the 10 px border lies the desktop.
        const inner = Qt.rect(10, 10, 1900, 1060);
        const seen = screenWhen(SelectWindow, inner, [], shotName("SelectWindow", "open", data.compositor), seen => seen.outside > 0 && seen.inside === 0);
        compare(seen.black, 0);
    }

    function test_mainWindowKeepsItsRoundedCorners_data() {
        return withAndWithoutCompositor([{
                    "tag": "licence"
                }]);
    }

    function test_mainWindowKeepsItsRoundedCorners(data) {
        useCompositor(data.compositor);
        // The licence comes first and nothing else starts.
        SystemContext.removeSetting("eulaVersion");
        const component = Qt.createComponent("qrc:/qml/Serelo/main.qml");
        compare(component.status, Component.Ready, component.errorString());
        mainWindow = component.createObject(null);
        verify(mainWindow);
        mainWindow.raise();
        tryVerify(() => mainWindow.x > 0 || mainWindow.y > 0);
        const x = mainWindow.x;
        const y = mainWindow.y;
        const right = x + mainWindow.width - 1;
        const bottom = y + mainWindow.height - 1;
        const corners = [Qt.point(x, y), Qt.point(right, y), Qt.point(x, bottom), Qt.point(right, bottom)];
        const box = Qt.rect(x, y, mainWindow.width, mainWindow.height);
        const seen = screenWhen(mainWindow, box, corners, shotName("MainWindow", "licence", data.compositor), seen => seen.inside > 0 && seen.samples.every(sample => sample === testCase.desktopColour.toString()));
        compare(seen.outside, 0);
        compare(seen.black, 0);
        compare(TestDesktop.hasMask(mainWindow), !data.compositor);
    }

    Desktop {
        id: desktop

        testCase: testCase
    }

    // The user's desktop: one colour from edge to edge.
    Window {
        id: wallpaper

        x: 0
        y: 0
        width: 1920
        height: 1080
        flags: Qt.Window | Qt.FramelessWindowHint
        color: testCase.desktopColour
    }
}
