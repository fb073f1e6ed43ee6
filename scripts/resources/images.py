#!/usr/bin/env python3
"""Writes every interface image of Serelux.

The icons are drawn once as glyphs on a 24-unit grid (2-unit round strokes) and
placed on their buttons in each state, so every state of every control shares one
stroke weight, one corner rule and the light palette. Images the interface shows
as PNG are first written as SVG sources to qml/image/src/png and then rendered by
rsvg-convert at twice their size, so they stay crisp at a device-pixel ratio of 2.

Run from anywhere: python3 scripts/resources/images.py
"""

import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import DARK, LANGUAGES  # noqa: E402
from palette import LIGHT as C  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
IMAGE = os.path.join(ROOT, "qml", "image")
SVG_DIR = os.path.join(IMAGE, "svg")
PNG_DIR = os.path.join(IMAGE, "png")
PNG_SOURCE_DIR = os.path.join(IMAGE, "src", "png")
PIXEL_RATIO = 2

# ---------------------------------------------------------------- glyphs
# Each glyph is SVG drawn in a 24 x 24 box with `currentColor`-free placeholders:
# "{c}" is the glyph colour. Strokes are 2 units wide with round ends.

STROKE = 'fill="none" stroke="{c}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'
SOLID = 'fill="{c}" stroke="{c}" stroke-width="2" stroke-linejoin="round"'


def stroke(d, width=2):
    return f'<path d="{d}" ' + STROKE.replace('stroke-width="2"', f'stroke-width="{width}"') + "/>"


def solid(d):
    return f'<path d="{d}" ' + SOLID + "/>"


MONITOR = stroke("M5.5 4.5h13a2 2 0 0 1 2 2v8a2 2 0 0 1-2 2h-13a2 2 0 0 1-2-2v-8a2 2 0 0 1 2-2z M9 20h6 M12 16.5V20")
# A circle of 300 degrees, clockwise from three o'clock, with its head at the top.
LOOP_ARROW = stroke("M20 12A8 8 0 1 1 14.74 4.48 M13.26 1.31L14.74 4.48 11.57 5.96")

