import QtQuick

// The arrow at the right of a row that leads to another page.
Image {
    width: 20
    height: 20
    sourceSize: Qt.size(20, 20)
    source: "qrc:/image/svg/icon_arrow_right.svg"
}
