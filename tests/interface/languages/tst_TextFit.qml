import QtQuick
import QtTest
import SereluxTest 1.0
import "../TextFit.js" as TextFit

// The fit check finds each way a text can overflow, and nothing where texts fit.
TestCase {
    id: test

    name: "TextFit"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: cutOff

        Item {
            width: 300
            height: 40
            Text { width: 30; text: "A rather long label"; elide: Text.ElideRight }
        }
    }

    Component {
        id: elidedOnItsLastLine

        Item {
            width: 300
            height: 100
            Text {
                width: 100
                height: 20
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                text: "Several words that wrap onto many lines"
            }
        }
    }

    Component {
        id: beyondItsLineLimit

        Item {
            width: 300
            height: 100
            Text {
                width: 100
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: "Several words that wrap onto many more lines than two"
            }
        }
    }

    Component {
        id: tooTall

        Item {
            width: 300
            height: 100
            Text { width: 60; height: 20; wrapMode: Text.WordWrap; text: "Several words that wrap onto many lines" }
        }
    }

    Component {
        id: outOfButton

        Rectangle {
            width: 50
            height: 30
            Text { anchors.centerIn: parent; text: "Check for updates" }
        }
    }

    Component {
        id: shrunk

        Item {
            width: 300
            height: 40
            Text {
                width: 80
                text: "A rather long label"
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 6
            }
        }
    }

    Component {
        id: tooLongToShrink

        Item {
            width: 300
            height: 40
            Text {
                width: 40
                text: "A rather long label"
                font.pixelSize: 30
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
            }
        }
    }

    Component {
        id: fitting

        Rectangle {
            width: 300
            height: 60
            Row {
                width: 10
                Text { text: "Fits" }
                Text { text: " well" }
            }
            Text { y: 20; width: 300; wrapMode: Text.WordWrap; text: "Wrapped in a box of its own height" }
        }
    }

    Component {
        id: hidden

        Item {
            width: 10
            height: 10
            Text { visible: false; text: "Not shown at all" }
        }
    }

    function test_found_data() {
        return [
            { tag: "cut off", component: cutOff, count: 1 },
            { tag: "too tall", component: tooTall, count: 1 },
            { tag: "elided on its last line", component: elidedOnItsLastLine, count: 1 },
            { tag: "beyond its line limit", component: beyondItsLineLimit, count: 1 },
            { tag: "out of its button", component: outOfButton, count: 1 },
            { tag: "shrunk to fit", component: shrunk, count: 0 },
            { tag: "too long at its smallest size", component: tooLongToShrink, count: 1 },
            { tag: "fitting", component: fitting, count: 0 },
            { tag: "hidden", component: hidden, count: 0 }
        ]
    }

    function test_found(data) {
        const item = createTemporaryObject(data.component, test)
        Screenshots.requestFrame(item)
        waitForRendering(item)
        const found = TextFit.overflowing(item)
        compare(found.length, data.count, found.join("; "))
    }
}