GLYPHS = {
    "play": solid("M9.5 7.2v9.6l7.4-4.8z"),
    "pause": solid("M8.6 7.5v9 M15.4 7.5v9"),
    "resume": solid("M7 7.5v9") + solid("M11 7.2v9.6l6.8-4.8z"),
    "stop": solid("M8.5 8.5h7v7h-7z"),
    "chevron_down": stroke("M7 10l5 5 5-5"),
    "chevron_right": stroke("M10 6.5l5.5 5.5-5.5 5.5"),
    "chevron_left": stroke("M14 6.5l-5.5 5.5 5.5 5.5"),
    "minus": stroke("M7 12h10", 2.4),
    "plus": stroke("M7 12h10 M12 7v10", 2.4),
    "close": stroke("M7.5 7.5l9 9 M16.5 7.5l-9 9"),
    "minimise": stroke("M7 12.5h10"),
    "check": stroke("M6 12.5l4 4 8-9", 2.6),
    "reload": stroke("M18.8 12.8a7 7 0 1 1-1.9-5.8 M17.4 3.6v3.8h-3.8"),
    "loading": '<circle cx="12" cy="12" r="7" fill="none" stroke="{c}" stroke-opacity="0.35" stroke-width="2"/>'
    + stroke("M12 5a7 7 0 0 1 7 7"),
    "sun": '<circle cx="12" cy="12" r="3.6" ' + STROKE + "/>"
    + stroke("M12 3v2 M12 19v2 M3 12h2 M19 12h2 M5.6 5.6L7 7 M17 17l1.4 1.4 M5.6 18.4L7 17 M17 7l1.4-1.4"),
    "sun_auto": '<circle cx="12" cy="12" r="3.6" ' + SOLID + "/>"
    + stroke("M12 3v2 M12 19v2 M3 12h2 M19 12h2 M5.6 5.6L7 7 M17 17l1.4 1.4 M5.6 18.4L7 17 M17 7l1.4-1.4"),
    "speaker": solid("M4.5 9.5h3l4-3.5v12l-4-3.5h-3z") + stroke("M15 9.4a3.6 3.6 0 0 1 0 5.2 M17.6 6.8a7.2 7.2 0 0 1 0 10.4"),
    "speaker_mute": solid("M4.5 9.5h3l4-3.5v12l-4-3.5h-3z") + stroke("M15.5 9.5l5 5 M20.5 9.5l-5 5"),
    "shield": solid("M12 3.5l7 2.6v5.4c0 4.4-3 7.7-7 9-4-1.3-7-4.6-7-9V6.1z"),
    "screen_lock": MONITOR + stroke("M10.2 10.6h3.6v2.8h-3.6z M10.8 10.6V9.6a1.2 1.2 0 0 1 2.4 0v1", 1.6),
    "cup": stroke("M5 10h11v3.5a5 5 0 0 1-5 5h-1a5 5 0 0 1-5-5z M16 11h1.2a2.6 2.6 0 0 1 0 5.2H15.5 M8.8 3.8c-.9.9.9 1.9 0 2.8 M12.3 3.8c-.9.9.9 1.9 0 2.8"),
    "bell": stroke("M6.5 16.5V11a5.5 5.5 0 0 1 11 0v5.5l1.5 1.5H5z M10 20.5a2.2 2.2 0 0 0 4 0"),
    "hourglass": stroke("M7 3.8h10 M7 20.2h10 M8.2 3.8c0 4.2 7.6 4.6 7.6 8.2s-7.6 4-7.6 8.2 M15.8 3.8c0 4.2-7.6 4.6-7.6 8.2s7.6 4 7.6 8.2"),
    "loop_off": stroke("M4 12h11.5 M12 8l4 4-4 4 M19.8 7v10"),
    "loop_1": LOOP_ARROW + stroke("M10.6 9.6l1.9-1.5v7.9", 1.8),
    "loop_2": LOOP_ARROW + stroke("M9.7 10a2.3 2.3 0 0 1 4.6.4c0 2.1-4.6 3-4.6 5.6h4.8", 1.8),
    "loop_always": stroke("M12 12c-2-2.8-3.5-4-5.2-4a4 4 0 0 0 0 8c1.7 0 3.2-1.2 5.2-4s3.5-4 5.2-4a4 4 0 0 1 0 8c-1.7 0-3.2-1.2-5.2-4z"),
    "ld": stroke("M4.5 7v10h5 M12.5 7h2.3a5 5 0 0 1 0 10h-2.3z"),
    "ld_plus": stroke("M3 8.5v8.5h4.3 M9.8 8.5h1.8a4.25 4.25 0 0 1 0 8.5H9.8z M19 4.5v5 M16.5 7h5"),
    "bulb": stroke("M9.2 17.4h5.6 M10.2 20.5h3.6 M12 3.5a6 6 0 0 0-3.6 10.8c.6.5 .8 1.1 .8 1.8v1.3h5.6v-1.3c0-.7.2-1.3.8-1.8A6 6 0 0 0 12 3.5z"),
    "distance": stroke("M14 6.5h6a1.5 1.5 0 0 1 1.5 1.5v6a1.5 1.5 0 0 1-1.5 1.5h-6a1.5 1.5 0 0 1-1.5-1.5V8a1.5 1.5 0 0 1 1.5-1.5z M15.5 19h3 M17 15.5V19 M2.5 11h7.5 M4.5 9l-2 2 2 2 M8 9l2 2-2 2"),
    "monitor": MONITOR,
    "report": stroke("M4.5 19.5h15 M7.5 16v-4 M12 16V7.5 M16.5 16v-6.5"),
    "support": stroke("M5 13.5v-1.5a7 7 0 0 1 14 0v1.5 M5 13.5h2.5v4.5H6a1 1 0 0 1-1-1z M19 13.5h-2.5v4.5H18a1 1 0 0 0 1-1z M16.5 18.5c0 1.2-1.6 2-4.5 2"),
    "warning": stroke("M12 4.2L20.6 19H3.4z M12 10v4.2") + '<circle cx="12" cy="16.8" r="1.2" fill="{c}"/>',
    "download": stroke("M12 4.5v10 M8 10.8l4 4 4-4 M5 19.5h14"),
}


def glyph(name, colour, x, y, size, opacity=1.0):
    """The glyph scaled from its 24-unit box to `size` and placed at (x, y)."""
    body = GLYPHS[name].replace("{c}", colour)
    alpha = f' opacity="{opacity}"' if opacity < 1 else ""
    return f'<g transform="translate({x:g} {y:g}) scale({size / 24:g})"{alpha}>{body}</g>'


def halo_glyph(name, colour, x, y, size):
    """A glyph with a white outline under it, readable on both a dark and a white tile."""
    body = GLYPHS[name].replace("{c}", "#ffffff").replace('stroke-width="2"', 'stroke-width="4.4"') \
        .replace('stroke-width="2.4"', 'stroke-width="4.8"')
    return f'<g transform="translate({x:g} {y:g}) scale({size / 24:g})">{body}</g>' + glyph(name, colour, x, y, size)


def svg(width, height, body, defs=""):
    defs_part = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs_part}{body}</svg>\n')


def rect(x, y, w, h, r, fill, extra=""):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}" {extra}/>'


def linear(id_, top, bottom, x2="0", y2="1"):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


# ---------------------------------------------------------------- SVG images

def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(text)


