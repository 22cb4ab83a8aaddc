#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the page's texts for one language as JSON: its own texts and the window's texts it
shares. The window's texts come from the translation file, so the page has no copy of its own; the
names of types and poles, their descriptions, the basis counter, the reasons a text is refused and
the chosen type's summary the page takes from the core, which speaks the same translation.

Usage: emit_texts.py LANGUAGE TS_FILE WINDOW_TEXTS_JSON PAGE_TEXTS_JSON OUTPUT
"""

import json
import re
import sys
import xml.etree.ElementTree as ElementTree


def read_translations(ts_path):
    """{context: {source: translation}}, leaving out the texts without a finished translation."""
    contexts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        messages = contexts.setdefault(context.findtext("name"), {})
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            messages[message.findtext("source")] = translation.text or ""
    return contexts


def without_mnemonic(text):
    """A menu item's text as a button shows it: Qt's "&" before the shortcut letter dropped, "&&"
    made one "&"."""
    return re.sub(r"&(&?)", r"\1", text)


def main(language, ts_path, window_texts_path, page_texts_path, output_path):
    contexts = read_translations(ts_path)

    def worded(context, source):
        translation = contexts.get(context, {}).get(source)
        if translation is None:
            sys.exit(f"{ts_path}: no finished English for {context} \"{source}\"")
        return source if language == "ru" else translation

    with open(window_texts_path, encoding="utf-8") as file:
        window_texts = json.load(file)
    with open(page_texts_path, encoding="utf-8") as file:
        texts = json.load(file)
    for key, (context, source) in window_texts.items():
        if key in texts:
            sys.exit(f"{page_texts_path}: \"{key}\" is the window's text, not the page's")
        texts[key] = without_mnemonic(worded(context, source))

    with open(output_path, "w", encoding="utf-8") as output:
        json.dump({"texts": texts}, output, ensure_ascii=False, separators=(",", ":"))


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
