import QtQml
import SystemContext 1.0

// The application context as the consent object uses it, with its settings in a map and
// the shipped version files given by the test; the texts are the program's own.
QtObject {
    property var settings: ({})
    property string eulaVersionFile: "1"
    property string gdprVersionFile: "1"
    property var writes: []

    function setting(key, fallback) {
        return key in settings ? settings[key] : fallback
    }

    function setSetting(key, value) {
        settings[key] = value
        writes = writes.concat([[key, value]])
    }

    function urlSelect(url) {
        return SystemContext.urlSelect(url)
    }

    function urlFileContent(url) {
        const files = {
            "qrc:/eula/eula.version": eulaVersionFile,
            "qrc:/gdpr/gdpr.version": gdprVersionFile
        }
        return files[String(url)] ?? SystemContext.urlFileContent(url)
    }
}
