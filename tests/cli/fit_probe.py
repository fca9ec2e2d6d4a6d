#!/usr/bin/python3
"""Reads a wrapped text printed to a PDF, as pdftotext -bbox-layout (poppler) sees it, and tells
whether it fits a box and whether half a point more would have fitted too. Nothing of the
program's own layout is used: the size is read from the line height of a calibration word
printed at a known size in the same font, and the larger size is wrapped again here from the
printed words' widths (greedy, between words, a line's trailing space taking no room).

Usage: fit_probe.py PDF CAL_WORD CAL_POINTS LEFT TOP ALONG ACROSS GAP
  CAL_WORD    a word printed alone at CAL_POINTS in the same font (not shrunk)
  LEFT TOP    the box's room for the text: its top-left corner on page 1, in points
  ALONG       the room along a line, ACROSS the room across the lines, GAP the gap added
              between two lines; all in points
Prints NAME=VALUE lines: size (points, as read), off_step (from the nearest half point), lines (count), text (the lines joined by |),
height (first line's top to last line's bottom), top and left (offsets from the room's corner),
widest (line), next_lines, next_height and next_widest (half a point larger, wrapped here) and
next_fits (yes/no).
"""
import subprocess
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/1999/xhtml}"


def printed_lines(pdf):
    """[(yMin, yMax, [(xMin, xMax, word), ...]), ...] of page 1, top to bottom."""
    xhtml = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox-layout", pdf, "-"],
                           check=True, capture_output=True).stdout
    root = ET.fromstring(xhtml)
    lines = []
    for line in root.iter(NS + "line"):
        words = [(float(w.get("xMin")), float(w.get("xMax")), w.text or "")
                 for w in line.iter(NS + "word")]
        lines.append((float(line.get("yMin")), float(line.get("yMax")), words))
    lines.sort(key=lambda l: l[0])
    return lines


def wrap(widths, space, along):
    """Greedy wrapping of words of the given widths: the widths of the lines."""
    lines, current = [], None
    for w in widths:
        if current is not None and current + space + w <= along:
            current += space + w
        else:
            if current is not None:
                lines.append(current)
            current = w
    if current is not None:
        lines.append(current)
    return lines


def main():
    pdf, cal_word = sys.argv[1], sys.argv[2]
    cal_points, left, top, along, across, gap = map(float, sys.argv[3:9])
    lines = printed_lines(pdf)
    cal = [l for l in lines if [w[2] for w in l[2]] == [cal_word]]
    if len(cal) != 1:
        raise SystemExit("calibration word %r not found alone on a line" % cal_word)
    per_point = (cal[0][1] - cal[0][0]) / cal_points  # line height of one point
    text = [l for l in lines if l is not cal[0]]
    if not text:
        raise SystemExit("no text besides the calibration word")
    line_height = text[0][1] - text[0][0]
    size = line_height / per_point
    words = [w for l in text for w in l[2]]
    # The space between two words of a line, as printed.
    gaps = [b[0] - a[1] for l in text for a, b in zip(l[2], l[2][1:])]
    if not gaps:
        raise SystemExit("no line holds two words: the width of a space cannot be read")
    space = sorted(gaps)[len(gaps) // 2]
    nominal = round(size * 2) / 2
    print("size=%.2f" % size)
    print("off_step=%.3f" % abs(size - nominal))
    print("lines=%d" % len(text))
    print("text=%s" % "|".join(" ".join(w[2] for w in l[2]) for l in text))
    print("height=%.3f" % (text[-1][1] - text[0][0]))
    print("top=%.3f" % (text[0][0] - top))
    print("left=%.3f" % (min(l[2][0][0] for l in text) - left))
    print("widest=%.3f" % max(l[2][-1][1] - l[2][0][0] for l in text))
    # Half a point more: every width and the line height grow with the size.
    k = (nominal + 0.5) / nominal
    next_lines = wrap([(w[1] - w[0]) * k for w in words], space * k, along)
    n = len(next_lines)
    next_height = n * line_height * k + (n - 1) * gap
    # A word wider than the room alone on its line does not fit either.
    next_fits = next_height <= across and max(next_lines) <= along
    print("next_lines=%d" % n)
    print("next_height=%.3f" % next_height)
    print("next_widest=%.3f" % max(next_lines))
    print("next_fits=%s" % ("yes" if next_fits else "no"))


if __name__ == "__main__":
    main()