def square_button(glyph_name, fill, glyph_colour, size=46, radius=10, border=None):
    """A filled rounded-square button with its glyph in the middle (half its size)."""
    edge = f'stroke="{border}" stroke-width="1.5"' if border else ""
    inset = 0.75 if border else 0
    g = size * 0.52
    return svg(size, size, rect(inset, inset, size - 2 * inset, size - 2 * inset, radius, fill, edge)
               + glyph(glyph_name, glyph_colour, (size - g) / 2, (size - g) / 2, g))


def round_button(glyph_name, fill, glyph_colour, size=36, ring=None, glyph_ratio=0.62, opacity=1.0):
    edge = f'stroke="{ring}" stroke-width="1"' if ring else ""
    g = size * glyph_ratio
    return svg(size, size, circle(size / 2, size / 2, size / 2 - (0.5 if ring else 0), fill, edge)
               + glyph(glyph_name, glyph_colour, (size - g) / 2, (size - g) / 2, g, opacity))


def plain_glyph(glyph_name, colour, size, opacity=1.0):
    return svg(size, size, glyph(glyph_name, colour, 0, 0, size, opacity))


def hover_disc_glyph(glyph_name, disc, colour, size):
    return svg(size, size, circle(size / 2, size / 2, size / 2, disc) + glyph(glyph_name, colour, 0, 0, size))


def themed_images(palette):
    """The images drawn in the palette of the theme they are shown in, as they lie on its
    background colours: the title bar's buttons, the attached-area toggle and the check
    mark of the check boxes and the colour-mode list."""
    images = {}
    images["btn_status_small_nor.svg"] = plain_glyph("minimise", palette["primary650"], 20)
    images["btn_status_small_hover.svg"] = hover_disc_glyph("minimise", palette["primary150"], palette["primary750"], 20)
    images["btn_status_close_nor.svg"] = plain_glyph("close", palette["primary650"], 20)
    images["btn_status_close_hover.svg"] = hover_disc_glyph("close", C["incorrect"], C["neutral000"], 20)

    # The attached-area toggle: a slim pill with the way it will move.
    for name, g in (("btn_more", "chevron_right"), ("btn_more_close", "chevron_left")):
        for state, fill, colour in (("nor", palette["primary150"], palette["primary600"]),
                                    ("hover", palette["primary300"], palette["primary750"])):
            images[f"{name}_{state}.svg"] = svg(20, 56, rect(2, 0, 16, 56, 8, fill) + glyph(g, colour, 0, 18, 20))

    images["icon_colormode_check.svg"] = plain_glyph("check", palette["primary650"], 20)
    return images


