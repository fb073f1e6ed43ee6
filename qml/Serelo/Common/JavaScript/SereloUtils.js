.pragma library

// The whole part of a value as decimal text, left-padded with "0" to the length;
// longer text is kept whole, so 120 minutes read "120".
function padZeroStart(value, length) {
    return Math.floor(value).toString().padStart(length, "0")
}
