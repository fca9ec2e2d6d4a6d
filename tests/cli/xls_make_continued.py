#!/usr/bin/python3
"""Writes an Excel 97-2003 workbook whose shared strings cross CONTINUE records the ways Excel
writes them: characters going on in a CONTINUE that starts with its own flags byte (switching
between one and two bytes a character), formatting runs and phonetic data crossing without
one; and a formula whose text result is in a STRING record. Usage: xls_make_continued.py OUT"""
import struct
import sys


def rec(rid, data=b""):
    return struct.pack("<HH", rid, len(data)) + data


def bof(kind):
    return rec(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x06))


def sst_pieces():
    """The SST record and its CONTINUE records, and the strings they hold."""
    strings = ["plain", "ABC가나다", "한글 then latin", "rich crossing", "phonetic"]
    first = struct.pack("<II", 5, 5)
    first += struct.pack("<HB", 5, 0) + b"plain"
    # "ABC가나다": three one-byte characters here, the rest in the next record as UTF-16.
    first += struct.pack("<HB", 6, 0) + b"ABC"
    cont1 = b"\x01" + "가나다".encode("utf-16-le")
    # "한글 then latin": starts as UTF-16, goes on one byte a character after the boundary.
    cont1 += struct.pack("<HB", 13, 1) + "한글 ".encode("utf-16-le")
    cont2 = b"\x00" + b"then latin"
    # A rich string (two runs) whose runs cross into the next record.
    cont2 += struct.pack("<HBH", 13, 0x08, 2) + b"rich crossing" + b"\x00\x00\x01\x00"
    cont3 = b"\x05\x00\x02\x00"
    # A string with phonetic data (fExtSt) that crosses too.
    cont3 += struct.pack("<HBI", 8, 0x04, 10) + b"phonetic" + b"\x01\x02\x03\x04"
    cont4 = b"\x05\x06\x07\x08\x09\x0a"
    return [rec(0x00FC, first)] + [rec(0x003C, c) for c in (cont1, cont2, cont3, cont4)], strings


def workbook():
    pieces, strings = sst_pieces()
    head = bof(0x0005) + rec(0x0042, struct.pack("<H", 1200))
    xf = rec(0x00E0, struct.pack("<HHHHHHIIH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    globals_without_sheet = head + xf * 16
    sheet_record_size = len(rec(0x0085, struct.pack("<IBB", 0, 0, 0) + struct.pack("<BB", 6, 0) + b"Sheet1"))
    tail = b"".join(pieces) + rec(0x000A)
    sheet_offset = len(globals_without_sheet) + sheet_record_size + len(tail)
    boundsheet = rec(0x0085, struct.pack("<IBB", sheet_offset, 0, 0) + struct.pack("<BB", 6, 0) + b"Sheet1")
    stream = globals_without_sheet + boundsheet + tail
    sheet = bof(0x0010)
    sheet += rec(0x0204, struct.pack("<HHH", 0, 0, 15) + struct.pack("<HB", 4, 0) + b"text")
    sheet += rec(0x0204, struct.pack("<HHH", 0, 1, 15) + struct.pack("<HB", 7, 0) + b"formula")
    for row, index in enumerate(range(len(strings)), start=1):
        sheet += rec(0x00FD, struct.pack("<HHHI", row, 0, 15, index))
    # A formula whose cached result is text: the STRING record after it holds it.
    sheet += rec(0x0006, struct.pack("<HHH", 1, 1, 15) + b"\x00\x00\x00\x00\x00\x00\xff\xff"
                 + struct.pack("<HI", 0, 0) + struct.pack("<H", 3) + b"\x1e\x01\x00")
    result = "결과 text"
    sheet += rec(0x0207, struct.pack("<HB", len(result), 1) + result.encode("utf-16-le"))
    sheet += rec(0x0006, struct.pack("<HHH", 2, 1, 15) + struct.pack("<d", 2.5)
                 + struct.pack("<HI", 0, 0) + struct.pack("<H", 3) + b"\x1e\x01\x00")
    sheet += rec(0x000A)
    return stream + sheet


def compound(stream):
    """A minimal compound document (512-byte sectors) holding the stream "Workbook"."""
    stream += b"\0" * max(0, 4096 - len(stream))  # a regular stream, not a mini one
    stream += b"\0" * (-len(stream) % 512)
    n = len(stream) // 512
    fat = [0xFFFFFFFD, 0xFFFFFFFE] + [3 + i if i < n - 1 else 0xFFFFFFFE for i in range(n)]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    header = bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIII", 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE)
    header += struct.pack("<I", 0)  # no DIFAT sectors: the header lists the one FAT sector
    header += struct.pack("<109I", 0, *([0xFFFFFFFF] * 108))

    def entry(name, kind, child, start, size):
        raw = name.encode("utf-16-le") + b"\0\0"
        e = raw + b"\0" * (64 - len(raw)) + struct.pack("<HBB", len(raw), kind, 1)
        e += struct.pack("<III", 0xFFFFFFFF, 0xFFFFFFFF, child) + b"\0" * 36
        e += struct.pack("<IIi", start, size, 0)
        return e

    empty = b"\0" * 64 + struct.pack("<HBB", 0, 0, 0) + b"\xff" * 12 + b"\0" * 48
    directory = entry("Root Entry", 5, 1, 0xFFFFFFFE, 0) + entry("Workbook", 2, 0xFFFFFFFF, 2, len(stream))
    directory += empty * 2
    return header + struct.pack("<128I", *fat) + directory + stream


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(compound(workbook()))
