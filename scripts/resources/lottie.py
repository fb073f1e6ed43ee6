#!/usr/bin/env python3
"""Writes every Lottie animation of Serelux into qml/image/lottie, and the table of
their frame rates and lengths (qml/image/src/lottie-timings.tsv) that the resource
tests check the files against.

Lengths that the program relies on:
- the countdown reminders ("countback_*") run 7.96 s: the reminder overlay stays up
  until its animation stops;
- the floating-countdown rings ("floatingwindow_NNNmin") run exactly their countdown
  (5 to 120 minutes), so a ring started at the elapsed time of a cycle shows its
  progress; they come in the light (folder root and "+Light") and the dark ("+Dark")
  theme's colours, each theme's copy also in every interface language's folder
  ("+Dark/+de/..."), where the program's variant selection looks for it.

The drawings are those of the still images (images.py), turned into Lottie shapes.

Run from anywhere: python3 scripts/resources/lottie.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import images  # noqa: E402
from images import C  # noqa: E402
from lottie_shapes import group, static, svg_shapes, transform  # noqa: E402
from palette import DARK, LANGUAGES  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LOTTIE_DIR = os.path.join(ROOT, "qml", "image", "lottie")
TIMINGS = os.path.join(ROOT, "qml", "image", "src", "lottie-timings.tsv")

COUNTBACK_FPS = 25
COUNTBACK_FRAMES = 199          # 7.96 s
RING_FPS = 1                    # the ring moves less than a pixel a second
RING_MINUTES = range(5, 121, 5)

# ---------------------------------------------------------------- keyframes

EASE = ({"x": [0.42], "y": [0]}, {"x": [0.58], "y": [1]})
LINEAR = ({"x": [0.0], "y": [0.0]}, {"x": [1.0], "y": [1.0]})
HOLD = "hold"


def anim(*keys, easing=EASE):
    """An animated property from (frame, value[, easing]) keys; values are numbers or
    lists; the easing of a key shapes the way to the next one ("hold" jumps)."""
    frames = []
    for key in keys:
        t, v = key[0], key[1]
        e = key[2] if len(key) > 2 else easing
        k = {"t": t, "s": v if isinstance(v, list) else [v]}
        if e == HOLD:
            k["h"] = 1
        else:
            k["o"], k["i"] = e
        frames.append(k)
    frames[-1] = {"t": frames[-1]["t"], "s": frames[-1]["s"]}
    return {"a": 1, "k": frames}


def layer(name, shapes, frames, p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100):
    """A shape layer over the whole animation; `animation` numbers it."""
    def prop(v):
        return v if isinstance(v, dict) else static(list(v) if isinstance(v, tuple) else v)
    return {"ddd": 0, "ty": 4, "nm": name, "sr": 1, "ao": 0, "bm": 0,
            "ks": {"o": prop(o), "r": prop(r), "p": prop(p), "a": prop(a), "s": prop(s)},
            "shapes": shapes, "ip": 0, "op": frames, "st": 0}


def animation(name, width, height, fps, frames, layers):
    """The animation file; `layers` front first."""
    for i, l in enumerate(layers, 1):
        l["ind"] = i
    return {"v": "5.7.4", "nm": name, "fr": fps, "ip": 0, "op": frames, "w": width, "h": height, "ddd": 0,
            "assets": [], "layers": layers, "markers": []}


def part_group(name, fragment, defs="", tr=None):
    return group(name, svg_shapes(fragment, defs), tr)


def parts_group(parts, animated=None):
    """The (name, SVG, defs) parts back to front as Lottie groups front first; `animated`
    maps a part name to its group transform."""
    animated = animated or {}
    return [part_group(n, f, d, animated.get(n)) for n, f, d in reversed(parts)]


# ---------------------------------------------------------------- Tobble

def blink(at, centre=(0, 4)):
    """Eyes shut for a moment around `at`, squeezed about their middle."""
    return transform(p=centre, a=centre, s=anim((at - 4, [100, 100]), (at, [100, 8]), (at + 4, [100, 100])))


def leaf_wave(start):
    pivot = (0, -40)
    return transform(p=pivot, a=pivot, r=anim((start, 0), (start + 10, -14), (start + 20, 10),
                                              (start + 30, -5), (start + 40, 0)))


def tobble_animation(level):
    """The mascot pops up, waves its leaf and blinks; from level 1 its glasses drop onto
    its face and the shield badge shows the level. It ends on the still image."""
    frames = 90
    moves = {"leaf": leaf_wave(14), "eyes": blink(66)}
    if level > 0:
        moves["glasses"] = transform(p=anim((24, [0, -70]), (38, [0, 4]), (44, [0, 0])),
                                     o=anim((24, 0), (30, 100)))
        badge_pivot = (24, 31)
        moves["badge"] = transform(p=badge_pivot, a=badge_pivot,
                                   s=anim((44, [0, 0]), (50, [120, 120]), (55, [100, 100])))
    shapes = parts_group(images.tobble_parts(level, uid=f"t{level}"), moves)
    pop = anim((0, [0, 0]), (10, [108, 92]), (16, [95, 106]), (22, [100, 100]))
    return animation(f"Tobble{level}", 174, 136, 30, frames,
                     [layer("Tobble", shapes, frames, p=(87, 126), a=(0, 50), s=pop)])


def main_timer():
    """The stopwatch pops up, its hands run a lap and its crown clicks; it ends on the
    still image."""
    frames = 90
    centre = (87, 72)
    moves = {
        "long": transform(p=centre, a=centre, r=anim((10, 0), (70, 360))),
        "short": transform(p=centre, a=centre, r=anim((10, -30), (70, 0))),
        "crown": transform(p=anim((70, [0, 0]), (73, [0, 3]), (78, [0, 0]))),
    }
    shapes = parts_group(images.timer_parts(), moves)
    pop = anim((0, [0, 0]), (10, [108, 92]), (16, [95, 106]), (22, [100, 100]))
    return animation("main_timer1", 174, 136, 30, frames,
                     [layer("timer", shapes, frames, p=(87, 132), a=(87, 132), s=pop)])


def floating_leaf(colour, start, x, y, frames, drift=40):
    shape = part_group("leaf", f'<path d="M0 0C4 -6 12 -6 15 -2 10 3 4 3 0 0z" fill="{colour}"/>')
    return layer("leaf", [shape], frames,
                 p=anim((start, [x, y]), (start + 90, [x + drift, y - 50]), easing=LINEAR),
                 r=anim((start, 0), (start + 90, 120), easing=LINEAR),
                 o=anim((start, 0), (start + 15, 80), (start + 70, 80), (start + 90, 0)))


def eyerest():
    """The break reminder: Tobble closes its eyes and breathes out while leaves drift by,
    then looks up again refreshed."""
    frames = 150
    open_parts = images.tobble_parts(0, "open", uid="e")
    closed_eyes = [p for p in images.tobble_parts(0, "closed", uid="e") if p[0] == "eyes"][0]
    eyes_open = transform(o=anim((30, 100, HOLD), (34, 0, HOLD), (128, 0, HOLD), (132, 100)))
    eyes_closed = transform(o=anim((30, 0, HOLD), (34, 100, HOLD), (128, 100, HOLD), (132, 0)))
    shapes = parts_group(open_parts, {"eyes": eyes_open, "leaf": leaf_wave(100)})
    shapes.insert(0, part_group("rest", closed_eyes[1], tr=eyes_closed))
    breathe = anim((0, [125, 125]), (40, [125, 125]), (70, [129, 121]), (100, [125, 125]), (130, [127, 123]),
                   (150, [125, 125]))
    return animation("eyerest", 240, 160, 30, frames, [
        floating_leaf(C["primary300"], 20, 40, 120, frames),
        floating_leaf(C["primary500"], 50, 170, 130, frames, 30),
        layer("Tobble", shapes, frames, p=(120, 154), a=(0, 56), s=breathe),
        floating_leaf(C["primary150"], 5, 190, 110, frames, -30),
    ])


def moon_layer(frames, o=100, p=(0, 0)):
    return layer("moon", svg_shapes(images.crescent(0, 0, 34, "#fff3c4")), frames, p=p, o=o)


def z_layer(frames, start, x, y, size):
    d = f"M0 0h{size}l-{size} {size * 1.1:g}h{size}"
    shape = part_group("z", f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{size / 4:g}" '
                            f'stroke-linecap="round" stroke-linejoin="round"/>')
    end = start + 80
    return layer("z", [shape], frames,
                 p=anim((start, [x, y]), (end, [x + 30, y - 60]), easing=LINEAR),
                 o=anim((0, 0, HOLD), (start, 0), (start + 20, 90), (end - 20, 90), (end, 0)))


def lock_backdrop(frames, s=(100, 100)):
    return layer("backdrop", svg_shapes('<circle cx="0" cy="0" r="200" fill="#ffffff" fill-opacity="0.22"/>'),
                 frames, p=(225, 235), s=s)


def screenlock_beginning():
    """Tobble drops onto the lock screen, looks round, yawns and falls asleep under a
    rising moon; it ends where the loop starts."""
    frames = 60
    open_parts = images.tobble_parts(0, "open", uid="lb")
    closed_eyes = [p for p in images.tobble_parts(0, "closed", uid="lb") if p[0] == "eyes"][0]
    shapes = parts_group(open_parts, {"eyes": transform(o=anim((40, 100, HOLD), (46, 0))),
                                      "leaf": leaf_wave(12)})
    shapes.insert(0, part_group("asleep", closed_eyes[1], tr=transform(o=anim((40, 0, HOLD), (46, 100)))))
    drop = anim((0, [225, -120]), (18, [225, 395]), (26, [225, 380]), (32, [225, 395]))
    squash = anim((0, [280, 280]), (18, [300, 260]), (24, [270, 290]), (32, [280, 280]))
    return animation("screenlock_beginning", 450, 450, 30, frames, [
        moon_layer(frames, o=anim((30, 0), (60, 100)), p=anim((30, [96, 150]), (60, [96, 112]))),
        layer("Tobble", shapes, frames, p=drop, a=(0, 56), s=squash),
        lock_backdrop(frames, anim((0, [0, 0]), (20, [100, 100]))),
    ])


def screenlock_loop():
    """Tobble asleep, breathing, with z's rising; the last frame meets the first."""
    frames = 120
    parts = images.tobble_parts(0, "closed", uid="ll")
    shapes = parts_group(parts, {"leaf": transform(p=(0, -40), a=(0, -40),
                                                   r=anim((0, 0), (60, -6), (120, 0)))})
    breathe = anim((0, [280, 280]), (60, [288, 272]), (120, [280, 280]))
    return animation("screenlock_loop", 450, 450, 30, frames, [
        z_layer(frames, 10, 300, 160, 18),
        z_layer(frames, 40, 320, 130, 24),
        moon_layer(frames, o=anim((0, 100), (60, 80), (120, 100)), p=(96, 112)),
        layer("Tobble", shapes, frames, p=(225, 395), a=(0, 56), s=breathe),
        lock_backdrop(frames),
    ])