def svg_images():
    images = {}
    # Timer controls: a filled green square for the main action, an outlined one for stop.
    for name, g in (("play", "play"), ("pause", "pause"), ("resume", "resume")):
        images[f"btn_{name}_nor.svg"] = square_button(g, C["primary500"], C["neutral000"])
        images[f"btn_{name}_hover.svg"] = square_button(g, C["primary600"], C["neutral000"])
    images["btn_cancel_nor.svg"] = square_button("stop", C["neutral000"], C["primary500"], border=C["primary300"])
    images["btn_cancel_hover.svg"] = square_button("stop", C["primary100"], C["primary600"], border=C["primary500"])

    # The spin box's step arrow (the up arrow is this one turned).
    images["btn_arrow_timmer_nor.svg"] = plain_glyph("chevron_down", C["primary500"], 20)
    images["btn_arrow_timmer_hover.svg"] = hover_disc_glyph("chevron_down", C["primary150"], C["primary650"], 20)

    images.update(themed_images(C))

    # The device button: a pill that the model name is written on, with its drop-down mark.
    for state, fill, mark in (("nor", C["primary500"], 1.0), ("hover", C["primary600"], 1.0), ("dis", C["primary300"], 0.6)):
        images[f"btn_select_device_{state}.svg"] = svg(
            130, 24, rect(0, 0, 130, 24, 12, fill) + glyph("chevron_down", C["neutral000"], 104, 2, 20, mark))

    # Low-blue-light level steps.
    for name, g in (("bl_minus", "minus"), ("bl_plus", "plus")):
        images[f"{name}_nor.svg"] = round_button(g, C["primary500"], C["neutral000"], 30, glyph_ratio=0.7)
        images[f"{name}_hov.svg"] = round_button(g, C["primary600"], C["neutral000"], 30, glyph_ratio=0.7)
        images[f"{name}_dis.svg"] = round_button(g, C["primary150"], C["neutral000"], 30, glyph_ratio=0.7)

    # Blue-light protection shields.
    images["icon_shield_enabled.svg"] = svg(30, 30, glyph("shield", C["primary500"], 1, 1, 28)
                                            + glyph("check", C["neutral000"], 8.5, 8.5, 13))
    images["icon_shield_disabled.svg"] = svg(30, 30, glyph("shield", C["neutral100"], 1, 1, 28))

    # Quick-setting tiles: white tile when on, dark translucent tile when off or disabled.
    for prefix, g in (("LD", "ld"), ("LD_plus", "ld_plus"), ("low_light", "bulb"), ("dis_reminder", "distance")):
        images[f"icon_{prefix}_on_nor.svg"] = plain_glyph(g, C["primary500"], 30)
        images[f"icon_{prefix}_on_hover.svg"] = plain_glyph(g, C["primary600"], 30)
        images[f"icon_{prefix}_off_nor.svg"] = plain_glyph(g, C["neutral000"], 30)
        images[f"icon_{prefix}_disable.svg"] = plain_glyph(g, C["neutral000"], 30, 0.45)

    # Level tiles fill with white from the bottom, so their glyphs carry a white outline.
    for prefix, g in (("brightness", "sun"), ("volume", "speaker")):
        images[f"icon_{prefix}.svg"] = svg(30, 30, halo_glyph(g, C["primary500"], 2, 2, 26))
        images[f"icon_{prefix}_hover.svg"] = svg(30, 30, halo_glyph(g, C["primary600"], 2, 2, 26))
        images[f"icon_{prefix}_off.svg"] = svg(30, 30, glyph(g, C["neutral000"], 2, 2, 26, 0.45))
    images["icon_brightness_ldon.svg"] = svg(30, 30, halo_glyph("sun_auto", C["brightnessHandle"], 2, 2, 26))
    images["icon_volume0.svg"] = svg(30, 30, halo_glyph("speaker_mute", C["primary500"], 2, 2, 26))
    images["icon_volume_off.svg"] = svg(30, 30, glyph("speaker_mute", C["neutral000"], 2, 2, 26, 0.45))

    # Colour mode.
    images["icon_colormode_check_dis.svg"] = plain_glyph("check", C["neutral200"], 20)
    images["mt_colormode_dropdown.svg"] = svg(24, 24, circle(12, 12, 12, C["neutral000"], 'fill-opacity="0.2"')
                                              + glyph("chevron_down", C["neutral000"], 2, 2.5, 20))

    # Reload on the round green button; the loading mark turns around its centre.
    images["icon_reload.svg"] = plain_glyph("reload", C["neutral000"], 36)
    images["icon_loading.svg"] = plain_glyph("loading", C["neutral000"], 36)
    images["icon_rest_timeset.svg"] = svg(36, 36, glyph("hourglass", C["neutral000"], 8, 8, 20))

    # The mode and repeat selectors: the chosen row filled, the others quiet.
    for name, g in (("screen_lock", "screen_lock"), ("rest_10minutes", "cup"), ("rest_reminder", "bell"),
                    ("loop_non", "loop_off"), ("loop_1", "loop_1"), ("loop_2", "loop_2"),
                    ("loop_always", "loop_always")):
        images[f"icon_{name}.svg"] = round_button(g, C["primary500"], C["neutral000"], 36, glyph_ratio=0.6)
        images[f"icon_{name}_unselect.svg"] = round_button(g, C["primary100"], C["primary600"], 36,
                                                           ring=C["primary300"], glyph_ratio=0.6)

    # Settings and popups: the back button, row marks, sound samples and the warning.
    images["btn_previous_nor.svg"] = svg(36, 36, glyph("chevron_left", C["primary600"], 6, 6, 24))
    images["btn_previous_hover.svg"] = svg(36, 36, circle(18, 18, 18, C["primary150"])
                                           + glyph("chevron_left", C["primary750"], 6, 6, 24))
    images["icon_report.svg"] = plain_glyph("report", C["primary500"], 24)
    images["icon_support.svg"] = plain_glyph("support", C["primary500"], 24)
    images["icon_arrow_right.svg"] = plain_glyph("chevron_right", C["primary500"], 24)
    images["icon_check.svg"] = plain_glyph("check", C["primary500"], 20)
    images["icon_warning.svg"] = plain_glyph("warning", C["brightnessHandle"], 40)
    images["btn_sound_play.svg"] = round_button("play", C["primary500"], C["neutral000"], 30, glyph_ratio=0.7)
    images["btn_sound_stop.svg"] = round_button("stop", C["primary500"], C["neutral000"], 30, glyph_ratio=0.7)
    images["btn_sound_dis.svg"] = round_button("play", C["primary150"], C["neutral000"], 30, glyph_ratio=0.7)
    defs, mark = logo_mark(8, 8, 56, "update")
    images["icon_update.svg"] = svg(72, 72, mark + circle(58, 58, 12, C["primary600"], 'stroke="#ffffff" stroke-width="2"')
                                    + glyph("download", "#ffffff", 49, 49, 18), defs)

    images["pause_ip.svg"] = pause_illustration()
    return images


# ---------------------------------------------------------------- the mascot

