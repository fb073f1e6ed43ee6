"""What every generated resource is made for: the colours of the light and dark theme
palettes of qml/Serelo/Theme, named by their role there, so images, animations and
texts match the interface they sit in, and the interface languages, which name the
language folders of the theme variants ("+Dark/+de/...")."""

LANGUAGES = ["de", "en", "es", "fr", "it", "ja", "ko", "ru", "zh", "zh_TW"]

LIGHT = {
    "primary50": "#f6fffc",
    "primary100": "#e4faf1",
    "primary150": "#bcf3de",
    "primary300": "#70deae",
    "primary500": "#24ba87",
    "primary600": "#1c8f68",
    "primary650": "#125c43",
    "primary750": "#003624",
    "neutral000": "#ffffff",
    "neutral50": "#efefef",
    "neutral100": "#dbdbdb",
    "neutral200": "#c6c6c6",
    "neutral500": "#838383",
    "neutral600": "#656565",
    "neutral800": "#444444",
    "neutral900": "#313131",
    "incorrect": "#ec4833",
    "brightness": "#fca637",
    "brightnessHandle": "#fb920a",
    "title": "#556f5e",
    "gradient01": "#f8fffc",
    "gradient02": "#e4faf1",
    "window01": "#8ecdda",
    "window02": "#7ccaac",
    "window03": "#e8ce2c",
    "window04": "#eabc9e",
    "window05": "#ebc5c9",
    "window06": "#6e6f75",
}

DARK = {
    "primary50": "#02090f",
    "primary100": "#08131b",
    "primary150": "#112639",
    "primary300": "#163550",
    "primary500": "#205281",
    "primary600": "#2c69a0",
    "primary650": "#91bbe1",
    "primary750": "#c5dbef",
    "neutral000": "#ffffff",
    "neutral500": "#b3b3b3",
    "neutral800": "#616060",
    "title": "#24bab1",
    "gradient01": "#142e46",
    "gradient02": "#060f15",
    "brightness": "#fca637",
}


def rgb(hex_colour):
    """The colour as three fractions, as animation files write it."""
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)]
