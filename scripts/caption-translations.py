#!/usr/bin/python3
"""Brings the translation files of the program's own data files up to date with them.

  translations/quill_captions_en.ts    from resources/label.dat (the caption file)
  translations/quill_tablefield_en.ts  from resources/TableField.dat (data list templates)

Both data files stay Korean (CP949 INI files); their English lives in these .ts files, which the
build compiles like every other translation.

Captions: context "Captions", one message per Korean value, the source is the value as the
program reads it (trimmed, cut to 254 characters, the first of repeated keys) and the
disambiguation is "section/key" in lower case, as CaptionFile::read asks for it. Plain ASCII
values (numbers, file names, addresses on the web) are never translated and left out.

Templates: context "TableField", one message per Korean template name and field name; the
type word of a definition ("문자열") and the section names stay Korean.

A value that is data rather than a caption (a product family or paper kind looked up in the
paper catalog, a field name compared with a list's fields, the empty-field text compared with
field values, a font name) keeps its Korean: its translation is the source itself, with a
translator's note (<translatorcomment>) saying why.

Translations already written are kept (matched by source and disambiguation, with their notes);
a new value comes in unfinished, and a value the data file no longer has is dropped. Then translate the
unfinished ones (Qt Linguist, or by hand in the XML) and commit the .ts files.

  scripts/caption-translations.py [--into DIR]
"""
import argparse
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_VALUE_LENGTH = 254  # CaptionFile::MaxValueLength
QT_SPACE = " \t\n\r\v\f"  # what QString::trimmed() removes


def read_ini(path):
    """[(section, key, value)] as CaptionFile reads them: sections and keys without regard to
    case, the first entry of a key wins, values trimmed and cut."""
    with open(path, "rb") as f:
        data = f.read()
    entries = []
    seen = set()
    section = None
    for raw in data.split(b"\n"):
        line = raw.strip(QT_SPACE.encode())
        if not line or line.startswith(b";"):
            continue
        if line.startswith(b"["):
            end = line.find(b"]")
            section = line[1:end if end >= 0 else None].decode("cp949").strip(QT_SPACE)
            continue
        eq = line.find(b"=")
        if section is None or eq <= 0:
            continue
        key = line[:eq].decode("cp949").strip(QT_SPACE)
        value = line[eq + 1:].decode("cp949").strip(QT_SPACE)[:MAX_VALUE_LENGTH]
        ident = (section.lower(), key.lower())
        if ident in seen:
            continue
        seen.add(ident)
        entries.append((section, key, value))
    return entries


def is_ascii(text):
    return all(ord(c) < 0x80 for c in text)


def caption_messages(path):
    """(source, disambiguation) of every caption the program translates, in file order."""
    return [(value, f"{section}/{key}".lower())
            for section, key, value in read_ini(path) if not is_ascii(value)]


def items(entries, section):
    """The values of Item1..ItemN of a section (ItemCount of them), as the templates read them."""
    values = {k.lower(): v for s, k, v in entries if s.lower() == section.lower()}
    try:
        count = int(values.get("itemcount", "0").strip())
    except ValueError:
        count = 0
    out = []
    for i in range(1, count + 1):
        value = values.get(f"item{i}")
        if value is not None and value.strip():
            out.append(value)
    return out


def template_messages(path):
    """(source, "") of every Korean template name and field name, in file order."""
    entries = read_ini(path)
    names = items(entries, "TableName")
    texts = list(names)
    for section in names + ["DefaultAddr"]:
        texts += [definition.split(";")[0] for definition in items(entries, section)]
    out = []
    for text in texts:
        if not is_ascii(text) and (text, "") not in out:
            out.append((text, ""))
    return out


def read_translations(path):
    """{(source, disambiguation): (translation, translator's note)} of the finished messages of
    a .ts file."""
    if not os.path.exists(path):
        return {}
    done = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source", "")
        comment = message.findtext("comment", "")
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
            continue
        if translation.text:
            done[(source, comment)] = (translation.text, message.findtext("translatorcomment", ""))
    return done


def write_ts(path, context, messages, done):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="en" sourcelanguage="ko">', "<context>",
             f"    <name>{context}</name>"]
    unfinished = 0
    for source, comment in messages:
        lines.append("    <message>")
        lines.append(f"        <source>{escape(source)}</source>")
        if comment:
            lines.append(f"        <comment>{escape(comment)}</comment>")
        translation, note = done.get((source, comment), (None, ""))
        if note:
            lines.append(f"        <translatorcomment>{escape(note)}</translatorcomment>")
        if translation is None:
            unfinished += 1
            lines.append('        <translation type="unfinished"></translation>')
        else:
            lines.append(f"        <translation>{escape(translation)}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    os.replace(tmp, path)
    return unfinished


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--into", default=os.path.join(ROOT, "translations"),
                        help="folder of the .ts files (translations/ unless told)")
    args = parser.parse_args()
    os.makedirs(args.into, exist_ok=True)
    jobs = [
        ("quill_captions_en.ts", "Captions", caption_messages(os.path.join(ROOT, "resources/label.dat"))),
        ("quill_tablefield_en.ts", "TableField",
         template_messages(os.path.join(ROOT, "resources/TableField.dat"))),
    ]
    status = 0
    for name, context, messages in jobs:
        # Translations already written come from the committed file, even when writing elsewhere.
        done = read_translations(os.path.join(ROOT, "translations", name))
        done.update(read_translations(os.path.join(args.into, name)))
        unfinished = write_ts(os.path.join(args.into, name), context, messages, done)
        if unfinished:
            print(f"{name}: {unfinished} text(s) to translate", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
