import QtQuick
import QtQuick.Controls
import SystemContext 1.0

// A selector that shows its current choice and, once clicked, opens into a row or a
// column of every choice, growing towards `extendDirection`. It closes again shortly
// after it loses the focus.
AbstractButton {
    id: control

    // Item's own enumeration of transform origins also has Top, Left and Right, and
    // wins over these short names: write them in full, ExtendButton.Direction.Top.
    enum Direction {
        Top = 0,
        Down = 1,
        Right = 2,
        Left = 3
    }

    readonly property bool isVertical: extendDirection === ExtendButton.Direction.Top
                                       || extendDirection === ExtendButton.Direction.Down
    property int extendDirection: ExtendButton.Direction.Top
    // Rows with "selectedImage", "unSelectedImage" and "toolTiptext".
    property ListModel subButtonImageList
    property bool isExtend: false
    property url coverImage
    property real singleButtonWidth
    property real singleButtonHeight
    property real buttonSpacing
    property real extraShiftX: 0
    property real extraShiftY: 0
    property int initialIndex: 0
    property string toolTipText

    readonly property int count: subButtonImageList ? subButtonImageList.count : 0
    // How far the open selector moves so that it grows towards its direction.
    readonly property real openShiftX: extraShiftX - (extendDirection === ExtendButton.Direction.Left
                                                      ? grownBy(singleButtonWidth) : 0)
    readonly property real openShiftY: extraShiftY - (extendDirection === ExtendButton.Direction.Top
                                                      ? grownBy(singleButtonHeight) : 0)

    signal subButtonClicked(int index)

    function openLength(single) {
        return count * single + (count + 1) * buttonSpacing
    }

    function grownBy(single) {
        return (count - 1) * single + (count + 1) * buttonSpacing
    }

    function extend() {
        if (isExtend)
            return
        isExtend = true
        x += openShiftX
        y += openShiftY
    }

    function collapse() {
        if (!isExtend)
            return
        isExtend = false
        x -= openShiftX
        y -= openShiftY
    }

    function choose(index) {
        subButtonClicked(index)
        coverImage = subButtonImageList.get(index).selectedImage
    }

    width: isExtend && !isVertical ? openLength(singleButtonWidth) : singleButtonWidth
    height: isExtend && isVertical ? openLength(singleButtonHeight) : singleButtonHeight
    hoverEnabled: true

    Component.onCompleted: {
        if (initialIndex >= 0 && initialIndex < count)
            coverImage = subButtonImageList.get(initialIndex).selectedImage
    }
    onClicked: {
        extend()
        forceActiveFocus()
    }
    onActiveFocusChanged: {
        if (!activeFocus)
            SystemContext.postUniqueLater(control, "ActiveFocusChanged", 100, () => control.collapse())
    }

    background: Image {
        objectName: "cover"
        visible: !control.isExtend
        fillMode: Image.PreserveAspectFit
        source: control.coverImage
    }

    GeneralToolTip {
        visible: control.hovered && !control.isExtend && control.toolTipText !== ""
        text: control.toolTipText
    }

    ButtonGroup {
        id: choices
    }

    Grid {
        x: control.buttonSpacing * (control.isVertical ? 0 : 1)
        y: control.buttonSpacing * (control.isVertical ? 1 : 0)
        visible: control.isExtend
        flow: control.isVertical ? Grid.TopToBottom : Grid.LeftToRight
        rows: control.isVertical ? control.count : 1
        columns: control.isVertical ? 1 : control.count
        spacing: control.buttonSpacing

        Repeater {
            model: control.subButtonImageList

            AbstractButton {
                id: choice

                required property int index
                required property url selectedImage
                required property url unSelectedImage
                required property string toolTiptext

                objectName: "choice" + index
                width: control.singleButtonWidth
                height: control.singleButtonHeight
                checkable: true
                checked: index === control.initialIndex
                hoverEnabled: true
                ButtonGroup.group: choices
                // A press takes the choice at once, as a click would.
                onPressed: {
                    checked = true
                    control.choose(index)
                }

                background: Image {
                    fillMode: Image.PreserveAspectFit
                    source: choice.hovered || choice.checked ? choice.selectedImage : choice.unSelectedImage
                }

                GeneralToolTip {
                    visible: choice.hovered && choice.toolTiptext !== ""
                    text: choice.toolTiptext
                }
            }
        }
    }
}
