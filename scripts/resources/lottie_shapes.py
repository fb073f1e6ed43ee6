"""Turns the small SVG vocabulary the image generator draws with (path, circle,
ellipse, rect, groups with translate/scale/rotate, flat fills, vertical linear
gradients, strokes) into Lottie shape items, so the animations reuse the very
drawings of the still images instead of a second copy of them."""

import math
import re
import xml.etree.ElementTree as ET

from palette import rgb

# ---------------------------------------------------------------- paths

_TOKEN = re.compile(r"[MmLlHhVvCcSsQqAaZz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?")


def _arc_to_cubics(x1, y1, rx, ry, phi, large, sweep, x2, y2):
    """Endpoint arc to cubic segments (each at most a quarter turn)."""
    if rx == 0 or ry == 0:
        return [((x1, y1), (x2, y2), (x2, y2))]
    phi = math.radians(phi)
    cp, sp = math.cos(phi), math.sin(phi)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    x1p, y1p = cp * dx + sp * dy, -sp * dx + cp * dy
    rx, ry = abs(rx), abs(ry)
    lam = x1p ** 2 / rx ** 2 + y1p ** 2 / ry ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    coef = math.sqrt(max(0.0, num / den)) * (-1 if large == sweep else 1)
    cxp, cyp = coef * rx * y1p / ry, -coef * ry * x1p / rx
    cx = cp * cxp - sp * cyp + (x1 + x2) / 2
    cy = sp * cxp + cp * cyp + (y1 + y2) / 2

    def angle(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    n = max(1, math.ceil(abs(dt) / (math.pi / 2) - 1e-9))
    step = dt / n
    k = 4 / 3 * math.tan(step / 4)
    out = []

    def point(t):
        x, y = rx * math.cos(t), ry * math.sin(t)
        return cp * x - sp * y + cx, sp * x + cp * y + cy

    def deriv(t):
        x, y = -rx * math.sin(t), ry * math.cos(t)
        return cp * x - sp * y, sp * x + cp * y

    t = t1
    for _ in range(n):
        p0, p3 = point(t), point(t + step)
        d0, d3 = deriv(t), deriv(t + step)
        out.append(((p0[0] + k * d0[0], p0[1] + k * d0[1]), (p3[0] - k * d3[0], p3[1] - k * d3[1]), p3))
        t += step
    return out


def parse_path(d):
    """Sub-paths as (start, [(c1, c2, end), ...], closed)."""
    tokens = _TOKEN.findall(d)
    i, cmd = 0, None
    x = y = sx = sy = 0.0
    last_c2 = None
    last_q = None
    subpaths, segs, start, closed = [], None, None, False

    def num():
        nonlocal i
        v = float(tokens[i])
        i += 1
        return v

    def finish():
        if segs is not None:
            subpaths.append((start, segs, closed))

    while i < len(tokens):
        if re.match(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                closed = True
                finish()
                segs, x, y = None, sx, sy
                closed = False
                continue
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c == "M":
            finish()
            x, y = num() + ox, num() + oy
            sx, sy, start, segs, closed = x, y, (x, y), [], False
            cmd = "l" if rel else "L"
            last_c2 = last_q = None
            continue
        if segs is None:
            start, segs, closed = (x, y), [], False
        if c == "L":
            nx, ny = num() + ox, num() + oy
            segs.append(((x, y), (nx, ny), (nx, ny)))
            x, y = nx, ny
            last_c2 = last_q = None
        elif c == "H":
            nx = num() + ox
            segs.append(((x, y), (nx, y), (nx, y)))
            x = nx
            last_c2 = last_q = None
        elif c == "V":
            ny = num() + oy
            segs.append(((x, y), (x, ny), (x, ny)))
            y = ny
            last_c2 = last_q = None
        elif c == "C":
            c1 = (num() + ox, num() + oy)
            c2 = (num() + ox, num() + oy)
            e = (num() + ox, num() + oy)
            segs.append((c1, c2, e))
            x, y = e
            last_c2, last_q = c2, None
        elif c == "S":
            c1 = (2 * x - last_c2[0], 2 * y - last_c2[1]) if last_c2 else (x, y)
            c2 = (num() + ox, num() + oy)
            e = (num() + ox, num() + oy)
            segs.append((c1, c2, e))
            x, y = e
            last_c2, last_q = c2, None
        elif c == "Q":
            q = (num() + ox, num() + oy)
            e = (num() + ox, num() + oy)
            segs.append(((x + 2 / 3 * (q[0] - x), y + 2 / 3 * (q[1] - y)),
                         (e[0] + 2 / 3 * (q[0] - e[0]), e[1] + 2 / 3 * (q[1] - e[1])), e))
            x, y = e
            last_q, last_c2 = q, None
        elif c == "A":
            rx, ry, phi, large, sweep = num(), num(), num(), num(), num()
            e = (num() + ox, num() + oy)
            segs.extend(_arc_to_cubics(x, y, rx, ry, phi, int(large), int(sweep), e[0], e[1]))
            x, y = e
            last_c2 = last_q = None
        else:
            raise ValueError(f"unsupported path command {cmd}")
    finish()
    return subpaths


def ellipse_path(cx, cy, rx, ry):
    k = 0.5523
    return [((cx, cy - ry), [((cx + k * rx, cy - ry), (cx + rx, cy - k * ry), (cx + rx, cy)),
                             ((cx + rx, cy + k * ry), (cx + k * rx, cy + ry), (cx, cy + ry)),
                             ((cx - k * rx, cy + ry), (cx - rx, cy + k * ry), (cx - rx, cy)),
                             ((cx - rx, cy - k * ry), (cx - k * rx, cy - ry), (cx, cy - ry))], True)]


def rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    d = (f"M{x + r} {y}H{x + w - r}A{r} {r} 0 0 1 {x + w} {y + r}V{y + h - r}A{r} {r} 0 0 1 {x + w - r} {y + h}"
         f"H{x + r}A{r} {r} 0 0 1 {x} {y + h - r}V{y + r}A{r} {r} 0 0 1 {x + r} {y}z") if r > 0 else \
        f"M{x} {y}H{x + w}V{y + h}H{x}z"
    return parse_path(d)


def lottie_path(start, segs, closed):
    """One sub-path as Lottie vertices with tangents relative to their vertex."""
    verts = [start]
    ins = [[0, 0]]
    outs = []
    for c1, c2, e in segs:
        p = verts[-1]
        outs.append([c1[0] - p[0], c1[1] - p[1]])
        verts.append(e)
        ins.append([c2[0] - e[0], c2[1] - e[1]])
    outs.append([0, 0])
    if closed and len(verts) > 1 and math.dist(verts[0], verts[-1]) < 1e-6:
        ins[0] = ins[-1]
        verts.pop()
        ins.pop()
        outs.pop()
    r = lambda v: [round(v[0], 3), round(v[1], 3)]  # noqa: E731
    return {"ty": "sh", "d": 1, "ks": {"a": 0, "k": {"i": [r(v) for v in ins], "o": [r(v) for v in outs],
                                                     "v": [r(v) for v in verts], "c": bool(closed)}}}


def bounds(subpaths):
    pts = [p for start, segs, _ in subpaths for p in [start] + [q for seg in segs for q in seg]]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------- properties

def static(value):
    return {"a": 0, "k": value}


def transform(p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100):
    def prop(v, dims):
        return v if isinstance(v, dict) else static(list(v) + [0] * (dims - len(v)) if dims else v)
    return {"ty": "tr", "p": prop(p, 2), "a": prop(a, 2), "s": prop(s, 2), "r": prop(r, 0), "o": prop(o, 0),
            "sk": static(0), "sa": static(0)}


def group(name, items, tr=None):
    return {"ty": "gr", "nm": name, "it": items + [tr or transform()]}


def fill(colour, opacity=100):
    return {"ty": "fl", "c": static(rgb(colour) + [1]), "o": opacity if isinstance(opacity, dict) else static(opacity), "r": 1}


def stroke(colour, width, opacity=100):
    return {"ty": "st", "c": static(rgb(colour) + [1]), "o": opacity if isinstance(opacity, dict) else static(opacity),
            "w": width if isinstance(width, dict) else static(width), "lc": 2, "lj": 2, "ml": 4}


def gradient_fill(top, bottom, box):
    x0, y0, x1, y1 = box
    cx = (x0 + x1) / 2
    return {"ty": "gf", "o": static(100), "r": 1, "t": 1, "s": static([cx, y0]), "e": static([cx, y1]),
            "g": {"p": 2, "k": static([0] + rgb(top) + [1] + rgb(bottom))}}


# ---------------------------------------------------------------- SVG fragments

def _floats(text):
    return [float(v) for v in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text or "")]


def _group_transform(text):
    """translate, scale and rotate of an SVG group as one Lottie group transform."""
    p, s, r, a = [0, 0], [100, 100], 0, [0, 0]
    for name, args in re.findall(r"(\w+)\(([^)]*)\)", text or ""):
        v = _floats(args)
        if name == "translate":
            p = [p[0] + v[0], p[1] + (v[1] if len(v) > 1 else 0)]
        elif name == "scale":
            s = [v[0] * 100, (v[1] if len(v) > 1 else v[0]) * 100]
        elif name == "rotate":
            r = v[0]
            if len(v) == 3:
                a = [v[1], v[2]]
                p = [p[0] + v[1], p[1] + v[2]]
    return transform(p=p, a=a, s=s, r=r)


def _paint(element, inherited, gradients, subpaths):
    items = []
    get = lambda k, d=None: element.get(k, inherited.get(k, d))  # noqa: E731
    opacity = float(get("opacity", 1))
    fill_value = get("fill", "#000000")
    if fill_value not in ("none", None):
        fo = float(get("fill-opacity", 1)) * opacity * 100
        if fill_value.startswith("url("):
            top, bottom = gradients[fill_value[5:-1]]
            items.append(gradient_fill(top, bottom, bounds(subpaths)))
        else:
            items.append(fill(fill_value, round(fo, 2)))
    stroke_value = get("stroke")
    if stroke_value not in ("none", None):
        so = float(get("stroke-opacity", 1)) * opacity * 100
        items.append(stroke(stroke_value, float(get("stroke-width", 1)), round(so, 2)))
    # Lottie paints a group's fills and strokes in list order, the first on top: SVG
    # paints the stroke over the fill.
    return list(reversed(items))


def _shapes(element, inherited, gradients):
    tag = element.tag.split("}")[-1]
    inheritable = {k: v for k, v in element.attrib.items()
                   if k in ("fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity")}
    if tag == "g":
        scope = dict(inherited, **inheritable)
        if "opacity" in element.attrib:
            scope["opacity"] = str(float(inherited.get("opacity", 1)) * float(element.get("opacity")))
        children = []
        for child in reversed(list(element)):
            children.extend(_shapes(child, scope, gradients))
        return [group("g", children, _group_transform(element.get("transform")))]
    a = lambda k: float(element.get(k, 0))  # noqa: E731
    if tag == "path":
        subpaths = parse_path(element.get("d"))
    elif tag == "circle":
        subpaths = ellipse_path(a("cx"), a("cy"), a("r"), a("r"))
    elif tag == "ellipse":
        subpaths = ellipse_path(a("cx"), a("cy"), a("rx"), a("ry"))
    elif tag == "rect":
        subpaths = rect_path(a("x"), a("y"), a("width"), a("height"), a("rx"))
    else:
        return []
    items = [lottie_path(*sp) for sp in subpaths] + _paint(element, inherited, gradients, subpaths)
    return [group(tag, items)]


def _gradients(defs):
    found = {}
    if not defs:
        return found
    root = ET.fromstring(f'<defs xmlns="http://www.w3.org/2000/svg">{defs}</defs>')
    for g in root:
        stops = [s.get("stop-color") for s in g]
        found[g.get("id")] = (stops[0], stops[-1])
    return found


def svg_shapes(fragment, defs=""):
    """Lottie shape items, first on top, of an SVG fragment drawn back to front."""
    root = ET.fromstring(f'<g xmlns="http://www.w3.org/2000/svg">{fragment}</g>')
    return _shapes(root, {}, _gradients(defs))[0]["it"][:-1]
