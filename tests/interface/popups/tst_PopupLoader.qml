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

    function test_popupIsCentredOverItsTarget() {
        const target = createTemporaryObject(targetItem, test)
        const loader = makeLoader()
        loader.openFor(target)
        settle()
        const popup = loader.item
        compare(popup.parent, target)
        compare(popup.x, Math.round((target.width - popup.width) / 2))
        compare(popup.y, Math.round((target.height - popup.height) / 2))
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
