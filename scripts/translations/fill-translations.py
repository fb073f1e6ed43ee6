#!/usr/bin/env python3
"""Writes the translations of a translation table into Qt translation files.

    fill-translations.py translations.json Serelux_de.ts Serelux_ja.ts ...

The table is a JSON object keyed by source text; each value maps a language (as the
"language" attribute of the file names it) to the translation, or to the list of
plural forms for a text with "%n". A key "<context>|<source>" gives one document a
wording of its own. English takes the source itself unless the table says otherwise.

The table is where the translations live: every text it knows is written, so a
correction made there reaches the files. A text it does not know keeps what the file
holds; when that is nothing, it stays unfinished and is listed.
"""

import json
import sys
import xml.etree.ElementTree as ElementTree


def table_entry(table, context, source):
    return table.get(context + "|" + source, table.get(source))


def translation_for(entry, language, source, numerus):
    # lupdate names a language with its territory ("ja_JP"); the table needs one only
    # where the language has several ("zh_TW").
    for name in (language, language.split("_")[0]):
        if entry is not None and name in entry:
            return entry[name]
    if language.startswith("en") and not numerus:
        return source
    return None


def fill(table, path):
    tree = ElementTree.parse(path)
    root = tree.getroot()
    language = root.get("language")
    missing = []
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            source = message.findtext("source")
            numerus = message.get("numerus") == "yes"
            text = translation_for(table_entry(table, context_name, source), language, source, numerus)
            if text is None:
                if translation.get("type") == "unfinished":
                    missing.append(f"{context_name}: {source}")
                continue
            if numerus:
                forms = translation.findall("numerusform")
                if not isinstance(text, list) or len(text) != len(forms):
                    sys.exit(f"{path}: '{source}' needs {len(forms)} plural forms in {language}")
                for form, value in zip(forms, text):
                    form.text = value
            else:
                translation.text = text
            translation.attrib.pop("type", None)
    tree.write(path, encoding="utf-8", xml_declaration=True)
    return missing


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    with open(arguments[0], encoding="utf-8") as file:
        table = json.load(file)
    missing = {}
    for path in arguments[1:]:
        for text in fill(table, path):
            missing.setdefault(text, []).append(path.rsplit("_", 1)[-1].removesuffix(".ts"))
    # Not an error: the completeness test is what fails on them.
    for text, languages in missing.items():
        print(f"not translated ({', '.join(languages)}): {text}")
    if missing:
        print("Add the texts above to the translation table and run the update again.")


if __name__ == "__main__":
    main(sys.argv[1:])