# Stroked digits in an 8 x 12 box, for the level badge and the countdowns.
DIGITS = {
    "0": "M4 0C6.5 0 8 2.5 8 6S6.5 12 4 12 0 9.5 0 6 1.5 0 4 0z",
    "1": "M1.5 2.2L4.5 0V12",
    "2": "M0.4 3C0.6 1.2 2 0 4 0 6.2 0 7.6 1.4 7.6 3.3 7.6 6.4 0.4 8.3 0.4 12H7.8",
    "3": "M0.6 1.2C1.4 .4 2.6 0 4 0 6 0 7.4 1.2 7.4 3S6 5.8 4 5.8C6.2 5.8 7.8 7 7.8 8.9S6.2 12 4 12C2.5 12 1.2 11.5 .3 10.6",
    "4": "M6 12V0L0 8.2H8",
    "5": "M7.4 0H1.2L.6 5.4C1.5 4.8 2.6 4.5 3.8 4.5 6.2 4.5 7.8 6 7.8 8.2S6.1 12 3.8 12C2.4 12 1.1 11.4 .3 10.5",
    "6": "M6.8 .8C6 .3 5 0 4 0 1.6 0 0 2.6 0 6.6 0 10 1.6 12 4 12 6.3 12 7.8 10.5 7.8 8.2S6.3 4.5 4.1 4.5C2.3 4.5 .8 5.5 .1 7",
    "7": "M.2 0H7.8L3 12",
    "8": "M4 5.6C2 5.6 .7 4.5 .7 2.8S2.1 0 4 0 7.3 1.1 7.3 2.8 6 5.6 4 5.6zM4 5.6C6.2 5.6 7.8 6.8 7.8 8.8S6.2 12 4 12 .2 10.8 .2 8.8 1.8 5.6 4 5.6z",
    "9": "M7.7 5C7 6.5 5.7 7.5 3.9 7.5 1.7 7.5 .2 6 .2 3.8S1.7 0 4 0C6.4 0 8 2 8 5.4 8 9.4 6.4 12 4 12 3 12 2 11.7 1.2 11.2",
}


def digit(char, colour, x, y, height, width=2.0):
    """A digit `height` tall with its top-left corner at (x, y); `width` is the stroke in
    the digit's own 12-unit height."""
    return (f'<g transform="translate({x:g} {y:g}) scale({height / 12:g})"><path d="{DIGITS[char]}" fill="none" '
            f'stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round" stroke-linejoin="round"/></g>')


TOBBLE_TINTS = ["#ffe7a8", "#ffd77a", "#fdc34f", "#fcae34", "#f6931c"]


def tobble_parts(level=0, eyes="open", uid="t"):
    """Tobble, the round green companion: a soft drop with a leaf on top. From level
    1 on it wears blue-light glasses whose lenses warm up with the level, and a shield
    badge with the level. The parts are drawn around the body's centre, back to front,
    as (name, SVG, gradient definitions), so animations can move each on its own."""
    line = C["primary750"]
    parts = [
        ("shadow", '<ellipse cx="0" cy="50" rx="44" ry="6" fill="#003624" fill-opacity="0.12"/>', ""),
        ("leaf", f'<path d="M0 -40C-2 -48 -1 -53 3 -57" fill="none" stroke="{C["primary600"]}" stroke-width="3" stroke-linecap="round"/>'
                 f'<path d="M3 -57C10 -66 24 -64 28 -58 20 -50 9 -50 3 -57z" fill="{C["primary500"]}" stroke="{C["primary600"]}" stroke-width="2" stroke-linejoin="round"/>', ""),
        ("body", f'<path d="M0 -42C28 -42 46 -12 46 12S26 50 0 50-46 36-46 12-28 -42 0 -42z" fill="url(#{uid}body)" stroke="{C["primary600"]}" stroke-width="2.5"/>'
                 '<ellipse cx="-20" cy="-18" rx="10" ry="6.5" fill="#ffffff" fill-opacity="0.35"/>',
         linear(f"{uid}body", C["primary300"], C["primary500"])),
        ("cheeks", '<ellipse cx="-27" cy="18" rx="7" ry="4.5" fill="#f79d95" fill-opacity="0.85"/>'
                   '<ellipse cx="27" cy="18" rx="7" ry="4.5" fill="#f79d95" fill-opacity="0.85"/>', ""),
    ]
    if eyes == "closed":
        parts.append(("eyes", "".join(f'<path d="M{ex - 7} 5q7 6 14 0" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>'
                                      for ex in (-15, 15)), ""))
    else:
        parts.append(("eyes", "".join(f'<ellipse cx="{ex}" cy="4" rx="8" ry="9.5" fill="#ffffff"/>'
                                      f'<ellipse cx="{ex + 1}" cy="5.5" rx="5" ry="6" fill="{line}"/>'
                                      f'<circle cx="{ex + 3}" cy="2.5" r="2" fill="#ffffff"/>' for ex in (-15, 15)), ""))
    parts.append(("smile", f'<path d="M-7 23q7 7 14 0" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>', ""))
    if level > 0:
        tint = TOBBLE_TINTS[min(level, 5) - 1]
        glasses = "".join(f'<rect x="{ex - 12}" y="-7" width="24" height="21" rx="8" fill="{tint}" fill-opacity="0.55" '
                          f'stroke="{line}" stroke-width="3"/>' for ex in (-15, 15))
        glasses += (f'<path d="M-3 0q3 -3 6 0" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>'
                    f'<path d="M-27 -2L-44 -6M27 -2L44 -6" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>')
        parts.append(("glasses", glasses, ""))
        badge = (f'<path d="M24 20l9 3.4v6.8c0 5.6-3.8 9.8-9 11.6-5.2-1.8-9-6-9-11.6v-6.8z" fill="#ffffff" '
                 f'stroke="{C["primary600"]}" stroke-width="2" stroke-linejoin="round"/>'
                 + digit(str(min(level, 5)), C["primary600"], 21.2, 25.5, 9, 2.6))
        parts.append(("badge", badge, ""))
    return parts


