import QtQuick

// A row of a list of which one entry is chosen: the chosen row is highlighted and
// carries a check mark.
SettingRow {
    id: row

    highlighted: hovered || checked

    Image {
        objectName: "checkMark"
        width: 20
        height: 20
        sourceSize: Qt.size(20, 20)
        source: "qrc:/image/svg/icon_check.svg"
        visible: row.checked
    }
}
