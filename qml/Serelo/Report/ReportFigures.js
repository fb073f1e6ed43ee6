.pragma library

// The share of today's screen time spent with low blue light, as shown: whole percent,
// never above 100, and 0 before any screen time.
function lowBlueLightPercentage(lowBlueLightSeconds, screenSeconds) {
    if (screenSeconds === 0)
        return "0%"
    return Math.min(Math.round(lowBlueLightSeconds * 100 / screenSeconds), 100) + "%"
}
