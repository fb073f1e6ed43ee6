import QtQuick
import QtQuick.Controls
import SereloDataCollection 1.0
import SystemContext 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import "Settings"

// The interface language. The choice is stored on "Apply" and takes effect at the
// restart the language dialog then offers.
AttachedPage {
    id: page

    property string currentLanguage: SystemContext.appLanguage()
    property string selectLanguage
    property string selectLanguageName
    // Shown name (translated only for the system's own language), id, name in usage events.
    readonly property var languages: [
        { "text": qsTr("Device Language"), "id": "devicelanguage", "name": "Device Language" },
        { "text": "English", "id": "en", "name": "English" },
        { "text": "Deutsch", "id": "de", "name": "German" },
        { "text": "Français", "id": "fr", "name": "French" },
        { "text": "Español", "id": "es", "name": "Spanish" },
        { "text": "русский", "id": "ru", "name": "Russian" },
        { "text": "日本語", "id": "ja", "name": "Japanese" },
        { "text": "한국어", "id": "ko", "name": "Korean" },
        { "text": "繁體中文", "id": "zh_TW", "name": "Traditional Chinese" },
        { "text": "简体中文", "id": "zh", "name": "Simplified Chinese" },
        { "text": "Italiano", "id": "it", "name": "Italian" }
    ]

    function apply() {
        SystemContext.setAppLanguage(selectLanguage)
        currentLanguage = selectLanguage
        SereloDataCollection.systemSetting(SereloDataCollection.GENERAL_LANGUAGE, selectLanguageName)
        Context.actions.openChangeLanguage(SystemContext.window.background)
    }

    title: qsTr("Language")
    headerItems: GeneralButton {
        objectName: "applyButton"
        anchors.verticalCenter: parent.verticalCenter
        width: 83
        height: 36
        radius: 18
        textSize: 15
        //: Button: use the chosen language (the program restarts)
        text: qsTr("Apply")
        visible: page.currentLanguage !== page.selectLanguage
        onClicked: page.apply()
    }
    ButtonGroup {
        id: choices
    }
    ListView {
        id: list

        objectName: "languageList"
        x: 20
        anchors.top: page.header.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: 470
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.languages

        // The bar shows only while the pointer is over the list and there is more to see.
        ScrollBar.vertical: GeneralScrollBar {
            width: 10
            policy: listHover.hovered && list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        HoverHandler {
            id: listHover
        }

        delegate: ChoiceRow {
            id: row

            required property var modelData
            required property int index

            objectName: "languageRow" + index
            width: 460
            checkable: true
            ButtonGroup.group: choices
            text: modelData.text
            onActivated: {
                list.currentIndex = index
                page.selectLanguage = modelData.id
                page.selectLanguageName = modelData.name
            }
            // The stored language starts chosen, as if the user had clicked it.
            Component.onCompleted: {
                if (modelData.id === page.currentLanguage) {
                    checked = true
                    activated()
                }
            }
        }
    }
}