def serelux_logo():
    """The welcome mark: the logo sends a soft glow out from its edge and blinks once; it
    loops."""
    frames = 90
    defs, mark = images.logo_mark(0, 0, 24, "welcome")
    # Front first: highlight, iris, eye white, tile; the eye squeezes about its line.
    highlight, iris, eye, tile = svg_shapes(mark, defs)[0]["it"][:-1]
    eye_line = (12, 12.4)
    blinking = transform(p=eye_line, a=eye_line, s=anim((0, [100, 100]), (54, [100, 100]), (58, [100, 8]),
                                                        (62, [100, 100])))
    glow = group("glow", svg_shapes(f'<rect x="-1" y="-1" width="26" height="26" rx="7.5" fill="none" '
                                    f'stroke="{C["primary300"]}" stroke-width="1.2"/>'),
                 transform(p=(12, 12), a=(12, 12), s=anim((0, [100, 100]), (40, [122, 122]), (90, [122, 122])),
                           o=anim((0, 90), (40, 0), (90, 0))))
    return animation("serelux", 128, 128, 30, frames, [
        layer("mark", [group("eye", [highlight, iris, eye], blinking), tile], frames, p=(64, 64), a=(12, 12), s=(375, 375)),
        layer("glow", [glow], frames, p=(64, 64), a=(12, 12), s=(375, 375)),
    ])


