import QtQuick

// The warning mark of the update and log dialogs.
Image {
    width: 40
    height: 40
    sourceSize: Qt.size(width, height)
    source: "qrc:/image/svg/icon_warning.svg"
}
