#!/usr/bin/python3
"""Prints the English of a Korean text as the program's translation files give it, so that an
English journey waits for the windows by the titles the user reads.

  ts_lookup.py TRANSLATIONS_DIR CONTEXT SOURCE [DISAMBIGUATION]

CONTEXT "*" takes the first message of that source in any context. Exit 1 when none is found.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET


def main():
    folder, context, source = sys.argv[1:4]
    comment = sys.argv[4] if len(sys.argv) > 4 else None
    for path in sorted(glob.glob(os.path.join(folder, "*_en.ts"))):
        for ctx in ET.parse(path).getroot().iter("context"):
            name = ctx.findtext("name")
            if context != "*" and name != context:
                continue
            for message in ctx.iter("message"):
                if message.findtext("source") != source:
                    continue
                if comment is not None and (message.findtext("comment") or "") != comment:
                    continue
                translation = message.find("translation")
                text = "".join(translation.itertext()) if translation is not None else ""
                if text:
                    print(text)
                    return 0
    print(f"no English for {context}: {source!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