# ---------------------------------------------------------------- countdown reminders

def digits_group(text, x, y, height, colour, width=2.2):
    """Stroked digits and colons, left to right from (x, y)."""
    items, cursor = [], x
    scale = height / 12
    for ch in text:
        if ch == ":":
            items.append(part_group("colon", f'<circle cx="{cursor + 1.5 * scale:g}" cy="{y + 3.5 * scale:g}" r="{1.3 * scale:g}" fill="{colour}"/>'
                                             f'<circle cx="{cursor + 1.5 * scale:g}" cy="{y + 9 * scale:g}" r="{1.3 * scale:g}" fill="{colour}"/>'))
            cursor += 5 * scale
        else:
            items.append(part_group(ch, images.digit(ch, colour, cursor, y, height, width)))
            cursor += 11 * scale
    return items


def countback(kind):
    """The reminder before a break: a card rises, its ring fills while the bell rings,
    and it sinks away after 7.96 s. The five-second one counts 5 to 1 and ends on a cup."""
    frames = COUNTBACK_FRAMES
    card = part_group("card", '<rect x="15" y="30" width="200" height="72" rx="36" fill="#ffffff"/>'
                              f'<rect x="15" y="30" width="200" height="72" rx="36" fill="none" stroke="{C["primary150"]}" stroke-width="2"/>')
    shadow = part_group("shadow", '<rect x="21" y="38" width="188" height="72" rx="36" fill="#003624" fill-opacity="0.12"/>')
    track = part_group("track", f'<circle cx="55" cy="66" r="24" fill="{C["primary100"]}" stroke="{C["primary150"]}" stroke-width="5"/>')
    progress = group("progress", svg_shapes(f'<path d="M55 42A24 24 0 1 1 55 90A24 24 0 1 1 55 42" fill="none" '
                                            f'stroke="{C["primary500"]}" stroke-width="5"/>')
                     + [{"ty": "tm", "s": static(0), "e": anim((10, 0), (180, 100), easing=LINEAR),
                         "o": static(0), "m": 1}])
    bell_pivot = (55, 54)
    glyph_name = "hourglass" if kind == "5sec" else "bell"
    icon = group("icon", svg_shapes(images.glyph(glyph_name, C["primary600"], 38, 49, 34)),
                 transform(p=bell_pivot, a=bell_pivot,
                           r=anim((12, 0), (18, 14), (24, -12), (30, 8), (36, -4), (42, 0))))
    content = [icon, progress, track]
    if kind == "5sec":
        for n in range(5, 0, -1):
            start = 10 + (5 - n) * 25
            # Each number fades in over the last frames of the one before it.
            o = anim((0, 0, HOLD), (start - 3, 0), (start, 100, HOLD), (start + 22, 100), (start + 25, 0))
            content.insert(0, group(f"count{n}", digits_group(str(n), 135, 48, 36, C["primary650"], 2.4),
                                    transform(o=o)))
        cup = group("cup", svg_shapes(images.glyph("cup", C["primary500"], 126, 44, 44)),
                    transform(o=anim((0, 0, HOLD), (132, 0), (135, 100))))
        content.insert(0, cup)
    else:
        text = "5:00" if kind == "5min" else "1:00"
        content.insert(0, group("time", digits_group(text, 100, 51, 30, C["primary650"], 2.2)))
    body = content + [card, shadow]
    rise = anim((0, [0, 24]), (10, [0, 0]), (182, [0, 0]), (198, [0, 16]))
    fade = anim((0, 0), (10, 100), (182, 100), (198, 0))
    return animation(f"countback_{kind}", 230, 120, COUNTBACK_FPS, frames,
                     [layer("reminder", body, frames, p=rise, o=fade)])


