#!/usr/bin/env python3
"""Helpers of the journey sessions (address, product and user paper; the standard library only):

  journey_check.py addresses OUT.csv N
      a CSV address list of N records, fields 이름, 주소, 우편번호; the addresses are long and
      each ends with a number of its own (record 1: "... 한빛아파트 101동 218호").
  journey_check.py objects DUMP.json
      the objects of every cell of the document that quilllabel-cli dump shows, one line each,
      back to front: the class, and for shapes the shape kind ("TZR_VantorShape mstRectangle").
  journey_check.py sheet DUMP.json
      the document's label paper: "CODE COLUMNS ROWS" as the work label stores them.
  journey_check.py records PDF.txt LIST.csv HONORIFIC
      the text of a printed PDF (pdftotext -raw) holds every record of the list: the name with
      the honorific, the whole address (white space aside: a long address may wrap) and the
      postal code, each once. Prints what is missing and fails.
  journey_check.py geometry CATALOGUE.txt DPI CELL...
      from quilllabel-cli catalogue show CODE: the cells' boxes in the sheet's raster at DPI,
      "WxH+X+Y" per cell (cells numbered from 1 row by row).
"""
import csv
import json
import re
import sys

FAMILY = "김이박최정강조윤장임한오서신권황안송류홍"
GIVEN = ["민준", "서연", "도윤", "지우", "하준", "서윤", "시우", "하은", "주원", "지민"]
CITIES = [
    ("서울특별시 강남구 테헤란로", "한빛아파트"),
    ("부산광역시 해운대구 센텀중앙로", "푸른숲아파트"),
    ("경기도 성남시 분당구 판교역로", "새솔마을아파트"),
    ("대구광역시 수성구 달구벌대로", "은하수아파트"),
    ("인천광역시 연수구 컨벤시아대로", "바다풍경아파트"),
]


def addresses(out, count):
    rows = []
    for i in range(int(count)):
        street, flat = CITIES[i % len(CITIES)]
        if i == 0:
            address = "서울특별시 강남구 테헤란로 123 한빛아파트 101동 218호"
        else:
            address = "%s %d %s %d동 %d호" % (street, 100 + 7 * i, flat, 101 + i % 9, 218 + 101 * i)
        name = FAMILY[i % len(FAMILY)] + GIVEN[(i * 3 + i // len(FAMILY)) % len(GIVEN)]
        rows.append((name, address, str(10000 + 1234 * i)))
    with open(out, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        w.writerow(["이름", "주소", "우편번호"])
        w.writerows(rows)


def walk(node, found):
    if isinstance(node, dict):
        if "objects" in node and isinstance(node["objects"], list):
            for o in node["objects"]:
                props = o.get("props", {})
                line = o.get("class", "?")
                if line == "TZR_VantorShape":
                    line += " " + props.get("Shape", "mstLine")  # the default is not stored
                found.append(line)
        for key, value in node.items():
            if key != "objects":
                walk(value, found)
    elif isinstance(node, list):
        for value in node:
            walk(value, found)
    return found


def objects(dump):
    for line in walk(json.load(open(dump, encoding="utf-8")).get("pages"), []):
        print(line)


def find_key(node, names):
    if isinstance(node, dict):
        for key, value in node.items():
            if key.split(".")[-1] in names and not isinstance(value, (dict, list)):
                return value
            got = find_key(value, names)
            if got is not None:
                return got
    elif isinstance(node, list):
        for value in node:
            got = find_key(value, names)
            if got is not None:
                return got
    return None


def sheet(dump):
    work = json.load(open(dump, encoding="utf-8"))["workLabel"]
    values = [find_key(work, names) for names in (("LabelCode",), ("Columns",), ("Rows",))]
    if any(v is None for v in values):
        sys.exit("the work label stores no LabelCode, Columns and Rows: %s" % json.dumps(work)[:2000])
    print(" ".join(str(v) for v in values))


def squeeze(text):
    return re.sub(r"\s+", " ", text)


def records(pdf_text, list_csv, honorific):
    text = open(pdf_text, encoding="utf-8").read()
    flat = squeeze(text)
    problems = []
    rows = list(csv.DictReader(open(list_csv, encoding="utf-8")))
    for n, row in enumerate(rows, 1):
        name = row["이름"] + honorific
        address = squeeze(row["주소"])
        end = address.split(" ")[-1]
        for what, wanted, where in (("name", name, text), ("address", address, flat),
                                    ("postal code", row["우편번호"], text),
                                    ("address end", end, text)):
            count = where.count(wanted)
            if count != 1:
                problems.append("record %d: %s \"%s\" printed %d times" % (n, what, wanted, count))
    if problems:
        sys.exit("\n".join(problems))
    print("%d records whole" % len(rows))


def geometry(catalogue, dpi, *cells):
    values = {}
    for line in open(catalogue, encoding="utf-8"):
        key, _, value = line.partition(": ")
        values[key.strip()] = value.strip()
    mm = lambda key: float(values[key]) * float(dpi) / 25.4
    columns = int(values["L_Columns"])
    for cell in cells:
        r, c = divmod(int(cell) - 1, columns)
        x = mm("L_Margin") + c * (mm("L_Width") + mm("C_Space"))
        y = mm("T_Margin") + r * (mm("L_Height") + mm("R_Space"))
        print("%dx%d+%d+%d" % (round(mm("L_Width")), round(mm("L_Height")), round(x), round(y)))


if __name__ == "__main__":
    commands = {"addresses": (addresses, 2), "objects": (objects, 1), "sheet": (sheet, 1),
                "records": (records, 3)}
    if len(sys.argv) >= 2 and sys.argv[1] == "geometry" and len(sys.argv) >= 5:
        geometry(*sys.argv[2:])
    elif len(sys.argv) >= 2 and sys.argv[1] in commands and len(sys.argv) == commands[sys.argv[1]][1] + 2:
        commands[sys.argv[1]][0](*sys.argv[2:])
    else:
        sys.exit(__doc__)
