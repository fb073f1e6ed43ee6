.pragma library

// Where a window goes: the geometry of a screen in the desktop's coordinates, with its
// device-pixel ratio. Without a screen (no current monitor) every number is 0, which
// leaves the window without a usable size until the displays settle.
function of(screen) {
    if (!screen)
        return { "x": 0, "y": 0, "width": 0, "height": 0, "ratio": 1 }
    return {
        "x": screen.geometry.x,
        "y": screen.geometry.y,
        "width": screen.geometry.width,
        "height": screen.geometry.height,
        "ratio": screen.devicePixelRatio
    }
}

// The screen of a monitor model, or null.
function screenOf(monitor) {
    return monitor ? monitor.screen : null
}
