import QtQuick
import Serelo.Theme 1.0

// The round face behind a selector of the timer section: a thin ring in the theme's
// accent, filled with it while `highlighted`, else with its paler shade. It follows
// the selector's size, so an open selector sits on a pill.
Rectangle {
    property bool highlighted: false

    radius: height / 2
    border.width: 1
    border.color: Theme.primaryColorVariant500
    color: highlighted ? Theme.primaryColorVariant500 : Theme.primaryColorVariant300
}
