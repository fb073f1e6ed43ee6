import QtQuick
import QtTest
import Serelo.Controls.Popups 1.0
import SereluxTest 1.0

// A dialog exists only while it is needed: made when opened, centred over its target,
// and released 50 ms after it closed.
TestCase {
    id: test

    name: "PopupLoader"
    width: 500
    height: 600
    visible: true
    when: windowShown

    Component {
        id: loaderWithText

        PopupLoader {
            TextPopup {
                title: "Title"
                text: "Message"
                rightButtonText: "OK"
            }
        }
    }

    Component {
        id: targetItem

        Rectangle {
            x: 20
            y: 40
            width: 300
            height: 400
            color: "transparent"
        }
    }

    // Lets the popup's transitions and the loader's release run on the test clock.
    function settle(milliseconds) {
        TestClock.advance(milliseconds ?? 400, 10)
    }

    // Moves the clock on through the popup's closing transition, to its closed signal.
    function closeTransition(loader) {
        for (let step = 0; step < 100 && loader.isOpened; ++step)
            settle(10)
        verify(!loader.isOpened)
    }

    function makeLoader() {
        const loader = createTemporaryObject(loaderWithText, test)
        verify(loader)
        return loader
    }

    function test_popupExistsOnlyWhileOpen() {
        const loader = makeLoader()
        compare(loader.item, null, "nothing is made before it is opened")
        loader.openFor(test)
        settle()
        verify(loader.item)
        verify(loader.item.visible)
        verify(loader.isOpened)
        loader.close()
        closeTransition(loader)
        verify(loader.item, "the popup stays until the release")
        settle(60)
        compare(loader.item, null)
    }

    // Where the popup shows in the window: its drawn box has the target's centre, and lies
    // inside the target, wherever the target sits.
    function test_popupIsCentredOverItsTarget_data() {
        return [
            { tag: "target in the window's corner", holder: { x: 0, y: 0 }, target: { x: 0, y: 0, width: 500, height: 600 } },
            { tag: "offset target", holder: { x: 0, y: 0 }, target: { x: 20, y: 40, width: 300, height: 400 } },
            { tag: "target inside a moved item", holder: { x: 35, y: 17 }, target: { x: 21, y: 43, width: 301, height: 333 } }
        ]
    }

    function test_popupIsCentredOverItsTarget(data) {
        const holder = createTemporaryObject(targetItem, test, data.holder)
        const target = createTemporaryObject(targetItem, holder, data.target)
        const loader = makeLoader()
        loader.openFor(target)
        settle()
        const popup = loader.item
        verify(popup.visible)
        compare(popup.parent, target)
        const box = popup.background
        verify(box.width > 0 && box.height > 0)
        const shown = box.mapToItem(null, 0, 0)
        const targetShown = target.mapToItem(null, 0, 0)
        fuzzyCompare(shown.x + box.width / 2, targetShown.x + target.width / 2, 1)
        fuzzyCompare(shown.y + box.height / 2, targetShown.y + target.height / 2, 1)
        verify(shown.x >= targetShown.x && shown.x + box.width <= targetShown.x + target.width, "inside across")
        verify(shown.y >= targetShown.y && shown.y + box.height <= targetShown.y + target.height, "inside down")
        loader.close()
        settle()
    }

    function test_openForSetsOnlyThePopupsOwnProperties() {
        const loader = makeLoader()
        loader.openFor(test, { "text": "Other message", "noSuchProperty": 1 })
        settle()
        compare(loader.item.text, "Other message")
        verify(!("noSuchProperty" in loader.item))
        loader.close()
        settle()
    }

    function test_closeWithoutPopupDoesNothing() {
        const loader = makeLoader()
        const closing = createTemporaryObject(spyComponent, test, { "target": loader, "signalName": "aboutToClose" })
        loader.close()
        compare(closing.count, 0)
        compare(loader.item, null)
    }

    // The release of a popup closed a moment ago must not take the one opened since,
    // and nothing of the closed one may survive into the new opening.
    function test_reopenWithinTheReleaseGivesAFreshPopup() {
        const loader = makeLoader()
        loader.openFor(test)
        settle()
        loader.item.text = "changed while open"
        loader.close()
        closeTransition(loader)
        settle(30)
        loader.openFor(test)
        settle()
        verify(loader.item, "the pending release removed the popup")
        verify(loader.item.visible)
        verify(loader.isOpened)
        compare(loader.item.text, "Message", "the popup starts from its settings")
        loader.close()
        settle()
    }

    function test_targetDestroyedWhileOpen() {
        const target = createTemporaryObject(targetItem, test)
        const loader = makeLoader()
        loader.openFor(target)
        settle()
        target.destroy()
        wait(0)
        settle()
        verify(!loader.isOpened)
        compare(loader.item, null)
        loader.openFor(test)
        settle()
        verify(loader.item.visible, "the loader still opens its popup afterwards")
        loader.close()
        settle()
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
