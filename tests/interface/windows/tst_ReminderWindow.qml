import QtQuick
import QtTest
import Serelo.Common
import Serelo.Windows
import SereluxTest
import SystemContext
import "ProgramWindows.js" as ProgramWindows

// The reminder overlay: where it lies, which reminder wins, how long each shows, what it
// sounds like and that it reports its end.
TestCase {
    id: testCase

    readonly property string countdownSound: "qrc:/audio/sounds_timer_countdown.mp3"
    readonly property string reminderSound: "qrc:/audio/sounds_remind.mp3"

    name: "ReminderWindow"
    when: windowShown

    Desktop {
        id: desktop

        testCase: testCase
    }

    function closeWindow() {
        ProgramWindows.dismiss(testCase, [ReminderWindow]);
    }

    function init() {
        desktop.useMonitor(0);
        SystemContext.countdownSound = true;
        SystemContext.reminderSound = true;
        desktop.clear();
    }

    function cleanup() {
        closeWindow();
    }

    function test_liesOverTheCurrentMonitorsScreen_data() {
        return [{
                "tag": "first screen",
                "monitor": 0,
                "x": 0,
                "y": 0,
                "width": 1920,
                "height": 1081
            }, {
                "tag": "second screen",
                "monitor": 1,
                "x": 1920,
                "y": 0,
                "width": 2560,
                "height": 1441
            }];
    }

    function test_liesOverTheCurrentMonitorsScreen(data) {
        desktop.useMonitor(data.monitor);
        ReminderWindow.open("openLD");
        verify(ReminderWindow.visible);
        compare(Qt.rect(ReminderWindow.x, ReminderWindow.y, ReminderWindow.width, ReminderWindow.height), Qt.rect(data.x, data.y, data.width, data.height));
        compare(ReminderWindow.screen.name, data.monitor === 0 ? "DP-1" : "DP-2");
    }

    function test_theMoreUrgentReminderWins_data() {
        return [{
                "tag": "low light while the one-minute warning shows",
                "first": "oneMinReminder",
                "second": "lowLightReminder",
                "shown": "lowLightReminder",
                "kept": "oneMinReminder"
            }, {
                "tag": "final countdown over low light",
                "first": "lowLightReminder",
                "second": "fiveSecCountdown",
                "kept": "fiveSecCountdown"
            }, {
                "tag": "distance over low light",
                "first": "lowLightReminder",
                "second": "distanceReminder",
                "kept": "distanceReminder"
            }, {
                "tag": "low light under distance",
                "first": "distanceReminder",
                "second": "lowLightReminder",
                "kept": "distanceReminder"
            }, {
                "tag": "low light over a confirmation",
                "first": "openLD",
                "second": "lowLightReminder",
                "kept": "lowLightReminder"
            }, {
                "tag": "confirmation under low light",
                "first": "lowLightReminder",
                "second": "openDistanceReminder",
                "kept": "lowLightReminder"
            }, {
                "tag": "one confirmation replaces another",
                "first": "openLD",
                "second": "openLowLightReminder",
                "kept": "openLowLightReminder"
            }, {
                "tag": "break reminder over distance",
                "first": "distanceReminder",
                "second": "breakReminder",
                "kept": "breakReminder"
            }];
    }

    function test_theMoreUrgentReminderWins(data) {
        ReminderWindow.open(data.first);
        TestClock.advance(1000, 100);
        ReminderWindow.open(data.second);
        compare(ReminderWindow.state, data.kept);
        // A replaced reminder ends without a report of its own.
        compare(desktop.closedReminders, []);
    }

    // The same reminder again keeps showing and makes no second sound.
    function test_sameReminderAgainIsSilent() {
        ReminderWindow.open("distanceReminder");
        ReminderWindow.open("distanceReminder");
        compare(ReminderWindow.state, "distanceReminder");
        compare(desktop.sounds, [reminderSound]);
    }

    function test_eachReminderShowsForItsLength_data() {
        return [{
                "tag": "break reminder",
                "state": "breakReminder",
                "length": 11000
            }, {
                "tag": "distance",
                "state": "distanceReminder",
                "length": 6000
            }, {
                "tag": "low light",
                "state": "lowLightReminder",
                "length": 7500
            }, {
                "tag": "feature switched on",
                "state": "openLD",
                "length": 6000
            }];
    }

    function test_eachReminderShowsForItsLength(data) {
        ReminderWindow.open(data.state);
        TestClock.advance(data.length - 100, 20);
        compare(ReminderWindow.state, data.state);
        compare(desktop.closedReminders, []);
        TestClock.advance(200, 20);
        compare(ReminderWindow.state, "");
        compare(desktop.closedReminders, [data.state]);
        verify(!ReminderWindow.visible);
    }

    // The countdowns last as long as their animations, which play on the real clock.
    function test_countdownEndsWithItsAnimation() {
        const openedAt = Date.now();
        ReminderWindow.open("fiveSecCountdown");
        tryCompare(ReminderWindow, "state", "", 15000);
        verify(Date.now() - openedAt >= 7900, "shown for the animation's 7.96 s");
        compare(desktop.closedReminders, ["fiveSecCountdown"]);
    }

    function test_soundsFollowTheSettings_data() {
        return [{
                "tag": "countdown, on",
                "state": "oneMinReminder",
                "countdown": true,
                "reminder": false,
                "sounds": [countdownSound]
            }, {
                "tag": "countdown, off",
                "state": "oneMinReminder",
                "countdown": false,
                "reminder": true,
                "sounds": []
            }, {
                "tag": "break, on",
                "state": "breakReminder",
                "countdown": true,
                "reminder": false,
                "sounds": [countdownSound]
            }, {
                "tag": "low light, on",
                "state": "lowLightReminder",
                "countdown": false,
                "reminder": true,
                "sounds": [reminderSound]
            }, {
                "tag": "distance, off",
                "state": "distanceReminder",
                "countdown": true,
                "reminder": false,
                "sounds": []
            }, {
                "tag": "confirmation",
                "state": "openDistanceReminder",
                "countdown": true,
                "reminder": true,
                "sounds": []
            }];
    }

    function test_soundsFollowTheSettings(data) {
        SystemContext.countdownSound = data.countdown;
        SystemContext.reminderSound = data.reminder;
        ReminderWindow.open(data.state);
        compare(desktop.sounds, data.sounds);
    }

    // Dimmed even without sound.
    function test_distanceReminderDimsTheScreen() {
        SystemContext.reminderSound = false;
        ReminderWindow.open("distanceReminder");
        verify(Qt.colorEqual(ReminderWindow.color, "#4D000000"));
        ReminderWindow.open("openDistanceReminder");
        ReminderWindow.dismiss();
        ReminderWindow.open("lowLightReminder");
        verify(Qt.colorEqual(ReminderWindow.color, "transparent"));
    }

    // A reminder that comes while the last one is closing keeps the window up.
    function test_reminderRightAfterADismissalStays() {
        ReminderWindow.open("openLD");
        ReminderWindow.dismiss();
        ReminderWindow.open("lowLightReminder");
        TestClock.advance(300, 50); // past the close
        verify(ReminderWindow.visible);
        compare(ReminderWindow.state, "lowLightReminder");
    }

    function test_closeRequestRefusedWhileShown() {
        ReminderWindow.open("openLD");
        ReminderWindow.close();
        verify(ReminderWindow.visible);
    }

    function test_passesInputThrough() {
        verify(ReminderWindow.flags & Qt.WindowTransparentForInput);
        verify(ReminderWindow.flags & Qt.WindowDoesNotAcceptFocus);
        verify(!(ReminderWindow.flags & Qt.Popup & ~Qt.Window), "no popup: it would grab the desktop");
    }

    function test_screenshots_data() {
        return [{
                "tag": "fiveMinReminder",
                "after": 2000
            }, {
                "tag": "breakReminder",
                "after": 3000
            }, {
                "tag": "distanceReminder",
                "after": 2000
            }, {
                "tag": "lowLightReminder",
                "after": 1200
            }, {
                "tag": "lowLightReminder-lit",
                "state": "lowLightReminder",
                "after": 3000
            }, {
                "tag": "openLD",
                "after": 2000
            }, {
                "tag": "openDistanceReminder",
                "after": 2000
            }];
    }

    function test_screenshots(data) {
        ReminderWindow.open(data.state ?? data.tag);
        TestClock.advance(data.after, 50);
        // Animations play on the real clock: let them draw their first frames.
        wait(800);
        Screenshots.requestFrame(ReminderWindow.contentItem);
        waitForRendering(ReminderWindow.contentItem);
        const image = grabImage(ReminderWindow.contentItem);
        image.save(Screenshots.path("ReminderWindow-" + data.tag + "-" + SystemContext.currentTheme));
        // The picture shows the reminder, still open, drawn in its box at the bottom
        // centre of the screen over what the rest of the window shows.
        compare(ReminderWindow.state, data.state ?? data.tag);
        const reminder = findChild(ReminderWindow.contentItem, "reminderContent").item;
        const box = reminder.mapToItem(ReminderWindow.contentItem, 0, 0);
        fuzzyCompare(box.x + reminder.width / 2, ReminderWindow.width / 2, 1);
        verify(box.y + reminder.height <= ReminderWindow.height && box.y > ReminderWindow.height / 2, "in the lower half");
        const elsewhere = image.pixel(10, 10);
        let drawn = false;
        for (let y = Math.ceil(box.y); y < box.y + reminder.height && !drawn; y += 3) {
            for (let x = Math.ceil(box.x); x < box.x + reminder.width && !drawn; x += 3)
                drawn = !Qt.colorEqual(image.pixel(x, y), elsewhere);
        }
        verify(drawn, "the reminder is drawn in its box");
    }
}
