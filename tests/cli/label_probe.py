#!/usr/bin/python3
"""Decodes what a label printer queue wrote to its file device and prints the facts as
NAME=VALUE lines: the stock the job told the printer, the labels and what the driver sent for
the options. Formats: ql (Brother QL raster), dymo (LabelWriter raster), zpl (Zebra ZPL).

Usage: label_probe.py FORMAT FILE
"""

import re
import sys


def ql(data):
    """Brother QL raster: ESC i z media info per page, ESC i M/K/A/d modes, g raster lines."""
    facts = {"labels": 0, "lines": 0, "media": [], "modes": set(), "density": None}
    i, n = 0, len(data)
    lines_this_page = 0
    page_lines = []
    while i < n:
        b = data[i]
        if b == 0x00:  # invalidate
            i += 1
        elif b == 0x1B and data[i + 1:i + 2] == b"@":
            i += 2
        elif b == 0x1B and data[i + 1:i + 2] == b"i":
            cmd = data[i + 2:i + 3]
            if cmd == b"z":  # n1 valid, n2 kind, n3 width mm, n4 length mm, n5..n8 lines
                p = data[i + 3:i + 13]
                facts["media"].append((p[2], p[3], int.from_bytes(p[4:8], "little")))
                i += 13
            elif cmd == b"S":
                i += 3
            elif cmd in (b"M", b"K", b"A", b"a", b"D", b"!"):
                facts["modes"].add("%s%d" % (cmd.decode(), data[i + 3]))
                i += 4
            elif cmd == b"d":
                i += 5
            elif cmd == b"U":  # vendor extension with a fixed length block
                i += 3 + 15
            else:
                raise SystemExit("unknown ESC i %r at %d" % (cmd, i))
        elif b == 0x4D:  # M n: compression
            i += 2
        elif b in (0x67, 0x47):  # g/G: raster line with a length
            length = data[i + 2] if b == 0x67 else int.from_bytes(data[i + 1:i + 3], "little")
            i += 3 + length
            lines_this_page += 1
        elif b == 0x5A:  # Z: blank line
            i += 1
            lines_this_page += 1
        elif b in (0x0C, 0x1A):  # print, print and feed
            facts["labels"] += 1
            page_lines.append(lines_this_page)
            lines_this_page = 0
            i += 1
        else:
            raise SystemExit("unknown byte %02x at %d" % (b, i))
    widths = sorted({m[0] for m in facts["media"]})
    lengths = sorted({m[1] for m in facts["media"]})
    print("labels=%d" % facts["labels"])
    print("width_mm=%s" % ",".join(map(str, widths)))
    print("length_mm=%s" % ",".join(map(str, lengths)))
    print("lines=%s" % ",".join(map(str, sorted(set(page_lines)))))
    print("media_lines=%s" % ",".join(map(str, sorted({m[2] for m in facts["media"]}))))
    print("modes=%s" % ",".join(sorted(facts["modes"])))


def dymo(data):
    """LabelWriter raster: ESC B skip, ESC D bytes per line, SYN line, ETB compressed line,
    ESC f 1 n skipped lines, ESC L length, ESC G between labels, ESC E after the last."""
    two = {b"B": 1, b"D": 1, b"L": 2, b"Q": 2, b"f": 2, b"A": 0, b"h": 0, b"i": 0, b"e": 0,
           b"g": 0, b"c": 0, b"y": 0, b"q": 1, b"n": 1, b"M": 8, b"o": 1, b"*": 0,
           b"G": 0, b"E": 0}
    labels, rows, widest, page_rows = 0, 0, 0, []
    skip, width = 0, 0
    i, n = 0, len(data)
    while i < n:
        b = data[i]
        if b == 0x1B:
            cmd = data[i + 1:i + 2]
            if cmd == b"\x1b":  # padding of escapes before the job
                i += 1
                continue
            if cmd not in two:
                raise SystemExit("unknown ESC %r at %d" % (cmd, i))
            arg = data[i + 2:i + 2 + two[cmd]]
            if cmd == b"B":
                skip = arg[0]
            elif cmd == b"D":
                width = arg[0]
            elif cmd == b"f":
                rows += arg[1]
            elif cmd == b"G":  # the end of one label: feed to the next
                labels += 1
                page_rows.append(rows)
                rows = 0
            i += 2 + two[cmd]
        elif b == 0x16:  # SYN: one line of width bytes
            widest = max(widest, skip + width)
            i += 1 + width
            rows += 1
        elif b == 0x17:  # ETB: one line as runs of white/black
            widest = max(widest, skip + width)
            i += 1
            filled = 0
            while filled < width * 8 and i < n:
                filled += (data[i] & 0x3F) + 1
                i += 1
            rows += 1
        else:
            raise SystemExit("unknown byte %02x at %d" % (b, i))
    print("labels=%d" % labels)
    # The widest printed line, in bytes of eight dots from the head's left edge.
    print("widest_bytes=%d" % widest)
    print("rows=%s" % ",".join(map(str, sorted(set(page_rows)))))


def zpl(data):
    text = data.decode("latin-1")
    graphics = re.findall(r"~DGR:[^,]*,(\d+),(\d+),", text)
    print("labels=%d" % len(re.findall(r"\^XGR:", text)))
    print("pw=%s" % ",".join(sorted(set(re.findall(r"\^PW(\d+)", text)))))
    print("rows=%s" % ",".join(sorted({str(int(t) // int(w)) for t, w in graphics})))
    print("copies=%s" % ",".join(sorted(set(re.findall(r"\^PQ(\d+)", text)))))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "rb") as f:
        {"ql": ql, "dymo": dymo, "zpl": zpl}[sys.argv[1]](f.read())