def tobble(level=0, eyes="open", cx=87, cy=74, scale=1.0, uid="t"):
    parts = tobble_parts(level, eyes, uid)
    defs = "".join(d for _, _, d in parts)
    body = "".join(f for _, f, _ in parts)
    return defs, f'<g transform="translate({cx:g} {cy:g}) scale({scale:g})">{body}</g>'


def tobble_image(level):
    defs, body = tobble(level, cx=87, cy=76, scale=1.0, uid=f"t{level}")
    return svg(174, 136, body, defs)


def pause_illustration():
    """The pause screen: Tobble asleep on a cushion under the moon, drawn to sit on
    any of the six pastel window colours."""
    defs, body = tobble(0, eyes="closed", cx=150, cy=170, scale=1.7, uid="p")
    moon = crescent(64, 70, 30, "#fff3c4")
    zs = "".join(f'<path d="M{x} {y}h{s}l-{s} {s * 1.1:g}h{s}" fill="none" stroke="#ffffff" stroke-opacity="0.9" '
                 f'stroke-width="{s / 4:g}" stroke-linecap="round" stroke-linejoin="round"/>'
                 for x, y, s in ((206, 104, 12), (226, 74, 17)))
    backdrop = circle(150, 155, 135, "#ffffff", 'fill-opacity="0.22"')
    cushion = f'<ellipse cx="150" cy="262" rx="118" ry="22" fill="#ffffff" fill-opacity="0.55"/>'
    return svg(300, 300, backdrop + moon + cushion + body + zs, defs)


def crescent(cx, cy, r, fill):
    """A waxing moon: the disc less a disc of the same size moved up and to the right."""
    import math
    dx, dy = r * 0.55, -r * 0.35
    # The two circles meet where the line through their centres is bisected at right angles.
    d = math.hypot(dx, dy)
    mx, my = cx + dx / 2, cy + dy / 2
    h = math.sqrt(r * r - (d / 2) ** 2)
    ux, uy = -dy / d, dx / d
    p1 = (mx + ux * h, my + uy * h)
    p2 = (mx - ux * h, my - uy * h)
    return (f'<path d="M{p1[0]:.2f} {p1[1]:.2f} A{r} {r} 0 1 1 {p2[0]:.2f} {p2[1]:.2f} '
            f'A{r} {r} 0 0 0 {p1[0]:.2f} {p1[1]:.2f}z" fill="{fill}"/>')


# ---------------------------------------------------------------- PNG sources

def logo_mark(x, y, size, uid="logo"):
    """The product mark: a green rounded square holding an open eye with a leaf-shaped iris."""
    s = size / 24
    defs = linear(uid, C["primary300"], C["primary600"], x2="1", y2="1")
    body = (f'<g transform="translate({x:g} {y:g}) scale({s:g})">'
            f'<rect x="0" y="0" width="24" height="24" rx="6.5" fill="url(#{uid})"/>'
            f'<path d="M3.2 12.4c2.4-4.2 5.3-6.2 8.8-6.2s6.4 2 8.8 6.2c-2.4 4.2-5.3 6.2-8.8 6.2s-6.4-2-8.8-6.2z" fill="#ffffff"/>'
            f'<circle cx="12" cy="12.4" r="3.9" fill="{C["primary650"]}"/>'
            f'<path d="M10.4 13.8c0-2 1.2-3.3 3.3-3.3 0 2-1.2 3.3-3.3 3.3z" fill="{C["primary300"]}"/>'
            f'</g>')
    return defs, body


def logo(size):
    defs, body = logo_mark(0, 0, size)
    return svg(size, size, body, defs)


