.pragma library

// The texts of words in an item tree that do not fit where they are shown: a text that
// is elided or cut to its line limit, a one-line text wider than its own box, a wrapped
// text taller than its box, or
// a text that reaches out of the item that holds it. Each is described by its text and
// what is wrong, for a failure message that says what to shorten.
function overflowing(root) {
    const found = []
    visit(root, found)
    return found
}

function isText(item) {
    return item.lineCount !== undefined && item.contentWidth !== undefined && typeof item.text === "string"
}

function isPositioner(item) {
    return item.populate !== undefined && item.spacing !== undefined
}

function visit(item, found) {
    if (!item.visible || item.opacity === 0)
        return
    // Digits and marks read the same in every language; only words change their width.
    if (isText(item) && /[^\d\s.,:;%/+\-()]/.test(item.text))
        check(item, found)
    for (let i = 0; i < item.children.length; ++i)
        visit(item.children[i], found)
}

function check(text, found) {
    const slack = 1
    const describe = what => "\"" + text.text + "\" " + what
    // A text item's own box. A text that shrinks to fit is measured at the size it is
    // drawn at, which stops at its smallest size.
    const width = text.fontSizeMode === 0 /* Text.FixedSize */ ? text.implicitWidth : text.contentWidth
    // An elided text, or one cut to its line limit, fits its box only because words
    // are gone: what shows is no longer the text.
    if (text.truncated)
        found.push(describe("is cut off where it is shown (elided or beyond its " + text.lineCount + " lines)"))
    else if (text.wrapMode === 0 /* Text.NoWrap */ && width > text.width + slack)
        found.push(describe("needs " + Math.ceil(width) + " px, has " + Math.floor(text.width)))
    else if (text.wrapMode !== 0 && text.contentHeight > text.height + slack)
        found.push(describe("needs " + Math.ceil(text.contentHeight) + " px of height, has " + Math.floor(text.height)))
    // The item that holds it: the drawn text must stay inside it. Rows and columns
    // place their items without bounding them, so the box is the item around them.
    let holder = text.parent
    while (holder && isPositioner(holder))
        holder = holder.parent
    if (!holder || holder.width <= 0 || holder.height <= 0)
        return
    const drawnWidth = Math.min(text.contentWidth, Math.max(text.width, text.implicitWidth))
    let left = 0
    if (text.horizontalAlignment === 4 /* Text.AlignHCenter */)
        left = (text.width - drawnWidth) / 2
    else if (text.horizontalAlignment === 2 /* Text.AlignRight */)
        left = text.width - drawnWidth
    const topLeft = text.mapToItem(holder, left, 0)
    if (topLeft.x < -slack || topLeft.x + drawnWidth > holder.width + slack)
        found.push(describe("reaches out of its " + Math.floor(holder.width) + " px wide holder"))
}
