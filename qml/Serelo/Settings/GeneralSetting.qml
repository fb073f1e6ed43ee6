import QtQuick
import SereloDataCollection 1.0
import Serelo.Common 1.0
import Serelo.Controls 1.0
import Serelo.Theme 1.0

// The General tab: the way to the usage report, and the theme, language and sound pages.
Item {
    id: general

    readonly property var pages: [
        { "text": QT_TR_NOOP("Theme"), "page": Config.AttachArea.ThemePage },
        { "text": QT_TR_NOOP("Language"), "page": Config.AttachArea.LanguagePage },
        { "text": QT_TR_NOOP("Sound Notification"), "page": Config.AttachArea.SoundPage }
    ]

    Column {
        x: 20
        spacing: 10

        SettingRow {
            objectName: "reportButton"
            height: 60
            visible: Context.isModelSupported
            iconSource: "qrc:/image/svg/icon_report.svg"
            text: qsTr("Serelo Report")
            onActivated: {
                Context.attachAreaIndex = Config.AttachArea.SereloReportPage
                SereloDataCollection.systemSetting(SereloDataCollection.SERELO_REPORT)
            }

            ArrowImage {}
        }
        Repeater {
            model: general.pages

            SettingRow {
                required property var modelData
                required property int index

                objectName: "pageRow" + index
                text: qsTr(modelData.text)
                value: index === 0 ? Theme.themeName : ""
                onActivated: Context.attachAreaIndex = modelData.page

                ArrowImage {}
            }
        }
    }
}
