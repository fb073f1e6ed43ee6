import QtQuick
import SereluxTest 1.0
import SystemContext 1.0
import "../TextFit.js" as TextFit

// The language and theme of this run, and the check every language suite makes of what
// it shows: the picture is kept under the language and theme, for people to read, and
// every text must fit where it is shown.
QtObject {
    required property var testCase

    readonly property string language: SystemContext.appLanguage()
    readonly property string theme: SystemContext.currentTheme

    function findText(item, text) {
        if (item.text === text && item.visible)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // The text, where one is given for this language, shows somewhere in `item`.
    function verifyShown(item, text) {
        if (text !== undefined)
            testCase.verify(findText(item, text), "\"" + text + "\" is not shown")
    }

    function shoot(item, name) {
        Screenshots.requestFrame(item)
        testCase.waitForRendering(item)
        testCase.grabImage(item).save(Screenshots.path("languages/" + theme + "/" + language + "/" + name))
    }

    // The picture of `item`, and each text of `checked` (the item itself unless given)
    // that does not fit, named with the picture.
    function overflowing(item, name, checked) {
        shoot(item, name)
        return TextFit.overflowing(checked ?? item).map(problem => name + ": " + problem)
    }

    function verifyFits(item, name, checked) {
        const found = overflowing(item, name, checked)
        testCase.verify(found.length === 0, found.join("; "))
    }
}