# ---------------------------------------------------------------- nonsupported monitor

def nonsupport_device():
    """What the supported monitors do, in time with the caption beside it (25 s): the
    screen follows the daylight (0-7 s), turns warm against blue light (8-15 s), and
    shows colours told apart by colour-weak eyes (16-23 s), then back to the first."""
    fps, frames = 25, 625
    s = lambda sec: int(sec * fps)  # noqa: E731

    def shown(fade_in, fade_out):
        """Opacity of a phase that fades in over the second before `fade_in` (none at 0)
        and out over the second after `fade_out`."""
        keys = [(0, 100 if fade_in == 0 else 0)]
        if fade_in > 0:
            keys += [(s(fade_in - 1), 0), (s(fade_in), 100)]
        keys += [(s(fade_out), 100), (s(fade_out + 1), 0)]
        return keys

    screen = ('<rect x="38" y="12" width="124" height="84" rx="8" fill="#ffffff" '
              f'stroke="{C["primary600"]}" stroke-width="3"/>'
              f'<path d="M92 97l-4 14h24l-4-14z" fill="{C["primary600"]}"/>'
              + images.rect(78, 110, 44, 5, 2.5, C["primary600"]))
    monitor = layer("monitor", svg_shapes(screen), frames)

    sun = group("sun", svg_shapes(images.glyph("sun_auto", C["brightness"], -12, -12, 24)),
                transform(p=anim((0, [60, 70]), (s(3.5), [100, 32]), (s(7), [140, 70]), (s(24), [60, 70]),
                                 easing=LINEAR)))
    daylight = group("daylight", svg_shapes(f'<rect x="40" y="14" width="120" height="80" rx="6.5" fill="{C["primary100"]}"/>'),
                     transform(o=anim((0, 30), (s(3.5), 100), (s(7), 30), (s(24), 30))))
    hills = group("hills", svg_shapes(f'<path d="M40 80q30 -26 60 -10q30 16 60 -6v24a6.5 6.5 0 0 1 -6.5 6.5h-107a6.5 6.5 0 0 1 -6.5 -6.5z" '
                                      f'fill="{C["primary300"]}"/>'))
    lumi = layer("lumidapt", [sun, hills, daylight], frames, o=anim(*shown(0, 7), (s(24), 0), (s(25), 100)))

    rays = group("rays", svg_shapes('<path d="M60 30l14 14M60 50l14 14M60 70l14 14" fill="none" stroke="#4a8fe7" '
                                    'stroke-width="4" stroke-linecap="round"/>'),
                 transform(o=anim((s(9), 100), (s(11), 0))))
    warm = group("warm", svg_shapes('<rect x="40" y="14" width="120" height="80" rx="6.5" fill="#fcd58a"/>'),
                 transform(o=anim((s(9), 0), (s(11), 85))))
    shield = group("shield", svg_shapes(images.glyph("shield", C["primary500"], 104, 30, 44)
                                        + images.glyph("check", "#ffffff", 115, 41, 22)),
                   transform(p=(126, 52), a=(126, 52), s=anim((s(10.5), [0, 0]), (s(11.2), [115, 115]), (s(11.6), [100, 100]))))
    lbl = layer("lowblue", [shield, rays, warm], frames, o=anim(*shown(9, 15)))

    def dots(colours, name, o):
        body = "".join(f'<circle cx="{70 + 30 * i}" cy="54" r="16" fill="{c}" fill-opacity="0.9"/>'
                       for i, c in enumerate(colours))
        return group(name, svg_shapes(body), transform(o=o))
    muted = dots(["#b59a6a", "#a99d6c", "#8f9a78"], "muted", anim((s(18), 100), (s(20), 0)))
    clear = dots(["#e2703a", "#2f7fd8", "#f2c230"], "clear", anim((s(18), 0), (s(20), 100)))
    colour = layer("colourweak", [clear, muted], frames, o=anim(*shown(17, 23)))

    return animation("nonsupport_device", 200, 140, fps, frames, [colour, lbl, lumi, monitor])


