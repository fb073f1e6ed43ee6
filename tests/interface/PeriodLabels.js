.pragma library

// Where the period label of a report comparison bar stands: on its bar when the bar holds
// it, else past the bar's end, and in both cases inside the period's own area, cut short
// only where that area ends. Returns what is wrong, empty when nothing is.
function misplacement(period, track, label) {
    const slack = 1
    const left = label.mapToItem(period, 0, 0).x
    const right = left + Math.min(label.contentWidth, label.width)
    const trackRight = track.mapToItem(period, track.width, 0).x
    const describe = what => "\"" + label.text + "\" " + what
    if (!label.visible)
        return describe("is hidden")
    if (left < -slack || right > period.width + slack)
        return describe("reaches out of its " + Math.floor(period.width) + " px wide area")
    if (period.labelInBar && right > trackRight + slack)
        return describe("reaches past the end of its " + Math.floor(track.width) + " px bar")
    if (!period.labelInBar && left < trackRight)
        return describe("lies over the end of a bar too short for it")
    if (label.implicitWidth > label.width + slack && left + label.width < period.width - slack)
        return describe("is cut short with room to spare")
    return ""
}
