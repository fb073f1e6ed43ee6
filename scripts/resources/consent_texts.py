#!/usr/bin/env python3
"""Writes the licence ("eula") and privacy ("gdpr") texts of Serelux as rich text, with
their version files, into qml/eula and qml/gdpr:

    <doc>/<doc>.html, <doc>/<doc>.version        the fallback (light colours, English)
    <doc>/+Light/<doc>.html, <doc>/+Dark/<doc>.html   each theme's English copy
    <doc>/+Light/+<lang>/<doc>.html, <doc>/+Dark/+<lang>/<doc>.html   per language

The words live in consent_words.py, one entry per language. The dark copies are made
from the light ones by swapping the light palette's colours for the dark palette's,
so the two differ in colour only. Raise VERSION of a text when its meaning changes:
the program then asks every user again.

Run from anywhere: python3 scripts/resources/consent_texts.py
"""

import html
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from consent_words import WORDS  # noqa: E402
from palette import LANGUAGES  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VERSION = {"eula": 1, "gdpr": 2}

# Text colours on the licence panels of each theme (light: dark green-grey text on
# mint; dark: pale blue text on deep blue).
LIGHT_COLOURS = {"text": "#313131", "heading": "#125c43"}
DARK_COLOURS = {"text": "#dbdbdb", "heading": "#91bbe1"}


def render(blocks):
    """Light-theme rich text of the blocks: ("title", text), ("h", text), ("p", text),
    ("ul", [items]). Texts are escaped; the result is well-formed XHTML. Heading levels and
    list indent suit the narrow licence panels (280 px)."""
    c = LIGHT_COLOURS
    out = ['<html><head><meta charset="utf-8"/></head>',
           f'<body style="color:{c["text"]};">']
    for kind, content in blocks:
        if kind == "title":
            out.append(f'<h3 style="color:{c["heading"]};">{html.escape(content)}</h3>')
        elif kind == "h":
            out.append(f'<h4 style="color:{c["heading"]};">{html.escape(content)}</h4>')
        elif kind == "p":
            out.append(f"<p>{html.escape(content)}</p>")
        elif kind == "ul":
            # A shallow indent: the texts sit in narrow panels.
            items = "".join(f"<li>{html.escape(item)}</li>" for item in content)
            out.append(f'<ul style="-qt-list-indent:0; margin-left:12px;">{items}</ul>')
    out.append("</body></html>")
    return "\n".join(out) + "\n"


def darken(text):
    for role, colour in LIGHT_COLOURS.items():
        text = text.replace(colour, DARK_COLOURS[role])
    return text


def write(relative, text):
    path = os.path.join(ROOT, "qml", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for doc in ("eula", "gdpr"):
        write(f"{doc}/{doc}.version", f"{VERSION[doc]}\n")
        english = render(WORDS["en"][doc])
        write(f"{doc}/{doc}.html", english)
        write(f"{doc}/+Light/{doc}.html", english)
        write(f"{doc}/+Dark/{doc}.html", darken(english))
        for language in LANGUAGES:
            light = render(WORDS[language][doc])
            write(f"{doc}/+Light/+{language}/{doc}.html", light)
            write(f"{doc}/+Dark/+{language}/{doc}.html", darken(light))


if __name__ == "__main__":
    main()
