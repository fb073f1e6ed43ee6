import QtQuick
import SystemContext 1.0
import Serelo.Common 1.0
import "Settings"

// The theme choice. The theme is fixed for the life of the process, so choosing another
// one asks to restart; the restart dialog stores it.
AttachedPage {
    id: page

    readonly property string currentTheme: SystemContext.currentTheme
    readonly property var themes: [
        { "text": QT_TR_NOOP("Tobble"), "id": "Light" },
        { "text": QT_TR_NOOP("Dark Mode"), "id": "Dark" }
    ]

    title: qsTr("Theme")

    Column {
        x: 20
        anchors.top: page.header.bottom
        anchors.topMargin: 10

        Repeater {
            model: page.themes

            ChoiceRow {
                required property var modelData
                required property int index

                objectName: "themeRow" + index
                text: qsTr(modelData.text)
                checked: modelData.id === page.currentTheme
                onActivated: {
                    if (!checked)
                        Context.actions.openChangeTheme(SystemContext.window.background,
                                                        { "theme": modelData.id, "index": index })
                }
            }
        }
    }
}