# ---------------------------------------------------------------- floating countdown rings

def ring(minutes, track, progress):
    """A ring round the 100 x 46 badge that closes, clockwise from the top centre, over
    exactly `minutes` minutes."""
    frames = minutes * 60 * RING_FPS
    # The badge outline inset by half the stroke, starting at the top centre.
    x0, y0, x1, y1, r = 1.5, 1.5, 98.5, 44.5, 21.5
    d = (f"M50 {y0}H{x1 - r}A{r} {r} 0 0 1 {x1} {y0 + r}V{y1 - r}A{r} {r} 0 0 1 {x1 - r} {y1}"
         f"H{x0 + r}A{r} {r} 0 0 1 {x0} {y1 - r}V{y0 + r}A{r} {r} 0 0 1 {x0 + r} {y0}H50")
    outline = svg_shapes(f'<path d="{d}" fill="none" stroke="{track}" stroke-width="3"/>')
    moving = svg_shapes(f'<path d="{d}" fill="none" stroke="{progress}" stroke-width="3"/>')
    trim = {"ty": "tm", "s": static(0), "e": anim((0, 0), (frames, 100), easing=LINEAR), "o": static(0), "m": 1}
    return animation(f"floatingwindow_{minutes:03d}min", 100, 46, RING_FPS, frames, [
        layer("progress", [group("progress", moving + [trim])], frames),
        layer("track", outline, frames),
    ])


