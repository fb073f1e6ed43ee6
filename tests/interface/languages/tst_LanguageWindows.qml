import QtQuick
import QtTest
import Serelo.Common 1.0
import Serelo.Windows 1.0
import SereluxTest 1.0
import SystemContext 1.0
import "../windows"
import "../windows/LockAnimation.js" as LockAnimation
import "../windows/ProgramWindows.js" as ProgramWindows

// The windows beside the program's own, in the language and theme of this run: the lock
// and pause screens, the reminders that say something, the floating countdown and the
// monitor frame. Their texts show translated and fit where they are shown.
TestCase {
    id: test

    name: "LanguageWindows"
    when: windowShown

    // Each window as the timer or the sensors open it, with a text it must show; the
    // picture is of the part that holds the words.
    readonly property var windows: [
        { tag: "stop-timer lock", open: () => openLock("cancelTimer", SereloController.StatusStart),
          window: SereloWindow, en: "To unlock, please enter the correct answer",
          de: "Zum Entsperren bitte die richtige Antwort eingeben", ja: "ロックを解除するには正しい答えを入力してください" },
        { tag: "forced break", open: () => openLock("tenMinBreak", SereloController.StatusRest),
          window: SereloWindow, en: "Unlock", ru: "Разблокировать", zh: "解锁" },
        { tag: "monitor lock", open: () => openLock("monitorLock", SereloController.StatusStart),
          window: SereloWindow, en: "Your eyes deserve a well-timed rest.", fr: "Vos yeux méritent une pause.",
          ko: "눈에도 제때 휴식이 필요해요." },
        { tag: "paused", open: () => openLock("pauseTimer", SereloController.StatusPause),
          window: SereloWindow, en: "Timer is paused.", de: "Der Timer ist pausiert.", zh_TW: "計時器已暫停。" },
        { tag: "break reminder", open: () => openReminder("breakReminder"), window: ReminderWindow,
          en: "Your eyes deserve a well-timed rest", es: "Sus ojos merecen un descanso", ja: "目にもひと休みが必要です" },
        { tag: "distance reminder", open: () => openReminder("distanceReminder"), window: ReminderWindow,
          en: "Getting too close to the screen,please keep distance.", it: "Sei troppo vicino allo schermo, allontanati un po'." },
        { tag: "low-light reminder", open: () => openReminder("lowLightReminder"), window: ReminderWindow,
          en: "Too dark here, please turn on the light.", ru: "Слишком темно, включите свет." },
        { tag: "distance reminder on", open: () => openReminder("openDistanceReminder"), window: ReminderWindow,
          en: "Activated distance reminder function", de: "Abstandserinnerung eingeschaltet" },
        { tag: "light reminder on", open: () => openReminder("openLowLightReminder"), window: ReminderWindow,
          en: "Activated light reminder function", zh: "已开启光线提醒功能" },
        { tag: "low blue light on", open: () => openReminder("openLD"), window: ReminderWindow },
        { tag: "floating countdown", open: openFloating, window: FloatingWindow },
        { tag: "monitor frame", open: openFrame, window: SelectWindow }
    ]

    Desktop {
        id: desktop

        testCase: test
    }

    // Stands in for the main window, on whose screen the badge shows.
    Window {
        id: mainWindow

        width: 320
        height: 200
    }

    LanguageRun {
        id: run

        testCase: test
    }

    // The band rises over a second before the lock's words show.
    function openLock(state, status) {
        SystemContext.currentSereloMode = SystemContext.TenMinBreak
        SereloController.status = status
        SereloWindow.open(state)
        TestClock.advance(1000, 100)
        LockAnimation.waitForFirstFrames(test, SereloWindow.contentItem, Context.isAnimation)
        return SereloWindow.contentItem
    }

    // A reminder fades in, and the low-light one then switches its light on, within
    // two seconds; it shows for five more. The picture is of the reminder itself.
    function openReminder(state) {
        ReminderWindow.open(state)
        TestClock.advance(2000, 100)
        return ReminderWindow.contentItem.children[0]
    }

    function openFloating() {
        mainWindow.show()
        TestProgram.useAsMainWindow(mainWindow)
        SystemContext.floatingWindowEnable = true
        SereloController.startSerelo()
        FloatingWindow.open()
        return FloatingWindow.contentItem
    }

    function openFrame() {
        SelectWindow.open(0)
        return SelectWindow.contentItem
    }

    function init() {
        desktop.useMonitor(0)
        SereloController.cancelSerelo()
        SystemContext.breakTime = 600000
    }

    function cleanup() {
        if (SereloWindow.state !== "")
            SereloWindow.dismiss()
        if (ReminderWindow.state !== "")
            ReminderWindow.dismiss()
        FloatingWindow.close()
        SelectWindow.close()
        TestProgram.useAsMainWindow(null)
        mainWindow.hide()
        SereloController.cancelSerelo()
        ProgramWindows.passClosing(test, [SereloWindow, ReminderWindow])
    }

    function test_windowTextsFit_data() {
        return windows
    }

    function test_windowTextsFit(data) {
        const shown = data.open()
        verify(data.window.visible, "the window opened")
        run.verifyFits(shown, "window-" + data.tag.replace(/ /g, "-"), data.window.contentItem)
        run.verifyShown(data.window.contentItem, data[run.language])
    }
}