def tray(badge):
    """The status-bar icon: the mark, with a small badge for a running or paused timer."""
    defs, body = logo_mark(0, 0, 22, "tray")
    if badge:
        g = "play" if badge == "play" else "pause"
        fill = C["primary600"] if badge == "play" else C["brightnessHandle"]
        body += circle(16.5, 16.5, 5.5, fill, 'stroke="#ffffff" stroke-width="1.2"') + glyph(g, "#ffffff", 12.5, 12.5, 8)
    return svg(22, 22, body, defs)


def close_time(hover):
    fill = C["incorrect"] if hover else C["neutral800"]
    return svg(24, 24, circle(12, 12, 11, fill, 'stroke="#ffffff" stroke-width="1.5"')
               + glyph("close", "#ffffff", 5, 5, 14))


def device_item(supported, dark=False):
    """The background of a monitor row: a soft card with a monitor drawn at its right
    and a badge telling whether every feature works on it. The dark theme's card is
    dark, so that the theme's light row texts read on it."""
    if dark:
        card = (DARK["primary150"], DARK["primary300"])
        monitor = DARK["primary500"] if supported else DARK["neutral800"]
        badge_fill = DARK["primary600"] if supported else DARK["neutral500"]
    else:
        card = (C["neutral000"], C["primary100"])
        monitor = C["primary150"] if supported else C["neutral100"]
        badge_fill = C["primary500"] if supported else C["neutral200"]
    defs = linear("card", card[0], card[1], x2="1", y2="1")
    badge_glyph = glyph("check", "#ffffff", 243, 73, 18) if supported else \
        stroke_text_bang(252, 82)
    body = (rect(0, 0, 280, 110, 10, "url(#card)")
            + glyph("monitor", monitor, 196, 14, 72)
            + circle(252, 82, 14, badge_fill, 'stroke="#ffffff" stroke-width="2"') + badge_glyph)
    return svg(280, 110, body, defs)


def stroke_text_bang(cx, cy):
    return (f'<path d="M{cx} {cy - 7}v8" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>'
            + circle(cx, cy + 6, 1.8, "#ffffff"))


def reminder_icon(kind):
    """66 x 66 badges that sit on the reminder labels."""
    if kind == "turnoff":
        return svg(66, 66, circle(33, 33, 31, C["neutral800"], 'stroke="#ffffff" stroke-width="2"')
                   + glyph("bulb", C["neutral200"], 15, 14, 36))
    if kind == "turnon":
        return svg(66, 66, circle(33, 33, 31, C["primary500"], 'stroke="#ffffff" stroke-width="2"')
                   + circle(33, 29, 13, "#fff3b8", 'fill-opacity="0.7"')
                   + glyph("bulb", "#ffffff", 15, 14, 36))
    return svg(66, 66, circle(33, 33, 31, C["primary500"], 'stroke="#ffffff" stroke-width="2"')
               + glyph("distance", "#ffffff", 14, 14, 38))


def timer_parts():
    """The stopwatch with Tobble's smile, as (name, SVG, gradient definitions) back to
    front: the home screen's picture when no supported monitor is chosen."""
    face = ('<ellipse cx="87" cy="126" rx="46" ry="6" fill="#003624" fill-opacity="0.12"/>'
            + f'<path d="M123 30l10 -10" stroke="{C["primary600"]}" stroke-width="6" stroke-linecap="round"/>'
            + circle(87, 72, 50, "url(#watch)", f'stroke="{C["primary600"]}" stroke-width="3"')
            + circle(87, 72, 38, "#ffffff", 'fill-opacity="0.92"')
            + "".join(f'<g transform="rotate({a} 87 72)"><path d="M87 37v6" stroke="{C["primary300"]}" '
                      f'stroke-width="3" stroke-linecap="round"/></g>' for a in range(0, 360, 30))
            + f'<path d="M72 92q15 10 30 0" fill="none" stroke="{C["primary300"]}" stroke-width="3" stroke-linecap="round"/>')
    return [
        ("crown", rect(79, 8, 16, 10, 3, C["primary600"]), ""),
        ("face", face, linear("watch", C["primary300"], C["primary500"])),
        ("long", f'<path d="M87 72L87 48" stroke="{C["primary650"]}" stroke-width="3.5" stroke-linecap="round"/>', ""),
        ("short", f'<path d="M87 72L104 80" stroke="{C["primary500"]}" stroke-width="3.5" stroke-linecap="round"/>', ""),
        ("hub", circle(87, 72, 4, C["primary650"]), ""),
    ]


def timer_illustration():
    parts = timer_parts()
    return svg(174, 136, "".join(f for _, f, _ in parts), "".join(d for _, _, d in parts))