# ---------------------------------------------------------------- output

def write(relative, data):
    path = os.path.join(LOTTIE_DIR, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))
    return relative


def main():
    table = []

    def emit(relative, data):
        write(relative, data)
        table.append((relative, data["fr"], round((data["op"] - data["ip"]) / data["fr"] * 1000),
                      data["w"], data["h"]))

    for level in range(6):
        emit(f"Tobble{level}.json", tobble_animation(level))
    emit("main_timer1.json", main_timer())
    emit("eyerest.json", eyerest())
    emit("screenlock_beginning.json", screenlock_beginning())
    emit("screenlock_loop.json", screenlock_loop())
    emit("serelux.json", serelux_logo())
    for kind in ("5min", "1min", "5sec"):
        emit(f"countback_{kind}.json", countback(kind))
    emit("nonsupport_device.json", nonsupport_device())
    light = (C["primary150"], C["primary500"])
    dark = (DARK["primary300"], DARK["primary650"])
    for minutes in RING_MINUTES:
        name = f"floatingwindow_{minutes:03d}min.json"
        emit(name, ring(minutes, *light))
        for theme, colours in (("+Light", light), ("+Dark", dark)):
            emit(f"{theme}/{name}", ring(minutes, *colours))
            for language in LANGUAGES:
                emit(f"{theme}/+{language}/{name}", ring(minutes, *colours))

    with open(TIMINGS, "w", encoding="utf-8") as f:
        f.write("# file\tframe rate\tduration (ms)\twidth\theight\n")
        for row in table:
            f.write("\t".join(str(v) for v in row) + "\n")


if __name__ == "__main__":
    main()