def banner():
    """The unsupported-monitor banner: a calm monitor scene with the features the
    supported monitors bring (light, rest, colour)."""
    defs = (linear("sky", "#dff6ec", C["primary150"]) + linear("screen", "#ffffff", C["primary100"]))
    feature = (lambda x, g: circle(x, 160, 15, "#ffffff", f'stroke="{C["primary300"]}" stroke-width="1.5"')
               + glyph(g, C["primary500"], x - 10, 150, 20))
    body = (rect(0, 0, 260, 192, 16, "url(#sky)")
            + circle(214, 40, 40, "#ffffff", 'fill-opacity="0.35"')
            + rect(58, 26, 144, 92, 10, "url(#screen)", f'stroke="{C["primary600"]}" stroke-width="3"')
            + f'<path d="M118 119 l-6 14 h36 l-6 -14z" fill="{C["primary600"]}"/>'
            + rect(100, 132, 60, 5, 2.5, C["primary600"])
            + glyph("sun", C["brightness"], 72, 38, 28)
            + f'<path d="M66 110 q30 -34 60 -14 t70 -8 v14 h-130z" fill="{C["primary300"]}" fill-opacity="0.65"/>'
            + f'<path d="M66 112 q40 -22 80 -6 t50 -4 v8 h-130z" fill="{C["primary500"]}" fill-opacity="0.65"/>'
            + feature(90, "sun") + feature(130, "bulb") + feature(170, "distance"))
    mascot_defs, mascot = tobble(0, cx=206, cy=112, scale=0.42, uid="b")
    return svg(260, 192, body + mascot, defs + mascot_defs)


def png_sources():
    sources = {f"Tobble{level}.svg": tobble_image(level) for level in range(6)}
    sources.update({
        "timer_ip.svg": timer_illustration(),
        "serelo_banner.svg": banner(),
        "btn_closetime_nor.svg": close_time(False),
        "btn_closetime_hover.svg": close_time(True),
        "icon_device_item_support.svg": device_item(True),
        "icon_device_item_notsupport.svg": device_item(False),
        "icon_turnoff.svg": reminder_icon("turnoff"),
        "icon_turnon.svg": reminder_icon("turnon"),
        "mt_mnt_distance.svg": reminder_icon("distance"),
        "logo24.svg": logo(24),
        "serelux_nor.svg": tray(None),
        "serelux_play.svg": tray("play"),
        "serelux_pause.svg": tray("pause"),
        "serelux_logo.svg": logo(256),
    })
    return sources


# ---------------------------------------------------------------- output

def render_png(source, target, ratio=PIXEL_RATIO):
    subprocess.run(["rsvg-convert", "--zoom", str(ratio), "-o", target, source], check=True)


def write_ico(pngs, target):
    """A Windows icon holding PNG images (the format every current reader accepts)."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    entries, data = b"", b""
    offset = 6 + 16 * len(pngs)
    for size, blob in pngs:
        edge = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", edge, edge, 0, 0, 1, 32, len(blob), offset)
        data += blob
        offset += len(blob)
    with open(target, "wb") as f:
        f.write(header + entries + data)


def main():
    for name, text in svg_images().items():
        write(SVG_DIR, name, text)
    # The dark theme's copies, which the interface's file selection picks ("svg/+Dark/").
    for name, text in themed_images(DARK).items():
        write(os.path.join(SVG_DIR, "+Dark"), name, text)
    os.makedirs(PNG_DIR, exist_ok=True)
    for name, text in png_sources().items():
        write(PNG_SOURCE_DIR, name, text)
        if name == "serelux_logo.svg":
            continue
        render_png(os.path.join(PNG_SOURCE_DIR, name), os.path.join(PNG_DIR, name[:-4] + ".png"))
    # The monitor rows' cards of the dark theme, in every language folder the variant
    # selection looks in ("png/+Dark/+<language>/").
    for supported in (True, False):
        name = "icon_device_item_%s" % ("support" if supported else "notsupport")
        source = os.path.join(PNG_SOURCE_DIR, "+Dark", name + ".svg")
        write(os.path.dirname(source), os.path.basename(source), device_item(supported, dark=True))
        for language in LANGUAGES:
            folder = os.path.join(PNG_DIR, "+Dark", "+" + language)
            os.makedirs(folder, exist_ok=True)
            render_png(source, os.path.join(folder, name + ".png"))
    # The window icon, in the sizes window systems ask for.
    logo_source = os.path.join(PNG_SOURCE_DIR, "serelux_logo.svg")
    pngs = []
    for size in (16, 24, 32, 48, 64, 128, 256):
        out = os.path.join(PNG_SOURCE_DIR, f".ico{size}.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, logo_source], check=True)
        with open(out, "rb") as f:
            pngs.append((size, f.read()))
        os.remove(out)
    write_ico(pngs, os.path.join(IMAGE, "serelux.ico"))


if __name__ == "__main__":
    main()
